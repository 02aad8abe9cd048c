// A sheet's pivot tables, and the items of a pivot field.
#include "runtime/table.h"

using namespace table;

// Holds two complete tables that use none of the drawing object rows, each numbered from 0 with
// entries from 7. Entry 12 is passed over between Item and Add, so Add is row 5 but entry 13.
constexpr Row kPivotTables[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtPivotTable>)),
    Method(5, u"Add", Entry{13}, In(u"PivotCache", Object<NjShtPivotCache>), In(u"TableDestination"),
           Optional(u"TableName"), Optional(u"ReadData"), Optional(u"DefaultVersion"),
           Returns(Object<NjShtPivotTable>)),
};
DEFINE_BINDING(NjShtPivotTables, kPivotTables);

// Parent is typed as a pivot field here, not as an object of any kind. Add declares no result, so
// a caller has to fetch the new item through Item.
constexpr Row kPivotItems[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, Object<NjShtPivotField>),
    Method(3, u"Add", Entry{10}, In(u"Name", Text)),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    Method(5, u"Item", Entry{12}, In(u"Index"), Returns(AnyObject)),
};
DEFINE_BINDING(NjShtPivotItems, kPivotItems);
