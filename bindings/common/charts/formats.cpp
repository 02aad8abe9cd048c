// The formats of chart elements: fills, colours, fonts, borders and interiors.
#include "runtime/table.h"

using namespace table;

// This is the modern side of formatting: nearly all rows return a further object, and
// AutoShapeType is the one that can be written. Its entries are contiguous from 7 to 20, and its
// pair {19, 20} has the read first and lower, unlike the pairs in the font, border and interior
// tables below.
constexpr Row kMsoChartFormat[] = {
    ReadOnly(0, u"Fill", Entry{7}, Object<NjCmnFillFormat>),
    ReadOnly(1, u"Glow", Entry{8}, Object<NjCmnGlowFormat>),
    ReadOnly(2, u"Line", Entry{9}, Object<NjCmnLineFormat>),
    ReadOnly(3, u"Parent", Entry{10}, AnyObject),
    ReadOnly(4, u"PictureFormat", Entry{11}, Object<NjCmnPictureFormat>),
    ReadOnly(5, u"Shadow", Entry{12}, Object<NjCmnShadowFormat>),
    ReadOnly(6, u"SoftEdge", Entry{13}, Object<NjCmnSoftEdgeFormat>),
    ReadOnly(7, u"TextFrame2", Entry{14}, Object<NjCmnTextFrame2>),
    ReadOnly(8, u"ThreeD", Entry{15}, Object<NjCmnThreeDFormat>),
    ReadOnly(9, u"Application", Entry{16}, AnyObject),
    ReadOnly(10, u"Creator", Entry{17}, Int32),
    ReadOnly(11, u"Adjustments", Entry{18}, Object<NjCmnAdjustments>),
    ReadWrite(12, u"AutoShapeType", Entry{19, 20}, Value(u"AutoShapeType", Enum<NjCmnMsoAutoShapeType>)),
};
// Many element tables reach this class through their Format row, among them the legend, its
// entries and keys, the data table, drop lines and trendlines. The entry of that Format row
// differs from table to table: 33 in the legend, 12 in the drop lines.
DEFINE_BINDING(NjCmnMsoChartFormat, kMsoChartFormat);

// The gradient, texture and pattern properties are read-only here, so they are changed through the
// methods: PresetGradient takes the PresetGradientType that the property of that name reports.
// Visible is the one writable row, with the read at 28 and the write at 27. The four parameters of
// UserPicture have no type in their row, while the file of UserTextured is declared as Text, so
// the two methods don't take their file in the same way.
constexpr Row kChartFillFormat[] = {
    Method(0, u"OneColorGradient", Entry{7}, In(u"Style", MachineInt), In(u"Variant", MachineInt),
           In(u"Degree", Float)),
    Method(1, u"TwoColorGradient", Entry{8}, In(u"Style", MachineInt), In(u"Variant", MachineInt)),
    Method(2, u"PresetTextured", Entry{9}, In(u"PresetTexture", MachineInt)),
    Method(3, u"Solid", Entry{10}),
    Method(4, u"Patterned", Entry{11}, In(u"Pattern", MachineInt)),
    Method(5, u"UserPicture", Entry{12}, In(u"PictureFile"), In(u"PictureFormat"), In(u"PictureStackUnit"),
           In(u"PicturePlacement")),
    Method(6, u"UserTextured", Entry{13}, In(u"TextureFile", Text)),
    Method(7, u"PresetGradient", Entry{14}, In(u"Style", MachineInt), In(u"Variant", MachineInt),
           In(u"PresetGradientType", MachineInt)),
    ReadOnly(8, u"BackColor", Entry{15}, Object<NjCmnChartColorFormat>),
    ReadOnly(9, u"ForeColor", Entry{16}, Object<NjCmnChartColorFormat>),
    ReadOnly(10, u"GradientColorType", Entry{17}, MachineInt),
    ReadOnly(11, u"GradientDegree", Entry{18}, Float),
    ReadOnly(12, u"GradientStyle", Entry{19}, MachineInt),
    ReadOnly(13, u"GradientVariant", Entry{20}, MachineInt),
    ReadOnly(14, u"Pattern", Entry{21}, MachineInt),
    ReadOnly(15, u"PresetGradientType", Entry{22}, MachineInt),
    ReadOnly(16, u"PresetTexture", Entry{23}, MachineInt),
    ReadOnly(17, u"TextureName", Entry{24}, Text),
    ReadOnly(18, u"TextureType", Entry{25}, MachineInt),
    ReadOnly(19, u"Type", Entry{26}, MachineInt),
    ReadWrite(20, u"Visible", Entry{28, 27}, Value(u"pval", MachineInt)),
    ReadOnly(21, u"Application", Entry{29}, AnyObject),
    ReadOnly(22, u"Creator", Entry{30}, Int32),
    ReadOnly(23, u"Parent", Entry{31}, AnyObject),
};
// BackColor and ForeColor return NjCmnChartColorFormat, not a plain number, so a colour is set
// through that object's SchemeColor or RGB and not by assigning to the fill's row.
DEFINE_BINDING(NjCmnChartFillFormat, kChartFillFormat);

