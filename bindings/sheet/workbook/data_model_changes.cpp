// What one change did to the data model.
#include "runtime/table.h"

using namespace table;

// Describes what a change to the model touched, as a tree of read-only objects. The object at the
// top hands out collections of names and of renames, each with a Count and an Item, and these give
// back either plain text or small records with two text fields. There is no setter and no Add in
// these tables, so a caller can read the result but not alter it through them. Each row uses one
// entry, so an entry is the row number plus 7: Source is row 13 at entry 20.
constexpr Row kModelChanges[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"TablesAdded", Entry{10}, Object<NjShtModelTableNames>),
    ReadOnly(4, u"TablesDeleted", Entry{11}, Object<NjShtModelTableNames>),
    ReadOnly(5, u"TablesModified", Entry{12}, Object<NjShtModelTableNames>),
    ReadOnly(6, u"TableNamesChanged", Entry{13}, Object<NjShtModelTableNameChanges>),
    ReadOnly(7, u"RelationshipChange", Entry{14}, Bool),
    ReadOnly(8, u"ColumnsAdded", Entry{15}, Object<NjShtModelColumnNames>),
    ReadOnly(9, u"ColumnsDeleted", Entry{16}, Object<NjShtModelColumnNames>),
    ReadOnly(10, u"ColumnsChanged", Entry{17}, Object<NjShtModelColumnChanges>),
    ReadOnly(11, u"MeasuresAdded", Entry{18}, Object<NjShtModelMeasureNames>),
    ReadOnly(12, u"UnknownChange", Entry{19}, Bool),
    ReadOnly(13, u"Source", Entry{20}, Enum<NjShtXlModelChangeSource>),
};
DEFINE_BINDING(NjShtModelChanges, kModelChanges);

// Item and _Default return the name itself as Text. The column and measure collections below
// return objects instead, since their names come paired with a table name, so code that walks this
// collection can't be used on them unchanged.
constexpr Row kModelTableNames[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Text)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Text)),
};
DEFINE_BINDING(NjShtModelTableNames, kModelTableNames);

constexpr Row kModelTableNameChanges[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtModelTableNameChange>)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtModelTableNameChange>)),
};
DEFINE_BINDING(NjShtModelTableNameChanges, kModelTableNameChanges);

// Carries both names, so a caller that still holds the old one can find out what the table is
// called now.
constexpr Row kModelTableNameChange[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"TableNameOld", Entry{10}, Text),
    ReadOnly(4, u"TableNameNew", Entry{11}, Text),
};
DEFINE_BINDING(NjShtModelTableNameChange, kModelTableNameChange);

// Has the same rows as kModelColumnChanges apart from the object type that Item and _Default
// return. That difference is why the two collections can't share one table, as their records do.
constexpr Row kModelColumnNames[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtModelColumnName>)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtModelColumnName>)),
};
DEFINE_BINDING(NjShtModelColumnNames, kModelColumnNames);

constexpr Row kModelColumnChanges[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtModelColumnChange>)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtModelColumnChange>)),
};
DEFINE_BINDING(NjShtModelColumnChanges, kModelColumnChanges);

// One table serves two types, because a column name and a column change expose the same five
// members at the same entries. A row added here shows up in both, so a member that belongs to just
// one of them needs a separate table.
constexpr Row kModelColumnRecord[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"TableName", Entry{10}, Text),
    ReadOnly(4, u"ColumnName", Entry{11}, Text),
};
DEFINE_BINDING(NjShtModelColumnName, kModelColumnRecord);
DEFINE_BINDING(NjShtModelColumnChange, kModelColumnRecord);

constexpr Row kModelMeasureNames[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtModelMeasureName>)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtModelMeasureName>)),
};
DEFINE_BINDING(NjShtModelMeasureNames, kModelMeasureNames);

// Laid out like the column record, but entry 11 is called MeasureName here, so the rows can't be
// shared with it.
constexpr Row kModelMeasureName[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"TableName", Entry{10}, Text),
    ReadOnly(4, u"MeasureName", Entry{11}, Text),
};
DEFINE_BINDING(NjShtModelMeasureName, kModelMeasureName);
