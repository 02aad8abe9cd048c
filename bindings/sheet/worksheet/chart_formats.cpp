// The fill, colours and drawing formats of a chart element.
#include "runtime/table.h"

using namespace table;

// Describes the fill, colour and general format objects of a chart element as three constant
// tables, each tied to its class by DEFINE_BINDING. The fill object leads to the colour object
// through BackColor and ForeColor, so that class has to match the one bound to the second table.
// Most of the fill's state has read-only rows whose types match the arguments of the methods:
// OneColorGradient takes a Float Degree, and GradientDegree reads back as a Float. Visible is the
// only fill property with a second entry for writing.
constexpr Row kChartFillFormat[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"OneColorGradient", Entry{10}, In(u"Style", Enum<NjCmnMsoGradientStyle>), In(u"Variant", Int32),
           In(u"Degree", Float)),
    Method(4, u"TwoColorGradient", Entry{11}, In(u"Style", Enum<NjCmnMsoGradientStyle>), In(u"Variant", Int32)),
    Method(5, u"PresetTextured", Entry{12}, In(u"PresetTexture", Enum<NjCmnMsoPresetTexture>)),
    Method(6, u"Solid", Entry{13}),
    Method(7, u"Patterned", Entry{14}, In(u"Pattern", Enum<NjCmnMsoPatternType>)),
    Method(8, u"UserPicture", Entry{15}, Optional(u"PictureFile"), Optional(u"PictureFormat"),
           Optional(u"PictureStackUnit"), Optional(u"PicturePlacement")),
    Method(9, u"UserTextured", Entry{16}, In(u"TextureFile", Text)),
    Method(10, u"PresetGradient", Entry{17}, In(u"Style", Enum<NjCmnMsoGradientStyle>), In(u"Variant", Int32),
           In(u"PresetGradientType", Enum<NjCmnMsoPresetGradientType>)),
    ReadOnly(11, u"BackColor", Entry{18}, Object<NjShtChartColorFormat>),
    ReadOnly(12, u"ForeColor", Entry{19}, Object<NjShtChartColorFormat>),
    ReadOnly(13, u"GradientColorType", Entry{20}, Enum<NjCmnMsoGradientColorType>),
    ReadOnly(14, u"GradientDegree", Entry{21}, Float),
    ReadOnly(15, u"GradientStyle", Entry{22}, Enum<NjCmnMsoGradientStyle>),
    ReadOnly(16, u"GradientVariant", Entry{23}, Int32),
    ReadOnly(17, u"Pattern", Entry{24}, Enum<NjCmnMsoPatternType>),
    ReadOnly(18, u"PresetGradientType", Entry{25}, Enum<NjCmnMsoPresetGradientType>),
    ReadOnly(19, u"PresetTexture", Entry{26}, Enum<NjCmnMsoPresetTexture>),
    ReadOnly(20, u"TextureName", Entry{27}, Text),
    ReadOnly(21, u"TextureType", Entry{28}, Enum<NjCmnMsoTextureType>),
    ReadOnly(22, u"Type", Entry{29}, Enum<NjCmnMsoFillType>),
    ReadWrite(23, u"Visible", Entry{30, 31}, Enum<NjCmnMsoTriState>),
};
DEFINE_BINDING(NjShtChartFillFormat, kChartFillFormat);

// SchemeColor is the one writable row and takes entries 10 and 11, so RGB, the next row, is at 12
// and not 11. RGB and _Default are both read-only Int32 values but keep separate entries, 12 and
// 13. Type is a plain Int32 here, unlike the fill's Type, which is an enumeration.
constexpr Row kChartColorFormat[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"SchemeColor", Entry{10, 11}, Int32),
    ReadOnly(4, u"RGB", Entry{12}, Int32),
    ReadOnly(5, u"_Default", Entry{13}, Int32),
    ReadOnly(6, u"Type", Entry{14}, Int32),
};
DEFINE_BINDING(NjShtChartColorFormat, kChartColorFormat);

// Fill is an NjShtFillFormat here, not the NjShtChartFillFormat described above, so the two kinds
// of fill must not be swapped. Glow and SoftEdge take their classes from the NjCmn family, while
// the other format objects are NjSht classes. The format objects are read-only rows: a caller gets
// the object and works on it, and can't put another in its place. AutoShapeType alone is writable.
constexpr Row kChartFormat[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Fill", Entry{10}, Object<NjShtFillFormat>),
    ReadOnly(4, u"Glow", Entry{11}, Object<NjCmnGlowFormat>),
    ReadOnly(5, u"Line", Entry{12}, Object<NjShtLineFormat>),
    ReadOnly(6, u"PictureFormat", Entry{13}, Object<NjShtPictureFormat>),
    ReadOnly(7, u"Shadow", Entry{14}, Object<NjShtShadowFormat>),
    ReadOnly(8, u"SoftEdge", Entry{15}, Object<NjCmnSoftEdgeFormat>),
    ReadOnly(9, u"TextFrame2", Entry{16}, Object<NjShtTextFrame2>),
    ReadOnly(10, u"ThreeD", Entry{17}, Object<NjShtThreeDFormat>),
    ReadOnly(11, u"Adjustments", Entry{18}, Object<NjShtAdjustments>),
    ReadWrite(12, u"AutoShapeType", Entry{19, 20}, Enum<NjCmnMsoAutoShapeType>),
};
DEFINE_BINDING(NjShtChartFormat, kChartFormat);
