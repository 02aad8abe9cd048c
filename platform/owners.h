// Owners of references, strings, VARIANTs and arrays: the only places that release or free them.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "platform/com.h"

// One reference to a COM object.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    ComPtr(const ComPtr& other) : ComPtr(Share(other.object_)) {}
    ComPtr(ComPtr&& other) noexcept : object_(other.Detach()) {}
    template <std::derived_from<T> Derived>
    ComPtr(ComPtr<Derived> other) : object_(other.Detach()) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~ComPtr() { Reset(); }

    // Takes over the caller's reference.
    static ComPtr Adopt(T* object) {
        ComPtr owner;
        owner.object_ = object;
        return owner;
    }
    // Takes a reference of its own.
    static ComPtr Share(T* object) {
        if (object) object->AddRef();
        return Adopt(object);
    }

    T* Get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    // The address for an entry to write a new reference to.
    T** Receive() {
        Reset();
        return &object_;
    }
    [[nodiscard]] T* Detach() { return std::exchange(object_, nullptr); }
    void Reset() {
        if (T* object = Detach()) object->Release();
    }

private:
    T* object_ = nullptr;
};

// Null for a null object or a refused query.
template <class T>
ComPtr<T> Query(IUnknown* object, const IID& iid = T::kIid) {
    void* answer = nullptr;
    if (!object || Failed(object->QueryInterface(iid, &answer))) return nullptr;
    return ComPtr<T>::Adopt(static_cast<T*>(answer));
}

class Bstr {
public:
    Bstr() = default;
    // Null when the copy cannot be allocated.
    explicit Bstr(std::u16string_view text)
        : text_(SysAllocStringLen(text.data(), static_cast<uint32_t>(text.size()))) {}
    Bstr(Bstr&& other) noexcept : text_(other.Detach()) {}
    Bstr& operator=(Bstr other) noexcept {
        std::swap(text_, other.text_);
        return *this;
    }
    ~Bstr() {
        if (text_) SysFreeString(text_);
    }

    static Bstr Adopt(BSTR text) {
        Bstr owner;
        owner.text_ = text;
        return owner;
    }

    BSTR Get() const { return text_; }
    std::u16string_view View() const { return BstrView(text_); }

    // The address for an entry to write a new string to.
    BSTR* Receive() {
        *this = Bstr();
        return &text_;
    }
    [[nodiscard]] BSTR Detach() { return std::exchange(text_, nullptr); }

private:
    BSTR text_ = nullptr;
};

struct SafeArrayDeleter {
    void operator()(SAFEARRAY* array) const { SafeArrayDestroy(array); }
};
using SafeArrayPtr = std::unique_ptr<SAFEARRAY, SafeArrayDeleter>;

namespace nwf {

// A VARIANT that starts empty and frees what it holds.
struct NComVariant : VARIANT {
    NComVariant() : VARIANT{} {}
    NComVariant(NComVariant&& other) noexcept : VARIANT(other.Detach()) {}
    NComVariant& operator=(NComVariant other) noexcept {
        std::swap<VARIANT>(*this, other);
        return *this;
    }
    ~NComVariant() {
        if (kScalarKinds.Contains(vt)) return;
        // The application may answer an array with the kind that VariantClear refuses.
        vt == VT_SAFEARRAY ? SafeArrayDestroy(parray) : VariantClear(this);
    }

    [[nodiscard]] VARIANT Detach() { return std::exchange<VARIANT>(*this, VARIANT{}); }
};
static_assert(sizeof(NComVariant) == sizeof(VARIANT));

}  // namespace nwf

struct ExceptionRecord : EXCEPINFO {
    ExceptionRecord() : EXCEPINFO{} {}
    ExceptionRecord(const ExceptionRecord&) = delete;
    ExceptionRecord& operator=(const ExceptionRecord&) = delete;
    ~ExceptionRecord() {
        for (BSTR text : {bstrSource, bstrDescription, bstrHelpFile}) SysFreeString(text);
    }
};
