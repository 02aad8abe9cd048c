// Reads automation arrays of any element kind, and makes arrays of VARIANTs.
#pragma once

#include "standin/virtual_table.h"

namespace standin {

inline bool HoldsArray(const VARIANT& value) {
    // Masking off the element type must leave VT_ARRAY alone, so an array passed by reference,
    // which also has VT_BYREF, is not accepted.
    return value.vt == VT_SAFEARRAY || (value.vt & ~VT_TYPEMASK) == VT_ARRAY;
}

struct Extent {
    int32_t first = 0;
    int32_t count = 0;
};

// Dimensions count from 1.
inline Extent ExtentOf(const SAFEARRAY* array, uint32_t dimension) {
    int32_t first = 0;
    int32_t last = 0;
    Check(SafeArrayGetLBound(array, dimension, &first));
    Check(SafeArrayGetUBound(array, dimension, &last));
    // Both bounds are inclusive: 1 to 3 makes 3 elements, and an upper bound one below the lower
    // makes 0.
    return {first, last - first + 1};
}

inline nwf::NComVariant ElementOf(const SAFEARRAY* array, const int32_t* indexes) {
    VARTYPE kind = VT_EMPTY;
    Check(SafeArrayGetVartype(array, &kind));
    nwf::NComVariant element;
    // A VARIANT element fills the whole variant; another kind writes bare data into the union, and
    // its tag is set only after that has succeeded.
    Check(SafeArrayGetElement(array, indexes, kind == VT_VARIANT ? static_cast<void*>(&element) : &element.llVal));
    if (kind != VT_VARIANT) element.vt = kind;
    return element;
}

// An array of empty VARIANTs.
inline nwf::NComVariant MakeVariantArray(std::initializer_list<SAFEARRAYBOUND> bounds) {
    nwf::NComVariant array;
    array.parray = SafeArrayCreate(VT_VARIANT, static_cast<uint32_t>(bounds.size()), bounds.begin());
    Require(array.parray != nullptr, E_OUTOFMEMORY);
    // The tag is set only once there is an array for it to describe.
    array.vt = VT_ARRAY | VT_VARIANT;
    return array;
}

}  // namespace standin
