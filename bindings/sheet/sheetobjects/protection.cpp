// A sheet's protection, the ranges that stay editable and the users who may edit them.
#include "runtime/table.h"

using namespace table;

// These interfaces have no Application, Creator or Parent.
constexpr Row kProtection[] = {
    ReadOnly(0, u"AllowFormattingCells", Entry{7}, Bool),
    ReadOnly(1, u"AllowFormattingColumns", Entry{8}, Bool),
    ReadOnly(2, u"AllowFormattingRows", Entry{9}, Bool),
    ReadOnly(3, u"AllowInsertingColumns", Entry{10}, Bool),
    ReadOnly(4, u"AllowInsertingRows", Entry{11}, Bool),
    ReadOnly(5, u"AllowInsertingHyperlinks", Entry{12}, Bool),
    ReadOnly(6, u"AllowDeletingColumns", Entry{13}, Bool),
    ReadOnly(7, u"AllowDeletingRows", Entry{14}, Bool),
    ReadOnly(8, u"AllowSorting", Entry{15}, Bool),
    ReadOnly(9, u"AllowFiltering", Entry{16}, Bool),
    ReadOnly(10, u"AllowUsingPivotTables", Entry{17}, Bool),
    ReadOnly(11, u"AllowEditRanges", Entry{18}, Object<NjShtAllowEditRanges>),
};
// Every row of this table is read-only, so the Allow settings can be queried here but not changed.
// Entries still begin at 7 although the three usual leading rows are absent, which puts
// AllowEditRanges, row 11, at 18.
DEFINE_BINDING(NjShtProtection, kProtection);

// Add requires a title and an NjShtRange, while the password is optional. The result has the same
// type as that of Item, so a new range can be adjusted at once.
constexpr Row kAllowEditRanges[] = {
    ReadOnly(0, u"Count", Entry{7}, Int32),
    Method(1, u"Item", Entry{8}, In(u"Index"), Returns(Object<NjShtAllowEditRange>)),
    Method(2, u"Add", Entry{9}, In(u"Title", Text), In(u"Range", Object<NjShtRange>), Optional(u"Password"),
           Returns(Object<NjShtAllowEditRange>)),
    Method(3, u"_Default", Entry{10}, In(u"Index"), Returns(Object<NjShtAllowEditRange>)),
};
DEFINE_BINDING(NjShtAllowEditRanges, kAllowEditRanges);

// No row reads a password: ChangePassword requires a text and Unprotect accepts an optional,
// untyped one. Title and Range take two entries each, so Users, row 5, has entry 14.
constexpr Row kAllowEditRange[] = {
    ReadWrite(0, u"Title", Entry{7, 8}, Text),
    ReadWrite(1, u"Range", Entry{9, 10}, Object<NjShtRange>),
    Method(2, u"ChangePassword", Entry{11}, In(u"Password", Text)),
    Method(3, u"Delete", Entry{12}),
    Method(4, u"Unprotect", Entry{13}, Optional(u"Password")),
    ReadOnly(5, u"Users", Entry{14}, Object<NjShtUserAccessList>),
};
DEFINE_BINDING(NjShtAllowEditRange, kAllowEditRange);

// Both arguments of Add are required, so the right to edit is stated for each new user. DeleteAll
// works on the list as a whole; removing one user goes through Delete in kUserAccess.
constexpr Row kUserAccessList[] = {
    ReadOnly(0, u"Count", Entry{7}, Int32),
    Method(1, u"Item", Entry{8}, In(u"Index"), Returns(Object<NjShtUserAccess>)),
    Method(2, u"Add", Entry{9}, In(u"Name", Text), In(u"AllowEdit", Bool), Returns(Object<NjShtUserAccess>)),
    Method(3, u"DeleteAll", Entry{10}),
    Method(4, u"_Default", Entry{11}, In(u"Index"), Returns(Object<NjShtUserAccess>)),
};
DEFINE_BINDING(NjShtUserAccessList, kUserAccessList);

// Name can't be changed after creation through this table; AllowEdit can, with entries 8 and 9.
constexpr Row kUserAccess[] = {
    ReadOnly(0, u"Name", Entry{7}, Text),
    ReadWrite(1, u"AllowEdit", Entry{8, 9}, Bool),
    Method(2, u"Delete", Entry{10}),
};
DEFINE_BINDING(NjShtUserAccess, kUserAccess);
