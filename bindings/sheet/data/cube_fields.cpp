// The fields of an OLAP cube and their member trees.
#include "runtime/table.h"

using namespace table;

// Describes the fields of an OLAP cube in three linked tables. The collection finds or adds a
// field, the field carries its layout and filter settings, and its TreeviewControl row leads to
// the state of the member tree. Lookup, AddSet and GetMeasure all return the same field type, so a
// new set or measure is handled like an existing field. Entry 13 is skipped between _Default and
// AddSet, so the numbers cannot be found by counting rows.
constexpr Row kCubeFields[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtCubeField>)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtCubeField>)),
    Method(6, u"AddSet", Entry{14}, In(u"Name", Text), In(u"Caption", Text), Returns(Object<NjShtCubeField>)),
    Method(7, u"GetMeasure", Entry{15}, In(u"AttributeHierarchy"), In(u"Function", Enum<NjShtXlConsolidationFunction>),
           Optional(u"Caption"), Returns(Object<NjShtCubeField>)),
};
DEFINE_BINDING(NjShtCubeFields, kCubeFields);

// Two captions are exposed: _Caption at row 4 is ReadOnly with entry 11, and Caption at row 32 is
// ReadWrite with entries 53 and 54. They are separate members and their rows cannot be merged. The
// same holds for _AddMemberPropertyField and AddMemberPropertyField, where the second takes the
// extra optional PropertyDisplayedIn.
constexpr Row kCubeField[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"CubeFieldType", Entry{10}, Enum<NjShtXlCubeFieldType>),
    ReadOnly(4, u"_Caption", Entry{11}, Text),
    ReadOnly(5, u"Name", Entry{12}, Text),
    ReadOnly(6, u"Value", Entry{13}, Text),
    ReadWrite(7, u"Orientation", Entry{14, 15}, Enum<NjCmnXlPivotFieldOrientation>),
    ReadWrite(8, u"Position", Entry{16, 17}, Int32),
    ReadOnly(9, u"TreeviewControl", Entry{18}, Object<NjShtTreeviewControl>),
    ReadWrite(10, u"DragToColumn", Entry{19, 20}, Bool),
    ReadWrite(11, u"DragToHide", Entry{21, 22}, Bool),
    ReadWrite(12, u"DragToPage", Entry{23, 24}, Bool),
    ReadWrite(13, u"DragToRow", Entry{25, 26}, Bool),
    ReadWrite(14, u"DragToData", Entry{27, 28}, Bool),
    ReadWrite(15, u"HiddenLevels", Entry{29, 30}, Int32),
    ReadOnly(16, u"HasMemberProperties", Entry{31}, Bool),
    ReadWrite(17, u"LayoutForm", Entry{32, 33}, Enum<NjShtXlLayoutFormType>),
    ReadOnly(18, u"PivotFields", Entry{34}, Object<NjShtPivotFields>),
    Method(19, u"_AddMemberPropertyField", Entry{35}, In(u"Property", Text), Optional(u"PropertyOrder")),
    ReadWrite(20, u"EnableMultiplePageItems", Entry{36, 37}, Bool),
    ReadWrite(21, u"LayoutSubtotalLocation", Entry{38, 39}, Enum<NjShtXlSubtototalLocationType>),
    ReadWrite(22, u"ShowInFieldList", Entry{40, 41}, Bool),
    Method(23, u"Delete", Entry{42}),
    Method(24, u"AddMemberPropertyField", Entry{43}, In(u"Property", Text), Optional(u"PropertyOrder"),
           Optional(u"PropertyDisplayedIn")),
    ReadWrite(25, u"IncludeNewItemsInFilter", Entry{44, 45}, Bool),
    ReadOnly(26, u"CubeFieldSubType", Entry{46}, Enum<NjShtXlCubeFieldSubType>),
    ReadOnly(27, u"AllItemsVisible", Entry{47}, Bool),
    Method(28, u"ClearManualFilter", Entry{48}),
    Method(29, u"CreatePivotFields", Entry{49}),
    ReadWrite(30, u"CurrentPageName", Entry{50, 51}, Text),
    ReadOnly(31, u"IsDate", Entry{52}, Bool),
    ReadWrite(32, u"Caption", Entry{53, 54}, Text),
    ReadWrite(33, u"FlattenHierarchies", Entry{55, 56}, Bool),
    ReadWrite(34, u"HierarchizeDistinct", Entry{57, 58}, Bool),
};
// The DataCubeField row of a pivot filter also returns this type, so its members are reached from
// filters.cpp as well as from the collection above.
DEFINE_BINDING(NjShtCubeField, kCubeField);

// Hidden and Drilled are Variant and not Bool, since the state covers a tree of members and a
// Variant can hold an array. Each is read or written as one value, because the table has no row
// for a single member.
constexpr Row kTreeviewControl[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Hidden", Entry{10, 11}, Variant),
    ReadWrite(4, u"Drilled", Entry{12, 13}, Variant),
};
DEFINE_BINDING(NjShtTreeviewControl, kTreeviewControl);
