// What the tables and the bodies of the development-environment classes have in common.
#pragma once

#include "extended/gated_binding.h"
#include "extended/ideobjects/ide_status.h"
#include "extended/loose_values.h"
#include "platform/script_projects.h"
#include "runtime/qt_text.h"

namespace ide_objects {

// Rows

template <class Class>
inline constexpr auto IdeObject = table::Object<Class>.StoredAsUnknown();

// The same result, but announced as a VARIANT of that class.
template <class Class>
inline constexpr auto IdeVariant = IdeObject<Class>.RegisteredAs(VT_VARIANT, kTypeId<Class>);

// Unlike the object models, these classes register the result of a read-write property.
template <class T>
consteval table::Row Property(int index, const char16_t* name, table::Entry entry, const char16_t* valueName,
                              engine::Type<T> type) {
    return table::ReadWrite(index, name, entry, table::Value(valueName, type)).RegisteringResult();
}

// For a row that leaves the whole call to the engine.
template <class Owner, size_t Entry, class Signature>
consteval int NumberOf(InterfaceSlot<Owner, Entry, Signature> /*slot*/) {
    return Entry;
}

// Bodies

// Calls an entry of the member's object; the entries of a view go to the window's second interface.
template <class Owner, size_t Entry, class Signature>
auto Ask(const MemberCall& call, InterfaceSlot<Owner, Entry, Signature> slot, auto&&... arguments) {
    if constexpr (std::same_as<Owner, IJdeView>) {
        return slot(IJdeView::Of(call.object), arguments...);
    } else {
        return slot(call.Self<Owner>(), arguments...);
    }
}

inline HRESULT ReturnBorrowed(const MemberCall& call, IUnknown* object, HRESULT whenNull = E_FAIL) {
    return object ? call.ReturnObject(ComPtr<IUnknown>::Share(object)) : whenNull;
}

inline HRESULT ReturnNumber(const MemberCall& call, int32_t number) {
    call.result->SetInt32(number);
    return S_OK;
}

inline HRESULT ReturnBool(const MemberCall& call, VARIANT_BOOL value) {
    call.result->SetBool(value);
    return S_OK;
}

inline HRESULT ReturnText(const MemberCall& call, const QString& text) {
    call.result->SetString(WideView(text));
    return S_OK;
}

template <auto Entry>
HRESULT GetObject(const MemberCall& call) {
    return ReturnBorrowed(call, Ask(call, Entry));
}

template <auto Entry>
HRESULT GetNumber(const MemberCall& call) {
    return ReturnNumber(call, Ask(call, Entry));
}

template <auto Entry>
HRESULT GetText(const MemberCall& call) {
    call.result->AssignWideString(Ask(call, Entry));
    return S_OK;
}

// The same object as another class.
inline HRESULT GetSelf(const MemberCall& call) {
    return ReturnBorrowed(call, call.Self());
}

inline IJdeService* EnvironmentOf(const MemberCall& call) {
    INApplicationCore* application = Ask(call, IJdeObject::Application);
    return application ? INApplicationCore::ScriptEnvironment(application, 0) : nullptr;
}

inline HRESULT GetEnvironment(const MemberCall& call) {
    return ReturnBorrowed(call, EnvironmentOf(call));
}

// The item that the first argument numbers from 1. A number beyond the count gives the last one; callers rely on it.
template <class Collection>
auto* ItemOrLast(const MemberCall& call) {
    const int32_t number = call.Argument<int32_t>(0);
    return Ask(call, Collection::At, ZeroBased(number > 0 ? std::min(number, Ask(call, Collection::Count)) : number));
}

// A status without a code of its own is no failure.
constexpr HRESULT StatusOf(JdeFileStatus status) {
    if (status == JdeFileStatus::NotFound) return kIdeFileNotFound;
    return status == JdeFileStatus::NotUsable ? kIdeFileNotUsable : S_OK;
}

}  // namespace ide_objects
