// A sheet's what-if scenarios.
#include "runtime/table.h"

using namespace table;

// Describes the collection of scenarios and a single scenario in two complete tables, each
// numbered from 0 with entries from 7 that run without a gap. Add and Item both return the
// scenario type that the second table binds. The report type of CreateSummary is optional and
// defaults to 1.
constexpr Row kScenarios[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, In(u"Name", Text), In(u"ChangingCells"), Optional(u"Values"), Optional(u"Comment"),
           Optional(u"Locked"), Optional(u"Hidden"), Returns(Object<NjShtScenario>)),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    Method(5, u"CreateSummary", Entry{12}, Optional(u"ReportType", Enum<NjShtXlSummaryReportType>, 1),
           Optional(u"ResultCells"), Returns(Variant)),
    Method(6, u"Item", Entry{13}, In(u"Index"), Returns(Object<NjShtScenario>)),
    Method(7, u"Merge", Entry{14}, In(u"Source"), Returns(Variant)),
};
DEFINE_BINDING(NjShtScenarios, kScenarios);

// ChangingCells can only be read as a property; new cells go in through ChangeScenario, where they
// are required and the values optional. Values is a method and not a property, since it takes an
// optional index.
constexpr Row kScenario[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"ChangeScenario", Entry{10}, In(u"ChangingCells"), Optional(u"Values"), Returns(Variant)),
    ReadOnly(4, u"ChangingCells", Entry{11}, Object<NjShtRange>),
    ReadWrite(5, u"Comment", Entry{12, 13}, Text),
    Method(6, u"Delete", Entry{14}, Returns(Variant)),
    ReadWrite(7, u"Hidden", Entry{15, 16}, Bool),
    ReadOnly(8, u"Index", Entry{17}, Int32),
    ReadWrite(9, u"Locked", Entry{18, 19}, Bool),
    ReadWrite(10, u"Name", Entry{20, 21}, Text),
    Method(11, u"Show", Entry{22}, Returns(Variant)),
    Method(12, u"Values", Entry{23}, Optional(u"Index"), Returns(Variant)),
};
DEFINE_BINDING(NjShtScenario, kScenario);
