// Keeps a local document in step with its copy in a shared workspace.
#include "runtime/table.h"

using namespace table;

// Exposes the sync state through read-only rows and leaves actions to methods, of which
// OpenVersion and ResolveConflict need an enum argument. Each row has a single entry, its member
// number plus 7: Status 2 uses 9, Parent 11 uses 18.
constexpr Row kSync[] = {
    ReadOnly(2, u"Status", Entry{9}, Enum<NjCmnMsoSyncStatusType>),
    ReadOnly(3, u"WorkspaceLastChangedBy", Entry{10}, Text),
    ReadOnly(4, u"LastSyncTime", Entry{11}, Variant),
    ReadOnly(5, u"ErrorType", Entry{12}, Enum<NjCmnMsoSyncErrorType>),
    Method(6, u"GetUpdate", Entry{13}),
    Method(7, u"PutUpdate", Entry{14}),
    Method(8, u"OpenVersion", Entry{15}, In(u"SyncVersionType", Enum<NjCmnMsoSyncVersionType>)),
    Method(9, u"ResolveConflict", Entry{16}, In(u"SyncConflictResolution", Enum<NjCmnMsoSyncConflictResolutionType>)),
    Method(10, u"Unsuspend", Entry{17}),
    ReadOnly(11, u"Parent", Entry{18}, AnyObject),
};
DEFINE_DERIVED_BINDING(NjCmnSync, NjCmnMsoDispObj, kSync);
