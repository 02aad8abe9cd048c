/*
 * Copies, converts, frees and hands over script values, each a VARIANT with a shared owner beside
 * it. What frees a payload depends on its kind: the owner's deleter for owned strings and binary
 * data, a release for objects, SafeArrayDestroy for arrays. Assign and ChangeType build their
 * result in a separate value and move it in only on success.
 */
#include "runtime/script_value.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

bool IsHeldByOwner(VARTYPE kind) {
    return kind == VT_BSTR || kind == kKindBinaryString || kind == kKindBuffer || kind == kKindOwnedText ||
           kind == kKindOwnedData;
}

bool IsTextPointer(VARTYPE kind) {
    return kind == VT_LPSTR || kind == VT_LPWSTR;
}

bool IsCopiedByPayload(VARTYPE kind) {
    return IsHostKind(kind) || IsTextPointer(kind) || kind == kKindPointer;
}

// A block holds a signed 32-bit count and that many records, all as long as the first one says. The copy comes from
// the C heap, and is null when it cannot be made.
void* CopyRecordBlock(const void* block) {
    if (!block) return nullptr;
    int32_t count = 0;
    std::memcpy(&count, block, sizeof count);
    uint64_t size = sizeof count;
    if (count > 0) {
        uint32_t textLength = 0;
        std::memcpy(&textLength, static_cast<const char*>(block) + 8, sizeof textLength);
        // The first record's length field is at byte 8, after the count and four more bytes. With
        // 3 records of length 5, a record takes 16 bytes and the block 4 + 48 = 52.
        const uint64_t recordSize = 2 * uint64_t{textLength} + 6;
        // The largest length and count multiply to 2^64 - 4, and adding the count's own 4 bytes
        // would wrap to 0; comparing by division avoids that.
        if (recordSize > (std::numeric_limits<ptrdiff_t>::max() - size) / static_cast<uint64_t>(count)) return nullptr;
        size += recordSize * static_cast<uint64_t>(count);
    }
    void* copy = std::malloc(size);
    return copy ? std::memcpy(copy, block, size) : nullptr;
}

}  // namespace

void FreeBstr(void* text) {
    SysFreeString(static_cast<BSTR>(text));
}

// The parameter is already a copy or a moved value, so after the swap the old contents go with it,
// and self-assignment needs no test.
NJSVariant& NJSVariant::operator=(NJSVariant source) noexcept {
    std::swap<VARIANT>(*this, source);
    owner_.swap(source.owner_);
    return *this;
}

HRESULT NJSVariant::Clear() {
    if (kObjectKinds.Contains(vt)) {
        // Emptied first: releasing the object may run code that looks at the value.
        vt = VT_EMPTY;
        ComPtr<IUnknown>::Adopt(std::exchange(punkVal, nullptr)).Reset();
        return S_OK;
    }
    if (IsHeldByOwner(vt)) {
        ResetOwner();
    } else if (vt == VT_SAFEARRAY) {
        SafeArrayDestroy(parray);
    } else if (!IsHostKind(vt) && !IsTextPointer(vt)) {
        return VariantClear(this);
    }
    vt = VT_EMPTY;
    llVal = 0;
    return S_OK;
}

NJSVariant& NJSVariant::SetString(const char16_t* text, uint32_t length) {
    // Copied before anything is let go of, as the text may be this value's own.
    if (Bstr copy = text ? Bstr({text, length}) : Bstr(); copy.Get()) {
        AttachBstr(std::move(copy));
        return *this;
    }
    text&& length != 0 ? SetInt32As(E_OUTOFMEMORY, VT_ERROR) : SetInt64As(0, VT_BSTR);
    ResetOwner();
    return *this;
}

// A null text takes the second call even with -1: the cast makes 4294967295, but SetString ignores
// the length of a null text.
NJSVariant& NJSVariant::AssignWideString(const char16_t* text, int32_t length) {
    return text && length < 0 ? SetString(text) : SetString(text, static_cast<uint32_t>(length));
}