// The rows are laid out two to a line and numbered from left to right, with the entries contiguous
// from 7 to 15. Only SchemeColor and RGB can be written; _Default and Type are read-only numbers.
constexpr Row kChartColorFormat[] = {
    ReadOnly(0, u"Parent", Entry{7}, AnyObject), ReadWrite(1, u"SchemeColor", Entry{8, 9}, Int32),
    ReadWrite(2, u"RGB", Entry{10, 11}, Int32),  ReadOnly(3, u"_Default", Entry{12}, Int32),
    ReadOnly(4, u"Type", Entry{13}, Int32),      ReadOnly(5, u"Application", Entry{14}, AnyObject),
    ReadOnly(6, u"Creator", Entry{15}, Int32),
};
DEFINE_BINDING(NjCmnChartColorFormat, kChartColorFormat);

// The writable rows give their value a name but no type, even for Bold or Size, so the table
// doesn't force a value to a Boolean or a number. In each of these pairs the write comes just
// before the read in the numbering: for row n the pair is {2n + 8, 2n + 7}, so Size, row 9, is
// {26, 25}. The three read-only rows then take 35 to 37.
constexpr Row kChartFont[] = {
    ReadWrite(0, u"Background", Entry{8, 7}, Value(u"pval")),
    ReadWrite(1, u"Bold", Entry{10, 9}, Value(u"pval")),
    ReadWrite(2, u"Color", Entry{12, 11}, Value(u"pval")),
    ReadWrite(3, u"ColorIndex", Entry{14, 13}, Value(u"pval")),
    ReadWrite(4, u"FontStyle", Entry{16, 15}, Value(u"pval")),
    ReadWrite(5, u"Italic", Entry{18, 17}, Value(u"pval")),
    ReadWrite(6, u"Name", Entry{20, 19}, Value(u"pval")),
    ReadWrite(7, u"OutlineFont", Entry{22, 21}, Value(u"pval")),
    ReadWrite(8, u"Shadow", Entry{24, 23}, Value(u"pval")),
    ReadWrite(9, u"Size", Entry{26, 25}, Value(u"pval")),
    ReadWrite(10, u"StrikeThrough", Entry{28, 27}, Value(u"pval")),
    ReadWrite(11, u"Subscript", Entry{30, 29}, Value(u"pval")),
    ReadWrite(12, u"Superscript", Entry{32, 31}, Value(u"pval")),
    ReadWrite(13, u"Underline", Entry{34, 33}, Value(u"pval")),
    ReadOnly(14, u"Application", Entry{35}, AnyObject),
    ReadOnly(15, u"Creator", Entry{36}, Int32),
    ReadOnly(16, u"Parent", Entry{37}, AnyObject),
};
// The Font rows of the legend, the legend entry and the data table return this class.
DEFINE_BINDING(NjCmnChartFont, kChartFont);

// Color and ColorIndex have the same rows and entries as in the interior table below, but the two
// part at row 2: entries 11 and 12 belong to LineStyle here and to InvertIfNegative there. The
// tables can't be merged.
constexpr Row kMsoBorder[] = {
    ReadWrite(0, u"Color", Entry{8, 7}, Value(u"pval")),
    ReadWrite(1, u"ColorIndex", Entry{10, 9}, Value(u"pval")),
    ReadWrite(2, u"LineStyle", Entry{12, 11}, Value(u"pval")),
    ReadWrite(3, u"Weight", Entry{14, 13}, Value(u"pval")),
    ReadOnly(4, u"Application", Entry{15}, AnyObject),
    ReadOnly(5, u"Creator", Entry{16}, Int32),
    ReadOnly(6, u"Parent", Entry{17}, AnyObject),
};
DEFINE_BINDING(NjCmnMsoBorder, kMsoBorder);

// The four rows for colours and their indexes are separate properties with separate entries. As in
// the border table, the values have no type. The pairs hold the higher number first, so
// PatternColor is read at 16 and written at 15.
constexpr Row kMsoInterior[] = {
    ReadWrite(0, u"Color", Entry{8, 7}, Value(u"pval")),
    ReadWrite(1, u"ColorIndex", Entry{10, 9}, Value(u"pval")),
    ReadWrite(2, u"InvertIfNegative", Entry{12, 11}, Value(u"pval")),
    ReadWrite(3, u"Pattern", Entry{14, 13}, Value(u"pval")),
    ReadWrite(4, u"PatternColor", Entry{16, 15}, Value(u"pval")),
    ReadWrite(5, u"PatternColorIndex", Entry{18, 17}, Value(u"pval")),
    ReadOnly(6, u"Application", Entry{19}, AnyObject),
    ReadOnly(7, u"Creator", Entry{20}, Int32),
    ReadOnly(8, u"Parent", Entry{21}, AnyObject),
};
// The legend, the legend key and the up and down bars each offer this class next to a Fill row
// that returns NjCmnChartFillFormat, so both ways of filling an element stay open to a script.
DEFINE_BINDING(NjCmnMsoInterior, kMsoInterior);
