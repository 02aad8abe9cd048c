// Auto filters and pivot filters.
#include "runtime/table.h"

using namespace table;

// Describes two separate families of filters. An auto filter leads to a collection of per-column
// filters, while pivot filters have their own collection, which can also create them. The auto
// filter side has no row that adds or deletes a filter; the pivot side has Add, Add2 and Delete.
constexpr Row kAutoFilter[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Range", Entry{10}, Object<NjShtRange>),
    ReadOnly(4, u"Filters", Entry{11}, Object<NjShtFilters>),
    ReadOnly(5, u"FilterMode", Entry{12}, Bool),
    ReadOnly(6, u"Sort", Entry{13}, Object<NjShtSort>),
    Method(7, u"ApplyFilter", Entry{14}),
    Method(8, u"ShowAllData", Entry{15}),
};
DEFINE_BINDING(NjShtAutoFilter, kAutoFilter);

// Index is typed Int32 in both lookups, unlike the pivot filter collection below, where it has no
// stated type. _Default and Item have neighbouring entries, 11 and 12, with no gap between them.
constexpr Row kFilters[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"_Default", Entry{11}, In(u"Index", Int32), Returns(Object<NjShtFilter>)),
    Method(5, u"Item", Entry{12}, In(u"Index", Int32), Returns(Object<NjShtFilter>)),
};
DEFINE_BINDING(NjShtFilters, kFilters);

// _Operator at entry 12 is ReadOnly and Operator at 14 and 15 is ReadWrite, though both use the
// same enum. Criteria2 sits between them with entry 13, so the order of rows follows the entries
// and does not group related names. The two criteria can be read but not assigned.
constexpr Row kFilter[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"On", Entry{10}, Bool),
    ReadOnly(4, u"Criteria1", Entry{11}, Variant),
    ReadOnly(5, u"_Operator", Entry{12}, Enum<NjShtXlAutoFilterOperator>),
    ReadOnly(6, u"Criteria2", Entry{13}, Variant),
    ReadWrite(7, u"Operator", Entry{14, 15}, Enum<NjShtXlAutoFilterOperator>),
    ReadOnly(8, u"Count", Entry{16}, Int32),
};
DEFINE_BINDING(NjShtFilter, kFilter);

// Entry 11 is skipped between _Default and Item. Add2 repeats the parameters of Add in the same
// order and puts WholeDayFilter last, so arguments given by position mean the same in both. A new
// optional parameter belongs at the end for the same reason.
constexpr Row kPivotFilters[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"_Default", Entry{10}, In(u"Index"), Returns(Object<NjShtPivotFilter>)),
    Method(4, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjShtPivotFilter>)),
    ReadOnly(5, u"Count", Entry{13}, Int32),
    Method(6, u"Add", Entry{14}, In(u"Type", Enum<NjShtXlPivotFilterType>), Optional(u"DataField"), Optional(u"Value1"),
           Optional(u"Value2"), Optional(u"Order"), Optional(u"Name"), Optional(u"Description"),
           Optional(u"MemberPropertyField"), Returns(Object<NjShtPivotFilter>)),
    Method(7, u"Add2", Entry{15}, In(u"Type", Enum<NjShtXlPivotFilterType>), Optional(u"DataField"),
           Optional(u"Value1"), Optional(u"Value2"), Optional(u"Order"), Optional(u"Name"), Optional(u"Description"),
           Optional(u"MemberPropertyField"), Optional(u"WholeDayFilter"), Returns(Object<NjShtPivotFilter>)),
};
DEFINE_BINDING(NjShtPivotFilters, kPivotFilters);

// Of what Add2 accepts, only Order and WholeDayFilter can be changed afterwards. The type, values,
// name and description are ReadOnly, so changing one of them means calling Delete and adding a new
// filter.
constexpr Row kPivotFilter[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Order", Entry{10, 11}, Int32),
    ReadOnly(4, u"FilterType", Entry{12}, Enum<NjShtXlPivotFilterType>),
    ReadOnly(5, u"Name", Entry{13}, Text),
    ReadOnly(6, u"Description", Entry{14}, Text),
    Method(7, u"Delete", Entry{15}),
    ReadOnly(8, u"Active", Entry{16}, Bool),
    ReadOnly(9, u"PivotField", Entry{17}, Object<NjShtPivotField>),
    ReadOnly(10, u"DataField", Entry{18}, Object<NjShtPivotField>),
    ReadOnly(11, u"DataCubeField", Entry{19}, Object<NjShtCubeField>),
    ReadOnly(12, u"Value1", Entry{20}, Variant),
    ReadOnly(13, u"Value2", Entry{21}, Variant),
    ReadOnly(14, u"MemberPropertyField", Entry{22}, Object<NjShtPivotField>),
    ReadOnly(15, u"IsMemberPropertyFilter", Entry{23}, Bool),
    ReadWrite(16, u"WholeDayFilter", Entry{24, 25}, Bool),
};
// PivotField, DataField and MemberPropertyField return one type, NjShtPivotField, while
// DataCubeField returns NjShtCubeField. Code that reads the data field has to pick the row that
// fits the source.
DEFINE_BINDING(NjShtPivotFilter, kPivotFilter);
