// A workbook's data model and the relationships between its tables.
#include "runtime/table.h"

using namespace table;

// Binds three linked types through member tables: the model, its collection of relationships, and
// a single relationship. A caller gets from the model to the collection through
// ModelRelationships, and from there to one relationship through Item, _Default or Add. A method
// or read-only property takes one entry number, and Active, the one writable property here, takes
// two.
constexpr Row kModel[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"ModelTables", Entry{10}, Object<NjShtModelTables>),
    ReadOnly(4, u"ModelRelationships", Entry{11}, Object<NjShtModelRelationships>),
    Method(5, u"Refresh", Entry{12}),
    Method(6, u"AddConnection", Entry{13}, In(u"ConnectionToDataSource", Object<NjShtWorkbookConnection>),
           Returns(Object<NjShtWorkbookConnection>)),
    Method(7, u"CreateModelWorkbookConnection", Entry{14}, In(u"ModelTable"), Returns(Object<NjShtWorkbookConnection>)),
    ReadOnly(8, u"DataModelConnection", Entry{15}, Object<NjShtWorkbookConnection>),
    ReadOnly(9, u"Name", Entry{16}, Text),
    Method(10, u"Initialize", Entry{17}),
};
DEFINE_BINDING(NjShtModel, kModel);

// Add wants two column objects, the foreign key first and the primary key second. Both have the
// same type, so the type alone can't catch a swap. Its entry is 14, not 13, although the row
// before it has 12.
constexpr Row kModelRelationships[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtModelRelationship>)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtModelRelationship>)),
    Method(6, u"Add", Entry{14}, In(u"ForeignKeyColumn", Object<NjShtModelTableColumn>),
           In(u"PrimaryKeyColumn", Object<NjShtModelTableColumn>), Returns(Object<NjShtModelRelationship>)),
};
DEFINE_BINDING(NjShtModelRelationships, kModelRelationships);

// Both tables and both columns are read-only, so these rows offer no way to point a relationship
// at other columns. Active uses entries 14 and 15, which is why Delete, the next row, has 16.
constexpr Row kModelRelationship[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"ForeignKeyTable", Entry{10}, Object<NjShtModelTable>),
    ReadOnly(4, u"ForeignKeyColumn", Entry{11}, Object<NjShtModelTableColumn>),
    ReadOnly(5, u"PrimaryKeyTable", Entry{12}, Object<NjShtModelTable>),
    ReadOnly(6, u"PrimaryKeyColumn", Entry{13}, Object<NjShtModelTableColumn>),
    ReadWrite(7, u"Active", Entry{14, 15}, Bool),
    Method(8, u"Delete", Entry{16}),
};
DEFINE_BINDING(NjShtModelRelationship, kModelRelationship);
