// The labels of display units and of data points, and the lines that lead to them.
#include "runtime/table.h"

using namespace table;

// Binds the display unit label, the data label, the collection of data labels and the leader
// lines. The two single labels begin with the same rows, numbered 0 to 20, so these are written
// once here and Join puts each class's own rows behind them. The collection needs a full table of
// its own because its numbers drift away from these: Font is row 11 at entry 19 here, but row 9 at
// entry 18 there. Its Item and _Default return the single data label.
constexpr Row kLabelMembers[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    Method(4, u"Select", Entry{11}, Returns(Variant)),
    ReadOnly(5, u"Border", Entry{12}, Object<NjShtBorder>),
    Method(6, u"Delete", Entry{13}, Returns(Variant)),
    ReadOnly(7, u"Interior", Entry{14}, Object<NjShtInterior>),
    ReadOnly(8, u"Fill", Entry{15}, Object<NjShtChartFillFormat>),
    ReadWrite(9, u"Caption", Entry{16, 17}, Text),
    Method(10, u"Characters", Entry{18}, Optional(u"Start"), Optional(u"Length"), Returns(Object<NjShtCharacters>)),
    ReadOnly(11, u"Font", Entry{19}, Object<NjShtFont>),
    ReadWrite(12, u"HorizontalAlignment", Entry{20, 21}, Variant),
    ReadWrite(13, u"Left", Entry{22, 23}, Double),
    ReadWrite(14, u"Orientation", Entry{24, 25}, Variant),
    ReadWrite(15, u"Shadow", Entry{26, 27}, Bool),
    ReadWrite(16, u"Text", Entry{28, 29}, Text),
    ReadWrite(17, u"Top", Entry{30, 31}, Double),
    ReadWrite(18, u"VerticalAlignment", Entry{32, 33}, Variant),
    ReadWrite(19, u"ReadingOrder", Entry{34, 35}, Int32),
    ReadWrite(20, u"AutoScaleFont", Entry{36, 37}, Variant),
};

// The row numbers carry on from the shared rows, so the first is 21. The entries leave a gap: the
// shared rows end at 37 and Position starts at 39. The data label does use 38, so the entries
// after the shared part must be kept separately for each class.
constexpr Row kDisplayUnitLabelOnly[] = {
    ReadWrite(21, u"Position", Entry{39, 40}, Enum<NjCmnXlChartElementPosition>),
    ReadOnly(22, u"Format", Entry{41}, Object<NjShtChartFormat>),
    ReadOnly(23, u"Height", Entry{42}, Double),
    ReadOnly(24, u"Width", Entry{43}, Double),
    ReadWrite(25, u"Formula", Entry{44, 45}, Text),
    ReadWrite(26, u"FormulaR1C1", Entry{46, 47}, Text),
    ReadWrite(27, u"FormulaLocal", Entry{48, 49}, Text),
    ReadWrite(28, u"FormulaR1C1Local", Entry{50, 51}, Text),
};
// The shared rows have to come first, since their numbers are 0 to 20 and the class's own are 21
// to 28. A row added at the end of kLabelMembers would be number 21 and clash with the first row
// of both kDisplayUnitLabelOnly and kDataLabelOnly, so both would need new numbers.
constexpr auto kDisplayUnitLabel = Join(kLabelMembers, kDisplayUnitLabelOnly);
DEFINE_BINDING(NjShtDisplayUnitLabel, kDisplayUnitLabel);

// The size appears under two pairs of names. The pair with the underscore is read-only, at entries
// 65 and 66, and Height and Width are read-write, at 77 to 80. Position can't move to the shared
// rows although the display unit label has one too: it is row 27 here and row 21 there, and the
// enums differ.
constexpr Row kDataLabelOnly[] = {
    ReadWrite(21, u"AutoText", Entry{38, 39}, Bool),
    ReadWrite(22, u"NumberFormat", Entry{40, 41}, Text),
    ReadWrite(23, u"NumberFormatLinked", Entry{42, 43}, Bool),
    ReadWrite(24, u"NumberFormatLocal", Entry{44, 45}, Variant),
    ReadWrite(25, u"ShowLegendKey", Entry{46, 47}, Bool),
    ReadWrite(26, u"Type", Entry{48, 49}, Variant),
    ReadWrite(27, u"Position", Entry{50, 51}, Enum<NjCmnXlDataLabelPosition>),
    ReadWrite(28, u"ShowSeriesName", Entry{52, 53}, Bool),
    ReadWrite(29, u"ShowCategoryName", Entry{54, 55}, Bool),
    ReadWrite(30, u"ShowValue", Entry{56, 57}, Bool),
    ReadWrite(31, u"ShowPercentage", Entry{58, 59}, Bool),
    ReadWrite(32, u"ShowBubbleSize", Entry{60, 61}, Bool),
    ReadWrite(33, u"Separator", Entry{62, 63}, Variant),
    ReadOnly(34, u"Format", Entry{64}, Object<NjShtChartFormat>),
    ReadOnly(35, u"_Height", Entry{65}, Double),
    ReadOnly(36, u"_Width", Entry{66}, Double),
    ReadWrite(37, u"Formula", Entry{67, 68}, Text),
    ReadWrite(38, u"FormulaR1C1", Entry{69, 70}, Text),
    ReadWrite(39, u"FormulaLocal", Entry{71, 72}, Text),
    ReadWrite(40, u"FormulaR1C1Local", Entry{73, 74}, Text),
    ReadWrite(41, u"ShowRange", Entry{75, 76}, Bool),
    ReadWrite(42, u"Height", Entry{77, 78}, Double),
    ReadWrite(43, u"Width", Entry{79, 80}, Double),
};
// The result runs from row 0 to row 43, 21 shared rows and 23 of its own. A trend line's DataLabel
// returns this class as well, so a change to either part also shows there.
constexpr auto kDataLabel = Join(kLabelMembers, kDataLabelOnly);
DEFINE_BINDING(NjShtDataLabel, kDataLabel);

