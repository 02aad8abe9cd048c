// A group of series of one chart type, and its up and down bars.
#include "runtime/table.h"

using namespace table;

// Describes a chart group and its up and down bars as constant tables. The group hands out the
// bars, lines and labels as read-only objects, while separate writable Has... flags stand beside
// them: HasDropLines goes with DropLines, and HasUpDownBars alone goes with both UpBars and
// DownBars. Because a writable row takes two entries, the entry numbers run well ahead of the
// rows: row 32 is at entry 59. FullCategoryCollection and CategoryCollection carry a Locale item
// between Index and the result, which SeriesCollection does not have. All three return AnyObject,
// with Index optional.
constexpr Row kChartGroup[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"AxisGroup", Entry{10, 11}, Enum<NjCmnXlAxisGroup>),
    ReadWrite(4, u"DoughnutHoleSize", Entry{12, 13}, Int32),
    ReadOnly(5, u"DownBars", Entry{14}, Object<NjShtDownBars>),
    ReadOnly(6, u"DropLines", Entry{15}, Object<NjShtDropLines>),
    ReadWrite(7, u"FirstSliceAngle", Entry{16, 17}, Int32),
    ReadWrite(8, u"GapWidth", Entry{18, 19}, Int32),
    ReadWrite(9, u"HasDropLines", Entry{20, 21}, Bool),
    ReadWrite(10, u"HasHiLoLines", Entry{22, 23}, Bool),
    ReadWrite(11, u"HasRadarAxisLabels", Entry{24, 25}, Bool),
    ReadWrite(12, u"HasSeriesLines", Entry{26, 27}, Bool),
    ReadWrite(13, u"HasUpDownBars", Entry{28, 29}, Bool),
    ReadOnly(14, u"HiLoLines", Entry{30}, Object<NjShtHiLoLines>),
    ReadOnly(15, u"Index", Entry{31}, Int32),
    ReadWrite(16, u"Overlap", Entry{32, 33}, Int32),
    ReadOnly(17, u"RadarAxisLabels", Entry{34}, Object<NjShtTickLabels>),
    Method(18, u"SeriesCollection", Entry{35}, Optional(u"Index"), Returns(AnyObject)),
    ReadOnly(19, u"SeriesLines", Entry{36}, Object<NjShtSeriesLines>),
    ReadWrite(20, u"SubType", Entry{37, 38}, Int32),
    ReadWrite(21, u"Type", Entry{39, 40}, Int32),
    ReadOnly(22, u"UpBars", Entry{41}, Object<NjShtUpBars>),
    ReadWrite(23, u"VaryByCategories", Entry{42, 43}, Bool),
    ReadWrite(24, u"SizeRepresents", Entry{44, 45}, Enum<NjCmnXlSizeRepresents>),
    ReadWrite(25, u"BubbleScale", Entry{46, 47}, Int32),
    ReadWrite(26, u"ShowNegativeBubbles", Entry{48, 49}, Bool),
    ReadWrite(27, u"SplitType", Entry{50, 51}, Enum<NjCmnXlChartSplitType>),
    ReadWrite(28, u"SplitValue", Entry{52, 53}, Variant),
    ReadWrite(29, u"SecondPlotSize", Entry{54, 55}, Int32),
    ReadWrite(30, u"Has3DShading", Entry{56, 57}, Bool),
    Method(31, u"FullCategoryCollection", Entry{58}, Optional(u"Index"), Locale, Returns(AnyObject)),
    Method(32, u"CategoryCollection", Entry{59}, Optional(u"Index"), Locale, Returns(AnyObject)),
};
DEFINE_BINDING(NjShtChartGroup, kChartGroup);

// One table serves two classes, so a row added, removed or renumbered here changes both. It can
// stay shared only while the two have the same members at the same entries. With no writable rows,
// each entry is the row number plus 7.
constexpr Row kUpOrDownBars[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    Method(4, u"Select", Entry{11}, Returns(Variant)),
    ReadOnly(5, u"Border", Entry{12}, Object<NjShtBorder>),
    Method(6, u"Delete", Entry{13}, Returns(Variant)),
    ReadOnly(7, u"Interior", Entry{14}, Object<NjShtInterior>),
    ReadOnly(8, u"Fill", Entry{15}, Object<NjShtChartFillFormat>),
    ReadOnly(9, u"Format", Entry{16}, Object<NjShtChartFormat>),
};
DEFINE_BINDING(NjShtUpBars, kUpOrDownBars);
// Uses the same rows as the up bars. If one class ever needs a member or an entry number of its
// own, it needs its own table first.
DEFINE_BINDING(NjShtDownBars, kUpOrDownBars);
