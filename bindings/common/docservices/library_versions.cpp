// The versions of a document in a document library.
#include "runtime/table.h"

using namespace table;

// Lists the versions of a document and says whether versioning is enabled. Both tables follow the
// rows of NjCmnMsoDispObj, so they start at row 2 and entry 9. The index is an Int32.
constexpr Row kDocumentLibraryVersions[] = {
    Method(2, u"Item", Entry{9}, In(u"lIndex", Int32), Returns(Object<NjCmnDocumentLibraryVersion>)),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    ReadOnly(4, u"Parent", Entry{11}, AnyObject),
    ReadOnly(5, u"IsVersioningEnabled", Entry{12}, Bool),
};
DEFINE_DERIVED_BINDING(NjCmnDocumentLibraryVersions, NjCmnMsoDispObj, kDocumentLibraryVersions);

// clang-format off
constexpr Row kDocumentLibraryVersion[] = {
    ReadOnly(2, u"Modified", Entry{9}, Variant),
    ReadOnly(3, u"Index", Entry{10}, Int32),
    ReadOnly(4, u"Parent", Entry{11}, AnyObject),
    ReadOnly(5, u"ModifiedBy", Entry{12}, Text),
    ReadOnly(6, u"Comments", Entry{13}, Text),
    Method(7, u"Delete", Entry{14}),
    Method(8, u"Open", Entry{15}, Returns(AnyObject)),
    Method(9, u"Restore", Entry{16}, Returns(AnyObject)),
};
// Open and Restore return an object of no stated type, and Delete returns nothing.
DEFINE_DERIVED_BINDING(NjCmnDocumentLibraryVersion, NjCmnMsoDispObj, kDocumentLibraryVersion);
// clang-format on
