// Defined names.
#include "runtime/table.h"

using namespace table;

// Gives access to defined names through a collection and its element type, with many members in
// two forms, one plain and one ending in Local. Add, Item and _Default in kNames all return an
// NjShtName, whose members kName lists. Unlike a lookup with a required index, Item and _Default
// declare their three arguments optional, so a name can be sought by Index, IndexLocal or
// RefersTo.
constexpr Row kNames[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, Optional(u"Name"), Optional(u"RefersTo"), Optional(u"Visible"), Optional(u"MacroType"),
           Optional(u"ShortcutKey"), Optional(u"Category"), Optional(u"NameLocal"), Optional(u"RefersToLocal"),
           Optional(u"CategoryLocal"), Optional(u"RefersToR1C1"), Optional(u"RefersToR1C1Local"),
           Returns(Object<NjShtName>)),
    Method(4, u"Item", Entry{11}, Optional(u"Index"), Optional(u"IndexLocal"), Optional(u"RefersTo"), Locale,
           Returns(Object<NjShtName>)),
    Method(5, u"_Default", Entry{12}, Optional(u"Index"), Optional(u"IndexLocal"), Optional(u"RefersTo"), Locale,
           Returns(Object<NjShtName>)),
    ReadOnly(6, u"Count", Entry{13}, Int32),
};
DEFINE_BINDING(NjShtNames, kNames);

// Category, Name, RefersTo and RefersToR1C1 carry the Locale marker and their Local twins don't;
// keep that split when adding a pair. _Default is a read-only text with an entry of its own,
// separate from Name and Value. Fourteen ReadWrite rows push ValidWorkbookParameter, row 21, to
// entry 42 (21 + 7 + 14).
constexpr Row kName[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"_Default", Entry{10}, Text),
    ReadOnly(4, u"Index", Entry{11}, Int32),
    ReadWrite(5, u"Category", Entry{12, 13}, Text, Locale),
    ReadWrite(6, u"CategoryLocal", Entry{14, 15}, Text),
    Method(7, u"Delete", Entry{16}),
    ReadWrite(8, u"MacroType", Entry{17, 18}, Enum<NjShtXlXLMMacroType>),
    ReadWrite(9, u"Name", Entry{19, 20}, Text, Locale),
    ReadWrite(10, u"RefersTo", Entry{21, 22}, Variant, Locale),
    ReadWrite(11, u"ShortcutKey", Entry{23, 24}, Text),
    ReadWrite(12, u"Value", Entry{25, 26}, Text),
    ReadWrite(13, u"Visible", Entry{27, 28}, Bool),
    ReadWrite(14, u"NameLocal", Entry{29, 30}, Text),
    ReadWrite(15, u"RefersToLocal", Entry{31, 32}, Variant),
    ReadWrite(16, u"RefersToR1C1", Entry{33, 34}, Variant, Locale),
    ReadWrite(17, u"RefersToR1C1Local", Entry{35, 36}, Variant),
    ReadOnly(18, u"RefersToRange", Entry{37}, Object<NjShtRange>),
    ReadWrite(19, u"Comment", Entry{38, 39}, Text),
    ReadWrite(20, u"WorkbookParameter", Entry{40, 41}, Bool),
    ReadOnly(21, u"ValidWorkbookParameter", Entry{42}, Bool),
};
DEFINE_BINDING(NjShtName, kName);
