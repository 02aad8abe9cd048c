// Who may do what with a document, and the server's policy for it.
#include "runtime/table.h"

using namespace table;

// Describes who holds rights to a document and the policy that a server sets. The permission
// object is two things at once: a collection of user permissions, and the place for settings of
// the whole document. The types derive from NjCmnMsoDispObj and start at row 2 and entry 9. Some
// value names differ from their property: RequestPermissionURL has Contact, and StoreLicenses has
// Enabled, the same name as the row for Enabled.
constexpr Row kPermission[] = {
    Method(2, u"Item", Entry{9}, In(u"Index"), Returns(Object<NjCmnUserPermission>)),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    ReadWrite(4, u"EnableTrustedBrowser", Entry{11, 12}, Value(u"Enable", Bool)),
    Method(5, u"Add", Entry{13}, In(u"UserId", Text), Optional(u"Permission"), Optional(u"ExpirationDate"),
           Returns(Object<NjCmnUserPermission>)),
    Method(6, u"ApplyPolicy", Entry{14}, In(u"FileName", Text)),
    ReadOnly(7, u"Parent", Entry{15}, AnyObject),
    Method(8, u"RemoveAll", Entry{16}),
    ReadWrite(9, u"Enabled", Entry{17, 18}, Value(u"Enabled", Bool)),
    ReadWrite(10, u"RequestPermissionURL", Entry{19, 20}, Value(u"Contact", Text)),
    ReadOnly(11, u"PolicyName", Entry{21}, Text),
    ReadOnly(12, u"PolicyDescription", Entry{22}, Text),
    ReadWrite(13, u"StoreLicenses", Entry{23, 24}, Value(u"Enabled", Bool)),
    ReadWrite(14, u"DocumentAuthor", Entry{25, 26}, Value(u"Author", Text)),
    ReadOnly(15, u"PermissionFromPolicy", Entry{27}, Bool),
};
DEFINE_DERIVED_BINDING(NjCmnPermission, NjCmnMsoDispObj, kPermission);

// Permission is an Int32 here, while Add on the collection leaves its type open. UserId is
// read-only, so another user needs another entry.
constexpr Row kUserPermission[] = {
    ReadOnly(2, u"UserId", Entry{9}, Text),
    ReadWrite(3, u"Permission", Entry{10, 11}, Value(u"Permission", Int32)),
    ReadWrite(4, u"ExpirationDate", Entry{12, 13}, Value(u"ExpirationDate")),
    ReadOnly(5, u"Parent", Entry{14}, AnyObject),
    Method(6, u"Remove", Entry{15}),
};
DEFINE_DERIVED_BINDING(NjCmnUserPermission, NjCmnMsoDispObj, kUserPermission);

// A collection of policy items that also describes the policy as a whole. Nothing in it can be
// written or added.
constexpr Row kServerPolicy[] = {
    Method(2, u"Item", Entry{9}, In(u"Index"), Returns(Object<NjCmnPolicyItem>)),
    ReadOnly(3, u"Id", Entry{10}, Text),
    ReadOnly(4, u"Name", Entry{11}, Text),
    ReadOnly(5, u"Description", Entry{12}, Text),
    ReadOnly(6, u"Statement", Entry{13}, Text),
    ReadOnly(7, u"Count", Entry{14}, Int32),
    ReadOnly(8, u"BlockPreview", Entry{15}, Bool),
    ReadOnly(9, u"Parent", Entry{16}, AnyObject),
};
DEFINE_DERIVED_BINDING(NjCmnServerPolicy, NjCmnMsoDispObj, kServerPolicy);

// clang-format off
constexpr Row kPolicyItem[] = {
    ReadOnly(2, u"Id", Entry{9}, Text),
    ReadOnly(3, u"Name", Entry{10}, Text),
    ReadOnly(4, u"Description", Entry{11}, Text),
    ReadOnly(5, u"Data", Entry{12}, Text),
    ReadOnly(6, u"Parent", Entry{13}, AnyObject),
};
// Item of the server policy returns this type, and its rows are read-only as well.
DEFINE_DERIVED_BINDING(NjCmnPolicyItem, NjCmnMsoDispObj, kPolicyItem);
// clang-format on
