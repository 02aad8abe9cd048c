// The value that passes between the script host and the library.
#pragma once

#include <memory>
#include <new>
#include <span>

#include "platform/owners.h"

// Kinds beside those of a VARIANT. The host defines all of 0x8001 to 0x800F; those with no name here own nothing.
inline constexpr VARTYPE kKindPointer = 0x4000;  // an extension object's creator, or 0 for a type object
inline constexpr VARTYPE kKindBinaryString = 0x8002;
inline constexpr VARTYPE kKindBuffer = 0x8003;
inline constexpr VARTYPE kKindRecordBlock = 0x8007;
inline constexpr VARTYPE kKindBorrowedText = 0x8008;
inline constexpr VARTYPE kKindOwnedText = 0x800D;
inline constexpr VARTYPE kKindOwnedData = 0x800E;

constexpr bool IsHostKind(VARTYPE kind) {
    return kind >= 0x8001 && kind <= 0x800F;
}

// The deleter of owned strings.
void FreeBstr(void* text);

// A VARIANT followed by a shared owner, which keeps a string or a binary payload alive across copies. A string without
// an owner is borrowed. The host builds and reads these values too, so the layout is fixed.
//
// Every setter first lets go of what the value held. A string that cannot be allocated makes the value VT_ERROR with
// E_OUTOFMEMORY.
struct NJSVariant : VARIANT {
    NJSVariant() : VARIANT{} {}
    // A value that cannot be copied gives an empty copy; Assign tells why.
    NJSVariant(const NJSVariant& source) : VARIANT{} { Assign(source); }
    NJSVariant(NJSVariant&& source) noexcept
        : VARIANT(std::exchange<VARIANT>(source, VARIANT{})), owner_(std::move(source.owner_)) {}
    NJSVariant& operator=(NJSVariant source) noexcept;
    ~NJSVariant() { Discard(); }

    // Answers DISP_E_BADVARTYPE for kKindPointer, and leaves such a value as it is.
    HRESULT Clear();

    NJSVariant& SetInt32(int32_t value) { return SetInt32As(value, VT_I4); }
    NJSVariant& SetInt32As(int32_t value, VARTYPE kind) { return SetInt64As(value, kind); }
    NJSVariant& SetInt64As(int64_t value, VARTYPE kind) {
        Become(kind).llVal = value;
        return *this;
    }
    NJSVariant& SetDouble(double value, VARTYPE kind = VT_R8) {
        Become(kind).dblVal = value;
        return *this;
    }
    NJSVariant& SetBool(VARIANT_BOOL value) {
        Become(VT_BOOL).boolVal = value;
        return *this;
    }
    NJSVariant& SetBool(bool value) { return SetBool(ToVariantBool(value)); }
    NJSVariant& SetTypeObject(intptr_t value) { return SetInt64As(value, kKindPointer); }

    // Takes a reference of its own.
    NJSVariant& SetDispatch(IDispatch* object) { return SetObject(ComPtr<IUnknown>::Share(object)); }
    NJSVariant& SetObject(ComPtr<IUnknown> object, VARTYPE kind = VT_DISPATCH) {
        Become(kind).punkVal = object.Detach();
        return *this;
    }
    // Takes over the caller's reference.
    void AttachUnknown(IUnknown* object) { SetObject(ComPtr<IUnknown>::Adopt(object), VT_UNKNOWN); }

    // These four copy the text; a null one gives a null string.
    NJSVariant& SetString(const char16_t* text, uint32_t length);
    NJSVariant& SetString(std::u16string_view text) {
        return SetString(text.data(), static_cast<uint32_t>(text.size()));
    }
    NJSVariant& AssignBstrCopy(const char16_t* text) { return SetString(BstrView(text)); }
    // A negative length means up to the first NUL.
    NJSVariant& AssignWideString(const char16_t* text, int32_t length = -1);
    void AttachBstr(Bstr text);

    // Shares the source's owner, and with it an owned string. A failure leaves the value as it was.
    HRESULT Assign(const NJSVariant& source);
    // Copies into a value that is empty. A string is shared when this value already has its owner, else copied.
    HRESULT CopyValue(const VARIANT& source);
    // A source that cannot be copied leaves the value empty.
    NJSVariant& AssignVariant(const VARIANT& source);
    // Takes over what the source holds and leaves it empty. A failure changes neither.
    HRESULT AttachVariant(VARIANT& source);
    // Converts the source, or this value when there is none. A failure leaves the value as it was.
    HRESULT ChangeType(VARTYPE kind, const VARIANT* source = nullptr);
    // Moves the value into `out`, which gets a string or a record block as a copy of its own. Any other payload that
    // the owner keeps alive lasts only as long as this value or a copy of it.
    HRESULT DetachToVariant(VARIANT* out);

    // Whether the payload is NUL-terminated wide text, or null.
    bool HoldsText() const {
        return vt == VT_BSTR || vt == VT_LPWSTR || vt == kKindBorrowedText || vt == kKindOwnedText;
    }
    // The text, converting the value in place where it is none; null when it does not convert.
    const char16_t* AsString();

    void SetOwner(void* resource, void (*deleter)(void*)) { owner_.reset(resource, deleter); }
    void ResetOwner() { owner_.reset(); }
    void* OwnedResource() const { return owner_.get(); }

private:
    void Discard() {
        if (!kScalarKinds.Contains(vt)) Clear();
    }
    VARIANT& Become(VARTYPE kind) {
        Discard();
        vt = kind;
        llVal = 0;
        return *this;
    }

    std::shared_ptr<void> owner_;
};
static_assert(sizeof(NJSVariant) == 40);

// Empty and null both stand for an argument that the script left out.
inline bool IsLeftOut(const VARIANT& value) {
    return value.vt <= VT_NULL;
}

// These convert the value in place; one that does not convert is false or 0.
bool VariantToBool(NJSVariant& value);
int32_t VariantToInt32(NJSVariant& value);

// The arguments of a method call, built by the host.
struct JSApiArguments {
    uint64_t count = 0;
    NJSVariant* items = nullptr;

    uint64_t Count() const { return count; }
    std::span<NJSVariant> Items() const { return {items, count}; }
    bool Supplied(size_t position) const { return position < count && !IsLeftOut(items[position]); }
};
static_assert(sizeof(JSApiArguments) == 16);

// What the application gets for an optional VARIANT that the script left out, in both object models.
inline constexpr VARIANT MissingArgumentValue = IntegerVariant(static_cast<uint32_t>(DISP_E_PARAMNOTFOUND), VT_ERROR);
