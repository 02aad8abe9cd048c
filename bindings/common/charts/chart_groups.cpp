// Chart groups: the series of a chart that are plotted in one way.
#include "runtime/table.h"

using namespace table;

// Entry 10, the one after Item, has no row, so the entries jump from 9 to 11 while the row numbers
// go on without a break: Application is row 3 and entry 11. Closing that gap would make
// Application and Creator call the wrong entries. Item's Index is required and has no type in the
// row, so it isn't narrowed to a number here.
constexpr Row kChartGroups[] = {
    ReadOnly(0, u"Parent", Entry{7}, AnyObject),
    ReadOnly(1, u"Count", Entry{8}, Int32),
    Method(2, u"Item", Entry{9}, In(u"Index"), Returns(Object<NjCmnMsoChartGroup>)),
    ReadOnly(3, u"Application", Entry{11}, AnyObject),
    ReadOnly(4, u"Creator", Entry{12}, Int32),
};
// Item is typed as NjCmnMsoChartGroup, so a group fetched from this collection has the rows of the
// table below.
DEFINE_BINDING(NjCmnChartGroups, kChartGroups);

// The entries run from 7 to 59 without a gap, but the order inside the pairs changes. Up to
// VaryByCategories {40, 39} the write has the lower number; SizeRepresents {41, 42} turns this
// round, BubbleScale {44, 43} to SplitType {48, 47} turn it back, and from SplitValue {49, 50} on
// the read is lower. Sorting a pair or copying a neighbour's pattern would swap reading and
// writing. Parent is near the end, at entry 57, not at 7 as in the collection.
constexpr Row kMsoChartGroup[] = {
    ReadWrite(0, u"AxisGroup", Entry{8, 7}, Value(u"piGroup", MachineInt)),
    ReadWrite(1, u"DoughnutHoleSize", Entry{10, 9}, Value(u"pDoughnutHoleSize", MachineInt)),
    ReadOnly(2, u"DownBars", Entry{11}, Object<NjCmnMsoDownBars>),
    ReadOnly(3, u"DropLines", Entry{12}, Object<NjCmnMsoDropLines>),
    ReadWrite(4, u"FirstSliceAngle", Entry{14, 13}, Value(u"pFirstSliceAngle", MachineInt)),
    ReadWrite(5, u"GapWidth", Entry{16, 15}, Value(u"pGapWidth", MachineInt)),
    ReadWrite(6, u"HasDropLines", Entry{18, 17}, Value(u"pfHasDropLines", Bool)),
    ReadWrite(7, u"HasHiLoLines", Entry{20, 19}, Value(u"pfHasHiLoLines", Bool)),
    ReadWrite(8, u"HasRadarAxisLabels", Entry{22, 21}, Value(u"pfHasRadarAxisLabels", Bool)),
    ReadWrite(9, u"HasSeriesLines", Entry{24, 23}, Value(u"pfHasSeriesLines", Bool)),
    ReadWrite(10, u"HasUpDownBars", Entry{26, 25}, Value(u"pfHasUpDownBars", Bool)),
    ReadOnly(11, u"HiLoLines", Entry{27}, Object<NjCmnMsoHiLoLines>),
    ReadOnly(12, u"Index", Entry{28}, MachineInt),
    ReadWrite(13, u"Overlap", Entry{30, 29}, Value(u"pOverlap", MachineInt)),
    ReadOnly(14, u"RadarAxisLabels", Entry{31}, AnyObject),
    Method(15, u"SeriesCollection", Entry{32}, Optional(u"Index"), Returns(AnyObject)),
    ReadOnly(16, u"SeriesLines", Entry{33}, Object<NjCmnMsoSeriesLines>),
    ReadWrite(17, u"SubType", Entry{35, 34}, Value(u"pSubType", MachineInt)),
    ReadWrite(18, u"Type", Entry{37, 36}, Value(u"ptype", MachineInt)),
    ReadOnly(19, u"UpBars", Entry{38}, Object<NjCmnMsoUpBars>),
    ReadWrite(20, u"VaryByCategories", Entry{40, 39}, Value(u"pfVaryByCategories", Bool)),
    ReadWrite(21, u"SizeRepresents", Entry{41, 42}, Value(u"pXlSizeRepresents", Enum<NjCmnXlSizeRepresents>)),
    ReadWrite(22, u"BubbleScale", Entry{44, 43}, Value(u"pbubblescale", MachineInt)),
    ReadWrite(23, u"ShowNegativeBubbles", Entry{46, 45}, Value(u"pfShowNegativeBubbles", Bool)),
    ReadWrite(24, u"SplitType", Entry{48, 47}, Value(u"pChartSplitType", Enum<NjCmnXlChartSplitType>)),
    ReadWrite(25, u"SplitValue", Entry{49, 50}, Value(u"pSplitValue")),
    ReadWrite(26, u"SecondPlotSize", Entry{51, 52}, Value(u"pSecondPlotSize", MachineInt)),
    ReadWrite(27, u"Has3DShading", Entry{53, 54}, Bool),
    ReadOnly(28, u"Application", Entry{55}, AnyObject),
    ReadOnly(29, u"Creator", Entry{56}, Int32),
    ReadOnly(30, u"Parent", Entry{57}, AnyObject),
    Method(31, u"CategoryCollection", Entry{58}, Optional(u"Index"), Returns(AnyObject)),
    Method(32, u"FullCategoryCollection", Entry{59}, Optional(u"Index"), Returns(AnyObject)),
};
// Besides Item of the collection, the chart's own rows for single groups, such as Pie3DGroup and
// SurfaceGroup, return this class, so a change to a row shows up along each of those paths.
DEFINE_BINDING(NjCmnMsoChartGroup, kMsoChartGroup);
