// The large regions of a chart: chart area, plot area, legend and data table.
#include "runtime/table.h"

using namespace table;

// Describes the chart area, plot area, legend and data table of a chart, one constant table for
// each class. Many members recur under the same names, but their rows and entries differ from
// table to table, so no table can stand in for another. A writable row uses two entries and moves
// all later ones on by one more: in the chart area Shadow takes 17 and 18, and ClearFormats
// follows at 19. Clear, ClearContents and ClearFormats are three separate methods with their own
// entries.
constexpr Row kChartArea[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    Method(4, u"Select", Entry{11}, Returns(Variant)),
    ReadOnly(5, u"Border", Entry{12}, Object<NjShtBorder>),
    Method(6, u"Clear", Entry{13}, Returns(Variant)),
    Method(7, u"ClearContents", Entry{14}, Returns(Variant)),
    Method(8, u"Copy", Entry{15}, Returns(Variant)),
    ReadOnly(9, u"Font", Entry{16}, Object<NjShtFont>),
    ReadWrite(10, u"Shadow", Entry{17, 18}, Bool),
    Method(11, u"ClearFormats", Entry{19}, Returns(Variant)),
    ReadWrite(12, u"Height", Entry{20, 21}, Double),
    ReadOnly(13, u"Interior", Entry{22}, Object<NjShtInterior>),
    ReadOnly(14, u"Fill", Entry{23}, Object<NjShtChartFillFormat>),
    ReadWrite(15, u"Left", Entry{24, 25}, Double),
    ReadWrite(16, u"Top", Entry{26, 27}, Double),
    ReadWrite(17, u"Width", Entry{28, 29}, Double),
    ReadWrite(18, u"AutoScaleFont", Entry{30, 31}, Variant),
    ReadOnly(19, u"Format", Entry{32}, Object<NjShtChartFormat>),
    ReadWrite(20, u"RoundedCorners", Entry{33, 34}, Bool),
};
DEFINE_BINDING(NjShtChartArea, kChartArea);

// The four inside measures appear twice. The names with a leading underscore are read-only at
// entries 24 to 27, and the plain names are writable at 28 to 35, so _InsideLeft is entry 24 while
// InsideLeft has 28 and 29. Both sets must keep their rows, since dropping one would leave a gap
// in the row numbers and take its names away. The outer Left, Top, Width and Height are writable
// as well.
constexpr Row kPlotArea[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    Method(4, u"Select", Entry{11}, Returns(Variant)),
    ReadOnly(5, u"Border", Entry{12}, Object<NjShtBorder>),
    Method(6, u"ClearFormats", Entry{13}, Returns(Variant)),
    ReadWrite(7, u"Height", Entry{14, 15}, Double),
    ReadOnly(8, u"Interior", Entry{16}, Object<NjShtInterior>),
    ReadOnly(9, u"Fill", Entry{17}, Object<NjShtChartFillFormat>),
    ReadWrite(10, u"Left", Entry{18, 19}, Double),
    ReadWrite(11, u"Top", Entry{20, 21}, Double),
    ReadWrite(12, u"Width", Entry{22, 23}, Double),
    ReadOnly(13, u"_InsideLeft", Entry{24}, Double),
    ReadOnly(14, u"_InsideTop", Entry{25}, Double),
    ReadOnly(15, u"_InsideWidth", Entry{26}, Double),
    ReadOnly(16, u"_InsideHeight", Entry{27}, Double),
    ReadWrite(17, u"InsideLeft", Entry{28, 29}, Double),
    ReadWrite(18, u"InsideTop", Entry{30, 31}, Double),
    ReadWrite(19, u"InsideWidth", Entry{32, 33}, Double),
    ReadWrite(20, u"InsideHeight", Entry{34, 35}, Double),
    ReadWrite(21, u"Position", Entry{36, 37}, Enum<NjCmnXlChartElementPosition>),
    ReadOnly(22, u"Format", Entry{38}, Object<NjShtChartFormat>),
};
DEFINE_BINDING(NjShtPlotArea, kPlotArea);

// Position has its own enumeration here, NjCmnXlLegendPosition, and not the
// NjCmnXlChartElementPosition that the plot area uses. LegendEntries is a method with an optional
// Index, and its result is declared as AnyObject, so the table doesn't say which class comes back.
// Unlike the chart area, the legend has Delete and Clear but no ClearContents or ClearFormats.
constexpr Row kLegend[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    Method(4, u"Select", Entry{11}, Returns(Variant)),
    ReadOnly(5, u"Border", Entry{12}, Object<NjShtBorder>),
    Method(6, u"Delete", Entry{13}, Returns(Variant)),
    ReadOnly(7, u"Font", Entry{14}, Object<NjShtFont>),
    Method(8, u"LegendEntries", Entry{15}, Optional(u"Index"), Returns(AnyObject)),
    ReadWrite(9, u"Position", Entry{16, 17}, Enum<NjCmnXlLegendPosition>),
    ReadWrite(10, u"Shadow", Entry{18, 19}, Bool),
    Method(11, u"Clear", Entry{20}, Returns(Variant)),
    ReadWrite(12, u"Height", Entry{21, 22}, Double),
    ReadOnly(13, u"Interior", Entry{23}, Object<NjShtInterior>),
    ReadOnly(14, u"Fill", Entry{24}, Object<NjShtChartFillFormat>),
    ReadWrite(15, u"Left", Entry{25, 26}, Double),
    ReadWrite(16, u"Top", Entry{27, 28}, Double),
    ReadWrite(17, u"Width", Entry{29, 30}, Double),
    ReadWrite(18, u"AutoScaleFont", Entry{31, 32}, Variant),
    ReadWrite(19, u"IncludeInLayout", Entry{33, 34}, Bool),
    ReadOnly(20, u"Format", Entry{35}, Object<NjShtChartFormat>),
};
DEFINE_BINDING(NjShtLegend, kLegend);

// This table departs from the other three regions: it has no Name row, and Select comes late, at
// row 9, instead of at row 4. Select and Delete declare no result, whereas the same methods on the
// legend return a Variant. The four writable flags at rows 3 to 6 take entries 10 to 17, which
// puts Border at 18.
constexpr Row kDataTable[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"ShowLegendKey", Entry{10, 11}, Bool),
    ReadWrite(4, u"HasBorderHorizontal", Entry{12, 13}, Bool),
    ReadWrite(5, u"HasBorderVertical", Entry{14, 15}, Bool),
    ReadWrite(6, u"HasBorderOutline", Entry{16, 17}, Bool),
    ReadOnly(7, u"Border", Entry{18}, Object<NjShtBorder>),
    ReadOnly(8, u"Font", Entry{19}, Object<NjShtFont>),
    Method(9, u"Select", Entry{20}),
    Method(10, u"Delete", Entry{21}),
    ReadWrite(11, u"AutoScaleFont", Entry{22, 23}, Variant),
    ReadOnly(12, u"Format", Entry{24}, Object<NjShtChartFormat>),
};
DEFINE_BINDING(NjShtDataTable, kDataTable);
