// The ways to a sheet's data: the pivot layout and the collections of query tables and list objects.
#include "runtime/table.h"

using namespace table;

// Lists the members of a pivot layout and of two collections, so that callers can reach pivot
// fields, query tables and list objects by name. Each table is bound to its type right after it is
// defined, and the rows name other bound types as results, which is how a caller moves from a
// collection to its elements. Entry numbers follow the rows from 7 upwards, with two for a
// ReadWrite row: InnerDetail takes 20 and 21, so AddFields at row 14 lands on 22.
constexpr Row kPivotLayout[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"ColumnFields", Entry{10}, Optional(u"Index"), Returns(AnyObject)),
    Method(4, u"DataFields", Entry{11}, Optional(u"Index"), Returns(AnyObject)),
    Method(5, u"PageFields", Entry{12}, Optional(u"Index"), Returns(AnyObject)),
    Method(6, u"RowFields", Entry{13}, Optional(u"Index"), Returns(AnyObject)),
    Method(7, u"HiddenFields", Entry{14}, Optional(u"Index"), Returns(AnyObject)),
    Method(8, u"VisibleFields", Entry{15}, Optional(u"Index"), Returns(AnyObject)),
    Method(9, u"PivotFields", Entry{16}, Optional(u"Index"), Returns(AnyObject)),
    ReadOnly(10, u"CubeFields", Entry{17}, Object<NjShtCubeFields>),
    ReadOnly(11, u"PivotCache", Entry{18}, Object<NjShtPivotCache>),
    ReadOnly(12, u"PivotTable", Entry{19}, Object<NjShtPivotTable>),
    ReadWrite(13, u"InnerDetail", Entry{20, 21}, Text),
    Method(14, u"AddFields", Entry{22}, Optional(u"RowFields"), Optional(u"ColumnFields"), Optional(u"PageFields"),
           Optional(u"AppendField")),
};
DEFINE_BINDING(NjShtPivotLayout, kPivotLayout);

// Add demands a connection and a destination, and the destination has to be an NjShtRange; just
// Sql may be left out. Item and _Default share a signature but have entries of their own, 12 and
// 13, so a change to one has to be repeated in the other.
constexpr Row kQueryTables[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Add", Entry{11}, In(u"Connection"), In(u"Destination", Object<NjShtRange>), Optional(u"Sql"),
           Returns(Object<NjShtQueryTable>)),
    Method(5, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjShtQueryTable>)),
    Method(6, u"_Default", Entry{13}, In(u"Index"), Returns(Object<NjShtQueryTable>)),
};
DEFINE_BINDING(NjShtQueryTables, kQueryTables);

// Entry 12 is skipped between _Default and Item, which puts Add, row 7, at entry 15. _Add and Add
// agree in their first five arguments, including the values 1 and 0 attached to SourceType and
// XlListObjectHasHeaders; Add appends TableStyleName at the end, so the positions of the shared
// arguments stay equal.
constexpr Row kListObjects[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"_Add", Entry{10}, Optional(u"SourceType", Enum<NjShtXlListObjectSourceType>, 1), Optional(u"Source"),
           Optional(u"LinkSource"), Optional(u"XlListObjectHasHeaders", Enum<NjShtXlYesNoGuess>, 0),
           Optional(u"Destination"), Returns(Object<NjShtListObject>)),
    Method(4, u"_Default", Entry{11}, In(u"Index"), Returns(Object<NjShtListObject>)),
    Method(5, u"Item", Entry{13}, In(u"Index"), Returns(Object<NjShtListObject>)),
    ReadOnly(6, u"Count", Entry{14}, Int32),
    Method(7, u"Add", Entry{15}, Optional(u"SourceType", Enum<NjShtXlListObjectSourceType>, 1), Optional(u"Source"),
           Optional(u"LinkSource"), Optional(u"XlListObjectHasHeaders", Enum<NjShtXlYesNoGuess>, 0),
           Optional(u"Destination"), Optional(u"TableStyleName"), Returns(Object<NjShtListObject>)),
};
DEFINE_BINDING(NjShtListObjects, kListObjects);
