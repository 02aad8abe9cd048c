// The titles of a chart and of its axes, and an axis's tick labels.
#include "runtime/table.h"

using namespace table;

// Describes chart titles, axis titles and tick labels as constant tables, the first of which
// serves both title classes. Titles can be moved but not sized: Left and Top are writable, while
// Height and Width are read-only. The text is reachable through Caption and Text and in four
// Formula forms, each with its own pair of entries. In the row named Text, the quoted word is the
// member's name and the last argument is its type.
constexpr Row kTitle[] = {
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
    ReadWrite(21, u"IncludeInLayout", Entry{38, 39}, Bool),
    ReadWrite(22, u"Position", Entry{40, 41}, Enum<NjCmnXlChartElementPosition>),
    ReadOnly(23, u"Format", Entry{42}, Object<NjShtChartFormat>),
    ReadOnly(24, u"Height", Entry{43}, Double),
    ReadOnly(25, u"Width", Entry{44}, Double),
    ReadWrite(26, u"Formula", Entry{45, 46}, Text),
    ReadWrite(27, u"FormulaR1C1", Entry{47, 48}, Text),
    ReadWrite(28, u"FormulaLocal", Entry{49, 50}, Text),
    ReadWrite(29, u"FormulaR1C1Local", Entry{51, 52}, Text),
};
DEFINE_BINDING(NjShtChartTitle, kTitle);
// Bound to the same rows as the chart title, so a change made for one kind of title applies to the
// other too.
DEFINE_BINDING(NjShtAxisTitle, kTitle);

// Members shared with the titles have other positions here, and some have other types: Orientation
// is an enumeration for tick labels but a Variant for titles. NumberFormat is Text while
// NumberFormatLocal is a Variant, so the two can't be treated alike. Depth is read-only and takes
// entry 26 alone, whereas Offset beside it is writable and takes 27 and 28.
constexpr Row kTickLabels[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Delete", Entry{10}, Returns(Variant)),
    ReadOnly(4, u"Font", Entry{11}, Object<NjShtFont>),
    ReadOnly(5, u"Name", Entry{12}, Text),
    ReadWrite(6, u"NumberFormat", Entry{13, 14}, Text),
    ReadWrite(7, u"NumberFormatLinked", Entry{15, 16}, Bool),
    ReadWrite(8, u"NumberFormatLocal", Entry{17, 18}, Variant),
    ReadWrite(9, u"Orientation", Entry{19, 20}, Enum<NjCmnXlTickLabelOrientation>),
    Method(10, u"Select", Entry{21}, Returns(Variant)),
    ReadWrite(11, u"ReadingOrder", Entry{22, 23}, Int32),
    ReadWrite(12, u"AutoScaleFont", Entry{24, 25}, Variant),
    ReadOnly(13, u"Depth", Entry{26}, Int32),
    ReadWrite(14, u"Offset", Entry{27, 28}, Int32),
    ReadWrite(15, u"Alignment", Entry{29, 30}, Int32),
    ReadWrite(16, u"MultiLevel", Entry{31, 32}, Bool),
    ReadOnly(17, u"Format", Entry{33}, Object<NjShtChartFormat>),
};
DEFINE_BINDING(NjShtTickLabels, kTickLabels);
