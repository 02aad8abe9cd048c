// The places that a file search can look in.
#include "runtime/table.h"

using namespace table;

// The rows number from 2 and the entries from 9, because the table derives from NjCmnMsoDispObj;
// tables without a base start at 0 and 7. With no read-write row in between, an entry is the row
// number plus 7, so Count, row 3, is at entry 10.
constexpr Row kSearchScopes[] = {
    Method(2, u"Item", Entry{9}, In(u"Index", MachineInt), Returns(Object<NjCmnSearchScope>)),
    ReadOnly(3, u"Count", Entry{10}, MachineInt),
};
DEFINE_DERIVED_BINDING(NjCmnSearchScopes, NjCmnMsoDispObj, kSearchScopes);

constexpr Row kSearchScope[] = {
    ReadOnly(2, u"Type", Entry{9}, Enum<NjCmnMsoSearchIn>),
    ReadOnly(3, u"ScopeFolder", Entry{10}, Object<NjCmnScopeFolder>),
};
DEFINE_DERIVED_BINDING(NjCmnSearchScope, NjCmnMsoDispObj, kSearchScope);

constexpr Row kScopeFolders[] = {
    Method(2, u"Item", Entry{9}, In(u"Index", MachineInt), Returns(Object<NjCmnScopeFolder>)),
    ReadOnly(3, u"Count", Entry{10}, MachineInt),
};
DEFINE_DERIVED_BINDING(NjCmnScopeFolders, NjCmnMsoDispObj, kScopeFolders);

// ScopeFolders leads to a collection whose Item gives a ScopeFolder again, so a folder tree is
// walked by alternating between these two tables.
constexpr Row kScopeFolder[] = {
    ReadOnly(2, u"Name", Entry{9}, Text),
    ReadOnly(3, u"Path", Entry{10}, Text),
    ReadOnly(4, u"ScopeFolders", Entry{11}, Object<NjCmnScopeFolders>),
    Method(5, u"AddToSearchFolders", Entry{12}),
};
DEFINE_DERIVED_BINDING(NjCmnScopeFolder, NjCmnMsoDispObj, kScopeFolder);

// Add takes the folder object itself, but Remove takes an index into this collection.
constexpr Row kSearchFolders[] = {
    Method(2, u"Item", Entry{9}, In(u"Index", MachineInt), Returns(Object<NjCmnScopeFolder>)),
    ReadOnly(3, u"Count", Entry{10}, MachineInt),
    Method(4, u"Add", Entry{11}, In(u"ScopeFolder", Object<NjCmnScopeFolder>)),
    Method(5, u"Remove", Entry{12}, In(u"Index", MachineInt)),
};
DEFINE_DERIVED_BINDING(NjCmnSearchFolders, NjCmnMsoDispObj, kSearchFolders);
