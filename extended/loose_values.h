// How hand-written members read arguments that nobody has converted, and write results that the engine does not.
#pragma once

#include <limits>

#include "runtime/script_value.h"

// The text as a true BSTR, converting the value in place; null when it does not convert.
inline BSTR AsBstr(NJSVariant& value) {
    if (value.vt != VT_BSTR && value.HoldsText()) value.AssignWideString(value.bstrVal);
    return const_cast<BSTR>(value.AsString());
}

// The object, converting the value in place; null when it does not convert.
inline IUnknown* AsObject(NJSVariant& value) {
    if (!ObjectIn(value)) value.ChangeType(VT_UNKNOWN);
    return ObjectIn(value);
}

// Scripts count from 1 and the application from 0. Both stop at the end of the range.
constexpr int32_t ZeroBased(int32_t number) {
    return number == std::numeric_limits<int32_t>::min() ? number : number - 1;
}
constexpr int32_t OneBased(int32_t number) {
    return number == std::numeric_limits<int32_t>::max() ? number : number + 1;
}

// For the members whose true is 1, not VARIANT_TRUE; callers rely on it.
constexpr VARIANT_BOOL OneOrZero(bool value) {
    return value ? 1 : 0;
}

// The value takes the array over. E_OUTOFMEMORY, with the value untouched, for an array that could not be made.
inline HRESULT AttachArray(NJSVariant& value, SafeArrayPtr array, VARTYPE kind) {
    if (!array) return E_OUTOFMEMORY;
    value.SetInt64As(0, kind).parray = array.release();
    return S_OK;
}
