// The inspectors that search a document and fix what they find.
#include "runtime/table.h"

using namespace table;

// Lists a document's inspectors and lets each one search or repair. Inspect and Fix have no result
// and hand back a status and a text through two Out parameters. Item starts at entry 10, not 9,
// though its row number is still 2.
constexpr Row kDocumentInspectors[] = {
    Method(2, u"Item", Entry{10}, In(u"Index", MachineInt), Returns(Object<NjCmnDocumentInspector>)),
    ReadOnly(3, u"Count", Entry{11}, MachineInt),
    ReadOnly(4, u"Parent", Entry{12}, AnyObject),
};
DEFINE_DERIVED_BINDING(NjCmnDocumentInspectors, NjCmnMsoDispObj, kDocumentInspectors);

constexpr Row kDocumentInspector[] = {
    ReadOnly(2, u"Name", Entry{9}, Text),
    ReadOnly(3, u"Description", Entry{10}, Text),
    Method(4, u"Inspect", Entry{11}, Out(u"Status", Enum<NjCmnMsoDocInspectorStatus>), Out(u"Results", Text)),
    Method(5, u"Fix", Entry{12}, Out(u"Status", Enum<NjCmnMsoDocInspectorStatus>), Out(u"Results", Text)),
    ReadOnly(6, u"Parent", Entry{13}, AnyObject),
};
DEFINE_DERIVED_BINDING(NjCmnDocumentInspector, NjCmnMsoDispObj, kDocumentInspector);
