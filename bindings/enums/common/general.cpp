// Enumerations that the whole office-common model uses.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Defines Office's markers for mixed values and its tri-state; 32768 lies just above the signed
// 16-bit range.
constexpr Constant kMsoMixedType[] = {
    {u"msoIntegerMixed", 32768},
    {u"msoSingleMixed", INT32_MIN},
};
DEFINE_ENUMERATION(NjCmnMsoMixedType, kMsoMixedType);

// True is -1, as in COM, so test against 0, not 1.
constexpr Constant kMsoTriState[] = {
    {u"msoTrue", -1},
    {u"msoFalse", 0},
    {u"msoCTrue", 1},
    {u"msoTriStateToggle", -3},
    {u"msoTriStateMixed", -2},
};
DEFINE_ENUMERATION(NjCmnMsoTriState, kMsoTriState);
