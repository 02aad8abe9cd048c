// The data model's tables and their columns.
#include "runtime/table.h"

using namespace table;

// Describes the tables of the data model and their columns as two collections, each with its item
// type. A caller goes from the tables to one table, then through ModelTableColumns to its columns,
// or through SourceWorkbookConnection back to the connection that feeds it. Apart from Refresh on
// a table, the members only look things up or read values.
constexpr Row kModelTables[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtModelTable>)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtModelTable>)),
};
DEFINE_BINDING(NjShtModelTables, kModelTables);

// Entry 14 is skipped between SourceWorkbookConnection at 13 and Refresh at 15. This gap does not
// follow a _Default row as the gaps in the collections do, so it is easily lost when rows are
// renumbered.
constexpr Row kModelTable[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    ReadOnly(4, u"SourceName", Entry{11}, Text),
    ReadOnly(5, u"ModelTableColumns", Entry{12}, Object<NjShtModelTableColumns>),
    ReadOnly(6, u"SourceWorkbookConnection", Entry{13}, Object<NjShtWorkbookConnection>),
    Method(7, u"Refresh", Entry{15}),
    ReadOnly(8, u"RecordCount", Entry{16}, Int32),
};
DEFINE_BINDING(NjShtModelTable, kModelTable);

// The numbers match kModelTables row for row, but the lookups return a column and not a table. A
// row copied between the two needs its Returns type changed.
constexpr Row kModelTableColumns[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtModelTableColumn>)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtModelTableColumn>)),
};
DEFINE_BINDING(NjShtModelTableColumns, kModelTableColumns);

// DataType is a plain Int32 and not an Enum row, so callers get a bare number and the table names
// no set of values for it.
constexpr Row kModelTableColumn[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    ReadOnly(4, u"DataType", Entry{11}, Int32),
};
DEFINE_BINDING(NjShtModelTableColumn, kModelTableColumn);
