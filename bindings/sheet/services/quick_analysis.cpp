// The quick-analysis tools for a selection.
#include "runtime/table.h"

using namespace table;

// Show and Hide are bound with one optional mode each; its type is an enumeration, and 0 is
// registered as the default for a call that leaves it out.
constexpr Row kQuickAnalysis[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Show", Entry{10}, Optional(u"XlQuickAnalysisMode", Enum<NjShtXlQuickAnalysisMode>, 0)),
    Method(4, u"Hide", Entry{11}, Optional(u"XlQuickAnalysisMode", Enum<NjShtXlQuickAnalysisMode>, 0)),
};
DEFINE_BINDING(NjShtQuickAnalysis, kQuickAnalysis);
