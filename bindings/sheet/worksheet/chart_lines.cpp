// A chart's drop, grid, high-low and series lines.
#include "runtime/table.h"

using namespace table;

// Describes four kinds of chart line with one constant table, bound once for each class. Any edit
// to a row reaches all four, so a member that only one of them has can't be added here.
constexpr Row kChartLines[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    Method(4, u"Select", Entry{11}, Returns(Variant)),
    ReadOnly(5, u"Border", Entry{12}, Object<NjShtBorder>),
    Method(6, u"Delete", Entry{13}, Returns(Variant)),
    ReadOnly(7, u"Format", Entry{14}, Object<NjShtChartFormat>),
};
DEFINE_BINDING(NjShtDropLines, kChartLines);
DEFINE_BINDING(NjShtGridlines, kChartLines);
DEFINE_BINDING(NjShtHiLoLines, kChartLines);
DEFINE_BINDING(NjShtSeriesLines, kChartLines);
