// The solution that is attached to a smart document.
#include "runtime/table.h"

using namespace table;

constexpr Row kSmartDocument[] = {
    ReadWrite(2, u"SolutionID", Entry{9, 10}, Value(u"pbstrID", Text)),
    ReadWrite(3, u"SolutionURL", Entry{11, 12}, Value(u"pbstrUrl", Text)),
    Method(4, u"PickSolution", Entry{13}, Optional(u"ConsiderAllSchemas", Bool, false)),
    Method(5, u"RefreshPane", Entry{14}),
};
DEFINE_DERIVED_BINDING(NjCmnSmartDocument, NjCmnMsoDispObj, kSmartDocument);