// The text, caption, position and size of a single label have no rows here; they are reached
// through Item. Entries 16, 17, 21, 26, 27 and 62 are unused, so an entry has to be looked up and
// not counted: Fill is at 15 and Font, the next row, at 18.
constexpr Row kDataLabels[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    Method(4, u"Select", Entry{11}, Returns(Variant)),
    ReadOnly(5, u"Border", Entry{12}, Object<NjShtBorder>),
    Method(6, u"Delete", Entry{13}, Returns(Variant)),
    ReadOnly(7, u"Interior", Entry{14}, Object<NjShtInterior>),
    ReadOnly(8, u"Fill", Entry{15}, Object<NjShtChartFillFormat>),
    ReadOnly(9, u"Font", Entry{18}, Object<NjShtFont>),
    ReadWrite(10, u"HorizontalAlignment", Entry{19, 20}, Variant),
    ReadWrite(11, u"Orientation", Entry{22, 23}, Variant),
    ReadWrite(12, u"Shadow", Entry{24, 25}, Bool),
    ReadWrite(13, u"VerticalAlignment", Entry{28, 29}, Variant),
    ReadWrite(14, u"ReadingOrder", Entry{30, 31}, Int32),
    ReadWrite(15, u"AutoScaleFont", Entry{32, 33}, Variant),
    ReadWrite(16, u"AutoText", Entry{34, 35}, Bool),
    ReadWrite(17, u"NumberFormat", Entry{36, 37}, Text),
    ReadWrite(18, u"NumberFormatLinked", Entry{38, 39}, Bool),
    ReadWrite(19, u"NumberFormatLocal", Entry{40, 41}, Variant),
    ReadWrite(20, u"ShowLegendKey", Entry{42, 43}, Bool),
    ReadWrite(21, u"Type", Entry{44, 45}, Variant),
    ReadWrite(22, u"Position", Entry{46, 47}, Enum<NjCmnXlDataLabelPosition>),
    ReadWrite(23, u"ShowSeriesName", Entry{48, 49}, Bool),
    ReadWrite(24, u"ShowCategoryName", Entry{50, 51}, Bool),
    ReadWrite(25, u"ShowValue", Entry{52, 53}, Bool),
    ReadWrite(26, u"ShowPercentage", Entry{54, 55}, Bool),
    ReadWrite(27, u"ShowBubbleSize", Entry{56, 57}, Bool),
    ReadWrite(28, u"Separator", Entry{58, 59}, Variant),
    ReadOnly(29, u"Count", Entry{60}, Int32),
    Method(30, u"Item", Entry{61}, In(u"Index"), Returns(Object<NjShtDataLabel>)),
    Method(31, u"_Default", Entry{63}, In(u"Index"), Returns(Object<NjShtDataLabel>)),
    ReadOnly(32, u"Format", Entry{64}, Object<NjShtChartFormat>),
    Method(33, u"Propagate", Entry{65}, In(u"Index")),
    ReadWrite(34, u"ShowRange", Entry{66, 67}, Bool),
};
DEFINE_BINDING(NjShtDataLabels, kDataLabels);

// Delete and Select declare no result here, while in the label tables both return a Variant.
constexpr Row kLeaderLines[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Border", Entry{10}, Object<NjShtBorder>),
    Method(4, u"Delete", Entry{11}),
    Method(5, u"Select", Entry{12}),
    ReadOnly(6, u"Format", Entry{13}, Object<NjShtChartFormat>),
};
DEFINE_BINDING(NjShtLeaderLines, kLeaderLines);
