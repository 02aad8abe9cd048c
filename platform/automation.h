// Automation values: strings, VARIANTs and arrays. Logic holds them through the owners of owners.h.
#pragma once

#include <type_traits>

#include "platform/types.h"

struct IUnknown;
struct IDispatch;

// UTF-16 text with its byte length in the four bytes before it and a NUL after it. Null reads as the empty text.
using BSTR = char16_t*;
using VARTYPE = uint16_t;
using VARIANT_BOOL = int16_t;
// Days since 30 December 1899; the fraction is the time of day.
using DATE = double;

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

constexpr VARIANT_BOOL ToVariantBool(bool value) {
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_NULL = 1;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_R4 = 4;
inline constexpr VARTYPE VT_R8 = 5;
inline constexpr VARTYPE VT_CY = 6;
inline constexpr VARTYPE VT_DATE = 7;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_DISPATCH = 9;
inline constexpr VARTYPE VT_ERROR = 10;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_VARIANT = 12;
inline constexpr VARTYPE VT_UNKNOWN = 13;
inline constexpr VARTYPE VT_DECIMAL = 14;
inline constexpr VARTYPE VT_I1 = 16;
inline constexpr VARTYPE VT_UI1 = 17;
inline constexpr VARTYPE VT_UI2 = 18;
inline constexpr VARTYPE VT_UI4 = 19;
inline constexpr VARTYPE VT_I8 = 20;
inline constexpr VARTYPE VT_UI8 = 21;
inline constexpr VARTYPE VT_INT = 22;
inline constexpr VARTYPE VT_UINT = 23;
// These three describe types only: the functions below refuse a VARIANT of such a kind.
inline constexpr VARTYPE VT_SAFEARRAY = 27;
inline constexpr VARTYPE VT_LPSTR = 30;
inline constexpr VARTYPE VT_LPWSTR = 31;

inline constexpr VARTYPE VT_TYPEMASK = 0x0FFF;
inline constexpr VARTYPE VT_ARRAY = 0x2000;
inline constexpr VARTYPE VT_BYREF = 0x4000;

// A set of kinds below 32 that is tested with one shift.
class KindSet {
public:
    constexpr KindSet() = default;
    template <class... Kinds>
    constexpr explicit KindSet(Kinds... kinds) : bits_(((1U << kinds) | ...)) {}

    constexpr bool Contains(VARTYPE kind) const { return kind < 32 && (bits_ >> kind & 1) != 0; }
    constexpr KindSet operator|(KindSet other) const {
        other.bits_ |= bits_;
        return other;
    }

private:
    uint32_t bits_ = 0;
};

// The kinds whose whole value lies in the VARIANT: they are copied bit by bit and hold nothing to free.
inline constexpr KindSet kScalarKinds{VT_EMPTY, VT_NULL,  VT_I2,   VT_I4,      VT_R4,  VT_R8,  VT_CY,
                                      VT_DATE,  VT_ERROR, VT_BOOL, VT_DECIMAL, VT_I1,  VT_UI1, VT_UI2,
                                      VT_UI4,   VT_I8,    VT_UI8,  VT_INT,     VT_UINT};
inline constexpr KindSet kObjectKinds{VT_DISPATCH, VT_UNKNOWN};

// Whether the Variant functions take a value of this kind.
constexpr bool IsAutomationKind(VARTYPE kind) {
    const VARTYPE element = kind & VT_TYPEMASK;
    const bool known = (kScalarKinds | kObjectKinds | KindSet{VT_BSTR, VT_VARIANT}).Contains(element);
    if (!known || (kind & ~(VT_TYPEMASK | VT_ARRAY | VT_BYREF)) != 0) return false;
    return kind == element ? element != VT_VARIANT : element > VT_NULL;
}

struct SAFEARRAYBOUND {
    uint32_t cElements;
    int32_t lLbound;
};

inline constexpr uint16_t FADF_HAVEVARTYPE = 0x80;
inline constexpr uint16_t FADF_BSTR = 0x100;
inline constexpr uint16_t FADF_UNKNOWN = 0x200;
inline constexpr uint16_t FADF_DISPATCH = 0x400;
inline constexpr uint16_t FADF_VARIANT = 0x800;

// The first dimension varies fastest in the data, and its bound is the last of the cDims that follow the header.
struct SAFEARRAY {
    uint16_t cDims;
    uint16_t fFeatures;
    uint32_t cbElements;
    uint32_t cLocks;
    void* pvData;
    SAFEARRAYBOUND rgsabound[1];
};
static_assert(sizeof(SAFEARRAY) == 32 && offsetof(SAFEARRAY, pvData) == 16);

struct VARIANT {
    VARTYPE vt;
    uint16_t wReserved1;
    uint16_t wReserved2;
    uint16_t wReserved3;
    union {
        int64_t llVal;
        uint64_t ullVal;
        int32_t lVal;
        uint32_t ulVal;
        int16_t iVal;
        uint16_t uiVal;
        int8_t cVal;
        uint8_t bVal;
        float fltVal;
        double dblVal;
        DATE date;
        int64_t cyVal;  // ten-thousandths
        VARIANT_BOOL boolVal;
        HRESULT scode;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        VARIANT* pvarVal;
        void* byref;
    };
    void* pRecInfo;
};
static_assert(sizeof(VARIANT) == 24 && offsetof(VARIANT, llVal) == 8 && std::is_trivially_copyable_v<VARIANT>);

// A VARIANT of an integer kind, the value spread over the whole payload.
constexpr VARIANT IntegerVariant(int64_t value, VARTYPE kind = VT_I4) {
    return {kind, 0, 0, 0, {value}, nullptr};
}

// The object that a value holds, itself or in the VARIANT that it refers to; null when it holds none.
inline IUnknown* ObjectIn(const VARIANT& value) {
    const VARIANT* holder = value.vt == (VT_BYREF | VT_VARIANT) ? value.pvarVal : &value;
    return holder && kObjectKinds.Contains(holder->vt) ? holder->punkVal : nullptr;
}

extern "C" {

DIVOZAZU_API BSTR SysAllocString(const char16_t* text);
// A null text gives `length` NUL characters.
DIVOZAZU_API BSTR SysAllocStringLen(const char16_t* text, uint32_t length);
DIVOZAZU_API BSTR SysAllocStringByteLen(const char* bytes, uint32_t size);
DIVOZAZU_API void SysFreeString(BSTR text);
DIVOZAZU_API uint32_t SysStringLen(const char16_t* text);
DIVOZAZU_API uint32_t SysStringByteLen(const char16_t* text);

DIVOZAZU_API void VariantInit(VARIANT* value);
DIVOZAZU_API HRESULT VariantClear(VARIANT* value);
DIVOZAZU_API HRESULT VariantCopy(VARIANT* target, const VARIANT* source);
// As VariantCopy, but a value given by reference is copied itself.
DIVOZAZU_API HRESULT VariantCopyInd(VARIANT* target, const VARIANT* source);
// Target and source may be one. A failure leaves the target as it was.
DIVOZAZU_API HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, uint16_t flags, VARTYPE kind);

// Bounds and indexes are listed first dimension first; dimensions count from 1.
DIVOZAZU_API SAFEARRAY* SafeArrayCreate(VARTYPE kind, uint32_t rank, const SAFEARRAYBOUND* bounds);
DIVOZAZU_API SAFEARRAY* SafeArrayCreateVector(VARTYPE kind, int32_t lowerBound, uint32_t count);
DIVOZAZU_API HRESULT SafeArrayDestroy(SAFEARRAY* array);
DIVOZAZU_API HRESULT SafeArrayCopy(const SAFEARRAY* array, SAFEARRAY** copy);
DIVOZAZU_API uint32_t SafeArrayGetDim(const SAFEARRAY* array);
DIVOZAZU_API uint32_t SafeArrayGetElemsize(const SAFEARRAY* array);
DIVOZAZU_API HRESULT SafeArrayGetVartype(const SAFEARRAY* array, VARTYPE* kind);
DIVOZAZU_API HRESULT SafeArrayGetLBound(const SAFEARRAY* array, uint32_t dimension, int32_t* bound);
DIVOZAZU_API HRESULT SafeArrayGetUBound(const SAFEARRAY* array, uint32_t dimension, int32_t* bound);
// Writes a copy that the caller owns to `element`, whose earlier content is not looked at.
DIVOZAZU_API HRESULT SafeArrayGetElement(const SAFEARRAY* array, const int32_t* indexes, void* element);
// Stores a copy. A string or an object is passed as itself, any other element by its address.
DIVOZAZU_API HRESULT SafeArrayPutElement(SAFEARRAY* array, const int32_t* indexes, const void* element);
DIVOZAZU_API HRESULT SafeArrayLock(SAFEARRAY* array);
DIVOZAZU_API HRESULT SafeArrayUnlock(SAFEARRAY* array);
DIVOZAZU_API HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
DIVOZAZU_API HRESULT SafeArrayUnaccessData(SAFEARRAY* array);
}

inline std::u16string_view BstrView(const char16_t* text) {
    return {text, SysStringLen(text)};
}
