// What a pivot table calculates: fields, items, members and formulas.
#include "runtime/table.h"

using namespace table;

// Describes the calculated parts of a pivot table: fields, items, members and formulas. The
// collections look up and add parts, while calculated fields and items come back as ordinary pivot
// fields and items, so their further members are bound elsewhere. Members and formulas have item
// tables of their own here. The collections keep an _Add beside a longer Add, and each has its own
// entry, so one cannot stand in for the other.
constexpr Row kCalculatedFields[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"_Add", Entry{11}, In(u"Name", Text), In(u"Formula", Text), Returns(Object<NjShtPivotField>)),
    Method(5, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjShtPivotField>)),
    Method(6, u"_Default", Entry{13}, In(u"Field"), Returns(Object<NjShtPivotField>)),
    Method(7, u"Add", Entry{15}, In(u"Name", Text), In(u"Formula", Text), Optional(u"UseStandardFormula"),
           Returns(Object<NjShtPivotField>)),
};
DEFINE_BINDING(NjShtCalculatedFields, kCalculatedFields);

// The layout is the same as for calculated fields, including the skipped entry 14, and only the
// returned type differs. In both tables the parameter is called Index in Item but Field in
// _Default, which matters to a caller who passes arguments by name.
constexpr Row kCalculatedItems[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"_Add", Entry{11}, In(u"Name", Text), In(u"Formula", Text), Returns(Object<NjShtPivotItem>)),
    Method(5, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjShtPivotItem>)),
    Method(6, u"_Default", Entry{13}, In(u"Field"), Returns(Object<NjShtPivotItem>)),
    Method(7, u"Add", Entry{15}, In(u"Name", Text), In(u"Formula", Text), Optional(u"UseStandardFormula"),
           Returns(Object<NjShtPivotItem>)),
};
DEFINE_BINDING(NjShtCalculatedItems, kCalculatedItems);

// Three methods add a member. Formula is typed Text in _Add but has no stated type in Add and
// AddCalculatedMember, so the last two are not limited to text by the table. The optional lists
// part after Type: Add goes on with Dynamic and AddCalculatedMember with DisplayFolder, so a fifth
// argument given by position means something different in each. Entry 13 is skipped before _Add.
constexpr Row kCalculatedMembers[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtCalculatedMember>)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtCalculatedMember>)),
    Method(6, u"_Add", Entry{14}, In(u"Name", Text), In(u"Formula", Text), Optional(u"SolveOrder"), Optional(u"Type"),
           Returns(Object<NjShtCalculatedMember>)),
    Method(7, u"Add", Entry{15}, In(u"Name", Text), In(u"Formula"), Optional(u"SolveOrder"), Optional(u"Type"),
           Optional(u"Dynamic"), Optional(u"DisplayFolder"), Optional(u"HierarchizeDistinct"),
           Returns(Object<NjShtCalculatedMember>)),
    Method(8, u"AddCalculatedMember", Entry{16}, In(u"Name", Text), In(u"Formula"), Optional(u"SolveOrder"),
           Optional(u"Type"), Optional(u"DisplayFolder"), Optional(u"MeasureGroup"), Optional(u"ParentHierarchy"),
           Optional(u"ParentMember"), Optional(u"NumberFormat"), Returns(Object<NjShtCalculatedMember>)),
};
DEFINE_BINDING(NjShtCalculatedMembers, kCalculatedMembers);

// Only HierarchizeDistinct and FlattenHierarchies can be changed on an existing member. Name,
// Formula, SolveOrder and the rest are fixed by the call that added it, so a new formula means
// Delete followed by another add.
constexpr Row kCalculatedMember[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    ReadOnly(4, u"Formula", Entry{11}, Text),
    ReadOnly(5, u"SourceName", Entry{12}, Text),
    ReadOnly(6, u"SolveOrder", Entry{13}, Int32),
    ReadOnly(7, u"IsValid", Entry{14}, Bool),
    ReadOnly(8, u"_Default", Entry{15}, Text),
    Method(9, u"Delete", Entry{16}),
    ReadOnly(10, u"Type", Entry{17}, Enum<NjShtXlCalculatedMemberType>),
    ReadOnly(11, u"Dynamic", Entry{18}, Bool),
    ReadOnly(12, u"DisplayFolder", Entry{19}, Text),
    ReadWrite(13, u"HierarchizeDistinct", Entry{20, 21}, Bool),
    ReadWrite(14, u"FlattenHierarchies", Entry{22, 23}, Bool),
    ReadOnly(15, u"MeasureGroup", Entry{24}, Text),
    ReadOnly(16, u"ParentHierarchy", Entry{25}, Text),
    ReadOnly(17, u"ParentMember", Entry{26}, Text),
    ReadOnly(18, u"NumberFormat", Entry{27}, Enum<NjShtXlCalcMemNumberFormatType>),
};
DEFINE_BINDING(NjShtCalculatedMember, kCalculatedMember);

// Entry 14 is skipped between _Default and Add, as in the field and item collections. A formula is
// added without a name, so _Add takes the formula text alone and later lookups go by Index.
constexpr Row kPivotFormulas[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"_Add", Entry{11}, In(u"Formula", Text), Returns(Object<NjShtPivotFormula>)),
    Method(5, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjShtPivotFormula>)),
    Method(6, u"_Default", Entry{13}, In(u"Index"), Returns(Object<NjShtPivotFormula>)),
    Method(7, u"Add", Entry{15}, In(u"Formula", Text), Optional(u"UseStandardFormula"),
           Returns(Object<NjShtPivotFormula>)),
};
DEFINE_BINDING(NjShtPivotFormulas, kPivotFormulas);

// _Default, Formula, Value and StandardFormula are four ReadWrite Text rows with their own pairs
// of entries, from 11 and 12 up to 19 and 20. Index is ReadWrite too, unlike the Index of a list
// row or column, so it can be assigned and a stored number may stop matching its formula.
constexpr Row kPivotFormula[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Delete", Entry{10}),
    ReadWrite(4, u"_Default", Entry{11, 12}, Text),
    ReadWrite(5, u"Formula", Entry{13, 14}, Text),
    ReadWrite(6, u"Value", Entry{15, 16}, Text),
    ReadWrite(7, u"Index", Entry{17, 18}, Int32),
    ReadWrite(8, u"StandardFormula", Entry{19, 20}, Text),
};
DEFINE_BINDING(NjShtPivotFormula, kPivotFormula);
