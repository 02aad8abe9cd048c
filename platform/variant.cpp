/*
 * Copies, frees and dereferences VARIANTs and single values of an automation kind, so that each
 * copy owns its own string, array or object reference. VariantCopy and VariantClear hand arrays to
 * the SafeArray functions and other owned content to CopyElement and FreeElement, which call back
 * into them when an element is itself a VARIANT. VariantCopyInd follows references through
 * Referent first. The target of a copy must be initialised, because its old content is cleared.
 */
#include <cstring>

#include "platform/element.h"
#include "platform/owners.h"

// The size in bytes of one value of the kind. A kind not listed gives 0, and CopyElement then
// copies no bytes.
uint32_t ElementSize(VARTYPE kind) {
    if (KindSet{VT_I1, VT_UI1}.Contains(kind)) return 1;
    if (KindSet{VT_I2, VT_UI2, VT_BOOL}.Contains(kind)) return 2;
    if (KindSet{VT_I4, VT_UI4, VT_INT, VT_UINT, VT_R4, VT_ERROR}.Contains(kind)) return 4;
    if (KindSet{VT_I8, VT_UI8, VT_R8, VT_CY, VT_DATE, VT_BSTR, VT_DISPATCH, VT_UNKNOWN}.Contains(kind)) return 8;
    if (kind == VT_DECIMAL) return 16;
    return kind == VT_VARIANT ? sizeof(VARIANT) : 0;
}

// Takes `target` as raw memory: what it held before is overwritten, not freed.
HRESULT CopyElement(VARTYPE kind, void* target, const void* source) {
    if (kind == VT_VARIANT) {
        VariantInit(static_cast<VARIANT*>(target));
        return VariantCopy(static_cast<VARIANT*>(target), static_cast<const VARIANT*>(source));
    }
    std::memcpy(target, source, ElementSize(kind));
    if (kObjectKinds.Contains(kind)) {
        if (IUnknown* object = *static_cast<IUnknown**>(target)) object->AddRef();
    } else if (kind == VT_BSTR) {
        BSTR& text = *static_cast<BSTR*>(target);
        if (!text) return S_OK;
        // Until here both sides share one string. Copying by byte length keeps embedded nulls and
        // odd lengths; on failure the target is left null.
        text = SysAllocStringByteLen(reinterpret_cast<const char*>(text), SysStringByteLen(text));
        if (!text) return E_OUTOFMEMORY;
    }
    return S_OK;
}

void FreeElement(VARTYPE kind, void* element) {
    if (kind == VT_VARIANT) {
        VariantClear(static_cast<VARIANT*>(element));
    } else if (kind == VT_BSTR) {
        SysFreeString(*static_cast<BSTR*>(element));
    } else if (kObjectKinds.Contains(kind)) {
        if (IUnknown* object = *static_cast<IUnknown**>(element)) object->Release();
    }
}

namespace {

bool OwnsArray(VARTYPE kind) {
    return (kind & (VT_ARRAY | VT_BYREF)) == VT_ARRAY;
}

// The value that `reference` refers to, without a share in what it holds.
VARIANT Referent(const VARIANT& reference) {
    const VARTYPE kind = reference.vt & ~VT_BYREF;
    if (kind == VT_VARIANT) return *reference.pvarVal;
    VARIANT value{};
    // A decimal fills the VARIANT from its first byte on.
    void* place = kind == VT_DECIMAL ? static_cast<void*>(&value) : &value.llVal;
    std::memcpy(place, reference.byref, OwnsArray(kind) ? sizeof(void*) : ElementSize(kind));
    // Set last, because copying a decimal overwrites the type field. From 0x4003, a reference to a
    // VT_I4, four bytes are copied and the kind becomes 3.
    value.vt = kind;
    return value;
}

}  // namespace

void VariantInit(VARIANT* value) {
    *value = {};
}

HRESULT VariantClear(VARIANT* value) {
    if (!value) return E_INVALIDARG;
    if (!IsAutomationKind(value->vt)) return DISP_E_BADVARTYPE;
    if (OwnsArray(value->vt)) {
        // A failure returns before the value is emptied, so it still names its array.
        if (const HRESULT status = SafeArrayDestroy(value->parray); Failed(status)) return status;
    }
    // Emptied first: releasing an object may run code that looks at the value.
    VARIANT held = *value;
    value->vt = VT_EMPTY;
    FreeElement(held.vt, &held.llVal);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* target, const VARIANT* source) {
    if (!target || !source) return E_INVALIDARG;
    if (!IsAutomationKind(source->vt)) return DISP_E_BADVARTYPE;
    if (target == source) return S_OK;

    // Copied before the target is cleared, as the source may lie inside the target's array.
    VARIANT bits = *source;
    HRESULT status = OwnsArray(source->vt)               ? SafeArrayCopy(source->parray, &bits.parray)
                     : kScalarKinds.Contains(source->vt) ? S_OK
                                                         : CopyElement(source->vt, &bits.llVal, &source->llVal);
    if (Failed(status)) return status;
    status = VariantClear(target);
    if (Failed(status)) {
        // The target could not be cleared, so the finished copy has no owner and is released here.
        VariantClear(&bits);
        return status;
    }
    *target = bits;
    return S_OK;
}

HRESULT VariantCopyInd(VARIANT* target, const VARIANT* source) {
    if (!source || (source->vt & VT_BYREF) == 0) return VariantCopy(target, source);
    if (!IsAutomationKind(source->vt)) return DISP_E_BADVARTYPE;
    if (!source->byref) return E_INVALIDARG;
    // Borrowed, so it is not cleared here. If it is itself a reference to a VT_I4, the next round
    // follows that one and copies the number.
    const VARIANT value = Referent(*source);
    // A VARIANT may refer to one that refers to a value, but the chain ends there.
    return value.vt == (VT_BYREF | VT_VARIANT) ? E_INVALIDARG : VariantCopyInd(target, &value);
}
