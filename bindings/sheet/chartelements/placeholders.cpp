// Classes that the object models keep only as placeholders.
#include "runtime/table.h"

using namespace table;

// Binds one class whose members, apart from two signature methods and one Bool property, declare
// neither arguments nor a result, and two classes that have no members.
constexpr Row kDummy[] = {
    Method(0, u"_ActiveSheetOrChart", Entry{7}),
    Method(1, u"RGB", Entry{8}),
    Method(2, u"ChDir", Entry{9}),
    Method(3, u"DoScript", Entry{10}),
    Method(4, u"DirectObject", Entry{11}),
    Method(5, u"RefreshDocument", Entry{12}),
    Method(6, u"AddSignatureLine", Entry{13}, In(u"SigProv"), Returns(Object<NjCmnSignature>)),
    Method(7, u"AddNonVisibleSignature", Entry{14}, In(u"SigProv"), Returns(Object<NjCmnSignature>)),
    ReadWrite(8, u"ShowSignaturesPane", Entry{15, 16}, Bool),
    Method(9, u"ThemeFontScheme", Entry{17}),
    Method(10, u"ThemeColorScheme", Entry{18}),
    Method(11, u"ThemeEffectScheme", Entry{19}),
    Method(12, u"Load", Entry{20}),
};
DEFINE_BINDING(NjShtDummy, kDummy);

// Both classes use the same empty table, so they are bound by name but offer nothing to call.
DEFINE_BINDING(NjShtCanvasShapes, kNoMembers);
DEFINE_BINDING(NjCmnMsoHyperlinks, kNoMembers);