void NJSVariant::AttachBstr(Bstr text) {
    // Made first, so that the string is freed and the value unchanged if that throws.
    std::shared_ptr<void> owner(static_cast<void*>(text.Detach()), FreeBstr);
    // Become may reset the old owner, so the new one is stored afterwards; the other way round the
    // new string could be freed here.
    Become(VT_BSTR).bstrVal = static_cast<BSTR>(owner.get());
    owner_ = std::move(owner);
}

HRESULT NJSVariant::Assign(const NJSVariant& source) {
    NJSVariant copy;
    // Set before CopyValue, which shares a string only when it finds its owner here.
    copy.owner_ = source.owner_;
    const HRESULT status = copy.CopyValue(source);
    if (Succeeded(status)) *this = std::move(copy);
    return status;
}

HRESULT NJSVariant::CopyValue(const VARIANT& source) {
    const bool isOwnString = source.vt == VT_BSTR && source.bstrVal == owner_.get();
    if (kScalarKinds.Contains(source.vt) || IsCopiedByPayload(source.vt) || isOwnString) {
        static_cast<VARIANT&>(*this) = source;
        return S_OK;
    }
    if (source.vt == VT_BSTR) {
        AssignBstrCopy(source.bstrVal);
        return S_OK;
    }
    if (source.vt == VT_SAFEARRAY) {
        vt = VT_SAFEARRAY;
        return SafeArrayCopy(source.parray, &parray);
    }
    return VariantCopy(this, &source);
}

NJSVariant& NJSVariant::AssignVariant(const VARIANT& source) {
    // Going on would lose an owned buffer: the copy has the payload but no owner, and the move
    // then drops the old one.
    if (&source == this) return *this;
    NJSVariant copy;
    copy.CopyValue(source);
    return *this = std::move(copy);
}

HRESULT NJSVariant::AttachVariant(VARIANT& source) {
    if (!IsAutomationKind(source.vt) && !IsCopiedByPayload(source.vt) && source.vt != VT_SAFEARRAY) {
        return DISP_E_BADVARTYPE;
    }
    // Clear refuses kKindPointer, which owns nothing and is simply overwritten below.
    if (!kScalarKinds.Contains(vt) && vt != kKindPointer) {
        if (const HRESULT status = Clear(); Failed(status)) return status;
    }
    static_cast<VARIANT&>(*this) = {};
    const VARIANT taken = std::exchange(source, VARIANT{});
    if (taken.vt == VT_BSTR) {
        AttachBstr(Bstr::Adopt(taken.bstrVal));
    } else {
        ResetOwner();
        static_cast<VARIANT&>(*this) = taken;
    }
    return S_OK;
}

HRESULT NJSVariant::ChangeType(VARTYPE kind, const VARIANT* source) {
    nwf::NComVariant converted;
    const HRESULT status = VariantChangeType(&converted, source ? source : this, 0, kind);
    return status == S_OK ? AttachVariant(converted) : status;
}

HRESULT NJSVariant::DetachToVariant(VARIANT* out) {
    if (const HRESULT status = VariantClear(out); Failed(status)) return status;
    *out = *this;
    if (vt == VT_BSTR) {
        // The receiver frees its string itself, while this one belongs to an owner that other
        // values may share. The copy comes before the reset, which may free the original.
        out->bstrVal = Bstr(BstrView(bstrVal)).Detach();
        ResetOwner();
    } else if (vt == kKindRecordBlock) {
        out->byref = CopyRecordBlock(byref);
        ResetOwner();
    }
    // Only the kind is reset: Clear would release the object or array that the receiver now holds.
    vt = VT_EMPTY;
    return S_OK;
}

const char16_t* NJSVariant::AsString() {
    return HoldsText() || ChangeType(VT_BSTR) == S_OK ? bstrVal : nullptr;
}

bool VariantToBool(NJSVariant& value) {
    return (value.vt == VT_BOOL || value.ChangeType(VT_BOOL) == S_OK) && value.boolVal != VARIANT_FALSE;
}

// A VT_R8 of 3.7 becomes 4; 3000000000 does not fit, so the answer is 0 and the value stays as it
// was.
int32_t VariantToInt32(NJSVariant& value) {
    return value.vt == VT_I4 || value.ChangeType(VT_I4) == S_OK ? value.lVal : 0;
}
