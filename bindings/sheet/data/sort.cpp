// Sort settings, their keys and the icons that a key can sort by.
#include "runtime/table.h"

using namespace table;

// Describes a sort, its list of keys and the icons a key can use, as member tables bound to their
// types. A sort holds the range and the general options, and yields the collection in which keys
// are added. Apply takes no arguments, so the range, keys and options have to be in place before
// it is called. Rng is read-only here, and the range is changed through SetRange instead.
constexpr Row kSort[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Rng", Entry{10}, Object<NjShtRange>),
    ReadWrite(4, u"Header", Entry{11, 12}, Enum<NjShtXlYesNoGuess>),
    ReadWrite(5, u"MatchCase", Entry{13, 14}, Bool),
    ReadWrite(6, u"Orientation", Entry{15, 16}, Enum<NjShtXlSortOrientation>),
    ReadWrite(7, u"SortMethod", Entry{17, 18}, Enum<NjShtXlSortMethod>),
    ReadOnly(8, u"SortFields", Entry{19}, Object<NjShtSortFields>),
    Method(9, u"SetRange", Entry{20}, In(u"Rng", Object<NjShtRange>)),
    Method(10, u"Apply", Entry{21}),
};
DEFINE_BINDING(NjShtSort, kSort);

// Add requires a range as its key and leaves the rest optional, then yields the new field so that
// a caller can go on to adjust it. _Default comes last here, on entry 14, and no entry is left
// out, so each entry is the row number plus 7.
constexpr Row kSortFields[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, In(u"Key", Object<NjShtRange>), Optional(u"SortOn"), Optional(u"Order"),
           Optional(u"CustomOrder"), Optional(u"DataOption"), Returns(Object<NjShtSortField>)),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtSortField>)),
    ReadOnly(5, u"Count", Entry{12}, Int32),
    Method(6, u"Clear", Entry{13}),
    Method(7, u"_Default", Entry{14}, In(u"Index"), Returns(Object<NjShtSortField>)),
};
DEFINE_BINDING(NjShtSortFields, kSortFields);

// Two members can be read but not assigned, and each has a method beside it: Key is replaced
// through ModifyKey, and an icon is handed over through SetIcon. SortOnValue is declared as any
// object, so a caller has to find out what it holds before using it.
constexpr Row kSortField[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"SortOn", Entry{10, 11}, Enum<NjShtXlSortOn>),
    ReadOnly(4, u"SortOnValue", Entry{12}, AnyObject),
    ReadOnly(5, u"Key", Entry{13}, Object<NjShtRange>),
    ReadWrite(6, u"Order", Entry{14, 15}, Enum<NjShtXlSortOrder>),
    ReadWrite(7, u"CustomOrder", Entry{16, 17}, Variant),
    ReadWrite(8, u"DataOption", Entry{18, 19}, Enum<NjShtXlSortDataOption>),
    ReadWrite(9, u"Priority", Entry{20, 21}, Int32),
    Method(10, u"Delete", Entry{22}),
    Method(11, u"ModifyKey", Entry{23}, In(u"Key", Object<NjShtRange>)),
    Method(12, u"SetIcon", Entry{24}, In(u"Icon", Object<NjShtIcon>)),
};
DEFINE_BINDING(NjShtSortField, kSortField);

// Supplies the icon objects that SetIcon of a sort field accepts. Entry 13 has no row, so Item is
// on 14 although _Default is on 12.
constexpr Row kIconSet[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"ID", Entry{10}, Enum<NjShtXlIconSet>),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtIcon>)),
    Method(6, u"Item", Entry{14}, In(u"Index"), Returns(Object<NjShtIcon>)),
};
DEFINE_BINDING(NjShtIconSet, kIconSet);

constexpr Row kIcon[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, Object<NjShtIconSet>),
    ReadOnly(3, u"Index", Entry{10}, Int32),
};
DEFINE_BINDING(NjShtIcon, kIcon);
