// VariantChangeType. Between scalars, every conversion goes through one number that is wide enough for them all.
#include <cmath>
#include <limits>

#include "platform/owners.h"
#include "platform/value_text.h"

namespace {

// A currency value counts ten-thousandths, so 12.5 is held as 125000.
constexpr Number kCurrencyScale = 10000;

// The magnitude has 96 bits, with the upper 32 in two reserved words. The top bit of wReserved1 is
// the sign and its low byte the power of ten to divide by: 0x8002 with ullVal 1234 gives -12.34.
Number DecimalValue(const VARIANT& value) {
    const uint32_t high = uint32_t{value.wReserved3} << 16 | value.wReserved2;
    const Number magnitude = std::ldexp(static_cast<Number>(high), 64) + static_cast<Number>(value.ullVal);
    const Number sign = (value.wReserved1 & 0x8000) != 0 ? -1 : 1;
    return sign * magnitude / std::pow(Number{10}, value.wReserved1 & 0xFF);
}

// Empty counts as 0, but null, errors, objects and arrays have no number. ToNumber and ToText
// report that as a type mismatch.
std::optional<Number> NumberIn(const VARIANT& value) {
    switch (value.vt) {
        case VT_EMPTY:
            return 0;
        case VT_I1:
            return value.cVal;
        case VT_UI1:
            return value.bVal;
        case VT_I2:
        case VT_BOOL:
            return value.iVal;
        case VT_UI2:
            return value.uiVal;
        case VT_I4:
        case VT_INT:
            return value.lVal;
        case VT_UI4:
        case VT_UINT:
            return value.ulVal;
        case VT_I8:
            return value.llVal;
        case VT_UI8:
            return value.ullVal;
        case VT_R4:
            return value.fltVal;
        case VT_R8:
        case VT_DATE:
            return value.dblVal;
        case VT_CY:
            return value.cyVal / kCurrencyScale;
        case VT_DECIMAL:
            return DecimalValue(value);
        case VT_BSTR:
            return ParseNumber(BstrView(value.bstrVal));
        default:
            return std::nullopt;
    }
}

Number RoundHalfToEven(Number value) {
    return value - std::remainder(value, Number{1});
}

// The bits of a true boolean fill an unsigned integer, where the number -1 overflows it.
template <class Integer>
HRESULT StoreInteger(Number value, VARTYPE sourceKind, Integer& target) {
    // The step through int64_t is needed because casting a negative real straight to an unsigned
    // type is undefined. For a byte, -1 becomes 255.
    if (sourceKind == VT_BOOL) {
        target = static_cast<Integer>(static_cast<int64_t>(value));
        return S_OK;
    }
    const Number rounded = RoundHalfToEven(value);
    using Limits = std::numeric_limits<Integer>;
    // The range is checked after rounding, so a byte takes 255.4 as 255 but refuses 255.5, which
    // rounds to 256. The negated form also refuses NaN, for which both comparisons are false.
    if (!(rounded >= Limits::min() && rounded <= Limits::max())) return DISP_E_OVERFLOW;
    target = static_cast<Integer>(rounded);
    return S_OK;
}

template <class Real>
HRESULT StoreReal(Number value, Real& target) {
    // Only the range matters here; digits that the narrower type cannot hold are dropped. A float
    // refuses 1e39.
    if (std::abs(value) > std::numeric_limits<Real>::max()) return DISP_E_OVERFLOW;
    target = static_cast<Real>(value);
    return S_OK;
}

// Writes the payload only; VariantChangeType sets the kind after success. The source kind is
// passed on because StoreInteger treats booleans differently. VT_DECIMAL can be read but not
// produced, so it ends as a type mismatch.
HRESULT ToNumber(const VARIANT& source, VARTYPE kind, VARIANT& target) {
    const std::optional<Number> number = NumberIn(source);
    if (!number) return DISP_E_TYPEMISMATCH;
    switch (kind) {
        case VT_I1:
            return StoreInteger(*number, source.vt, target.cVal);
        case VT_UI1:
            return StoreInteger(*number, source.vt, target.bVal);
        case VT_I2:
            return StoreInteger(*number, source.vt, target.iVal);
        case VT_UI2:
            return StoreInteger(*number, source.vt, target.uiVal);
        case VT_I4:
        case VT_INT:
            return StoreInteger(*number, source.vt, target.lVal);
        case VT_UI4:
        case VT_UINT:
            return StoreInteger(*number, source.vt, target.ulVal);
        case VT_I8:
            return StoreInteger(*number, source.vt, target.llVal);
        case VT_UI8:
            return StoreInteger(*number, source.vt, target.ullVal);
        case VT_CY:
            // Scaling comes before rounding, which keeps four decimals: 1.23456 becomes 12345.6
            // and is stored as 12346.
            return StoreInteger(*number * kCurrencyScale, source.vt, target.cyVal);
        case VT_R4:
            return StoreReal(*number, target.fltVal);
        case VT_R8:
            return StoreReal(*number, target.dblVal);
        case VT_DATE:
            // The fraction of a negative date still counts forward as the time of day: -10.25 is
            // 06:00 on day -10. The open lower bound therefore takes in every time on a negative
            // first day.
            return *number > kFirstDate - 1 && *number < kEndOfDates ? StoreReal(*number, target.date)
                                                                     : DISP_E_OVERFLOW;
        case VT_BOOL:
            // The number is not rounded first, so 0.4 is true.
            target.boolVal = ToVariantBool(*number != 0);
            return S_OK;
        default:
            return DISP_E_TYPEMISMATCH;
    }
}

// A real gets only the decimal digits that its type holds reliably, which keeps binary noise out
// of the text. The largest 64-bit unsigned integer needs 20 digits, the largest signed one 19.
int SignificantDigits(VARTYPE kind) {
    if (kind == VT_R4) return 7;
    if (kind == VT_R8) return 15;
    return kind == VT_CY || kind == VT_DECIMAL ? 19 : 20;
}

// For a date or an empty value the number serves only as the type check. Empty becomes an empty
// string, not "0", and a true boolean goes through its number, -1.
HRESULT ToText(const VARIANT& source, VARIANT& target) {
    const std::optional<Number> number = NumberIn(source);
    if (!number) return DISP_E_TYPEMISMATCH;
    std::string text;
    if (source.vt == VT_DATE) {
        text = FormatDate(source.date);
        if (text.empty()) return E_INVALIDARG;
    } else if (source.vt != VT_EMPTY) {
        text = FormatNumber(*number, SignificantDigits(source.vt));
    }
    // Detach hands the string over to the target, which must free it.
    target.bstrVal = Bstr(std::u16string(text.begin(), text.end())).Detach();
    return target.bstrVal ? S_OK : E_OUTOFMEMORY;
}

HRESULT FromText(const VARIANT& source, VARTYPE kind, VARIANT& target) {
    if (kind == VT_DATE) {
        const std::optional<DATE> date = ParseDate(BstrView(source.bstrVal));
        return date ? StoreReal(*date, target.date) : DISP_E_TYPEMISMATCH;
    }
    // Text that is no boolean word falls through to its number, so "2" still becomes true. For
    // other kinds no word is looked for.
    const std::optional<bool> word = kind == VT_BOOL ? ParseBoolean(BstrView(source.bstrVal)) : std::nullopt;
    if (!word) return ToNumber(source, kind, target);
    target.boolVal = ToVariantBool(*word);
    return S_OK;
}

HRESULT ToObject(const VARIANT& source, VARTYPE kind, VARIANT& target) {
    if (!kObjectKinds.Contains(source.vt)) return DISP_E_TYPEMISMATCH;
    // A null object has nothing to query and converts successfully, with the payload left as it
    // was.
    if (!source.punkVal) return S_OK;
    // The query adds a reference for the target, so source and target are released independently.
    return source.punkVal->QueryInterface(kind == VT_DISPATCH ? IDispatch::kIid : IUnknown::kIid, &target.byref);
}

// Writes the payload of `target` from a source of another kind that is no reference.
HRESULT ConvertPayload(const VARIANT& source, VARTYPE kind, VARIANT& target) {
    // This comes first, so errors and arrays are refused even for VT_NULL and VT_EMPTY, which need
    // no payload.
    if (source.vt == VT_ERROR || (source.vt & VT_ARRAY) != 0) return DISP_E_TYPEMISMATCH;
    if (kind == VT_NULL) return S_OK;
    // Empty may become null, but null may not become empty.
    if (kind == VT_EMPTY) return source.vt == VT_NULL ? DISP_E_TYPEMISMATCH : S_OK;
    if (kObjectKinds.Contains(kind)) return ToObject(source, kind, target);
    if (kind == VT_BSTR) return ToText(source, target);
    return source.vt == VT_BSTR ? FromText(source, kind, target) : ToNumber(source, kind, target);
}

}  // namespace

HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, uint16_t /*flags*/, VARTYPE kind) {
    if (!target || !source) return E_INVALIDARG;
    // VT_VARIANT passes as a wanted kind, but no conversion below produces it, so the caller gets
    // a type mismatch instead of a bad type.
    if (!IsAutomationKind(source->vt) || (!IsAutomationKind(kind) && kind != VT_VARIANT)) return DISP_E_BADVARTYPE;
    if (source->vt == kind) return VariantCopy(target, source);

    nwf::NComVariant value;
    // A reference is first resolved into a value of its own, which then starts again from the top.
    // A reference to a VT_I4 that is wanted as VT_I4 thus ends as a plain copy.
    if ((source->vt & VT_BYREF) != 0) {
        const HRESULT status = VariantCopyInd(&value, source);
        return Failed(status) ? status : VariantChangeType(target, &value, 0, kind);
    }
    // The kind is set only after success, so a failed conversion never labels a payload that was
    // not written.
    if (const HRESULT status = ConvertPayload(*source, kind, value); Failed(status)) return status;
    value.vt = kind;
    // The target is cleared only once the result is complete. A failed conversion leaves its old
    // value in place, and source and target may be the same VARIANT.
    if (const HRESULT status = VariantClear(target); Failed(status)) return status;
    *target = value.Detach();
    return S_OK;
}
