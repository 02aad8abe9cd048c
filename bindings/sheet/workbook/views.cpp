// A workbook's custom views and windows.
#include "runtime/table.h"

using namespace table;

// Describes the custom views and windows of a workbook as constant tables, with no executable code
// of its own; each DEFINE_BINDING ties one table to one class. Rows count from 0 in array order,
// while Entry numbers start at 7 and are counted separately. A collection leads to its element
// through Item or _Default, which take the same argument and return the same class through
// different entries.
constexpr Row kCustomViews[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"ViewName"), Returns(Object<NjShtCustomView>)),
    Method(5, u"Add", Entry{12}, In(u"ViewName", Text), Optional(u"PrintSettings"), Optional(u"RowColSettings"),
           Returns(Object<NjShtCustomView>)),
    Method(6, u"_Default", Entry{13}, In(u"ViewName"), Returns(Object<NjShtCustomView>)),
};
DEFINE_BINDING(NjShtCustomViews, kCustomViews);

// No row is writable, so each one takes a single entry and the entry is the row number plus 7:
// Delete is row 7, entry 14.
constexpr Row kCustomView[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    ReadOnly(4, u"PrintSettings", Entry{11}, Bool),
    ReadOnly(5, u"RowColSettings", Entry{12}, Bool),
    Method(6, u"Show", Entry{13}),
    Method(7, u"Delete", Entry{14}),
};
DEFINE_BINDING(NjShtCustomView, kCustomView);

// Entry 13 has no row: Item uses 12 and _Default 14, so from row 6 on the entry can't be worked
// out as row plus 7. ArrangeStyle is the one optional argument here that is given a type and a
// value, 1.
constexpr Row kWindows[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Arrange", Entry{10}, Optional(u"ArrangeStyle", Enum<NjShtXlArrangeStyle>, 1),
           Optional(u"ActiveWorkbook"), Optional(u"SyncHorizontal"), Optional(u"SyncVertical"), Returns(Variant)),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    Method(5, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjShtWindow>)),
    Method(6, u"_Default", Entry{14}, In(u"Index"), Returns(Object<NjShtWindow>)),
    Method(7, u"CompareSideBySideWith", Entry{15}, In(u"WindowName"), Returns(Bool)),
    Method(8, u"BreakSideBySide", Entry{16}, Returns(Bool)),
    ReadWrite(9, u"SyncScrollingSideBySide", Entry{17, 18}, Bool),
    Method(10, u"ResetPositionsSideBySide", Entry{19}),
};
DEFINE_BINDING(NjShtWindows, kWindows);
