// Items for the rows of the extension interfaces, which are more lenient with arguments than the object models are.
#pragma once

#include "extended/loose_values.h"
#include "runtime/table.h"

namespace engine {

// The text of a copy of the argument; null when it is left out or has no text.
struct AnyTextPlace {
    static constexpr Role kRole = Role::Input;
    using Declared = BSTR;

    AnyTextPlace(const MemberCall& call, size_t position) {
        if (call.ParameterAt(position).mayBeLeftOut && !call.arguments.Supplied(position)) return;
        copy = call.arguments.items[position];
        text = AsBstr(copy);
    }
    BSTR Pass() const { return text; }

    NJSVariant copy;
    BSTR text = nullptr;
};

// What a function makes of the argument list.
template <Wire T, T (&Read)(const JSApiArguments& arguments, size_t position)>
struct ComputedPlace {
    static constexpr Role kRole = Role::Input;
    using Declared = T;

    ComputedPlace(const MemberCall& call, size_t position) : value(Read(call.arguments, position)) {}
    T Pass() const { return value; }

    T value;
};

inline VARIANT_BOOL BoolOrTrue(const JSApiArguments& arguments, size_t position) {
    if (position >= arguments.count) return VARIANT_TRUE;
    NJSVariant& argument = arguments.items[position];
    return VariantToBool(argument) ? argument.boolVal : VARIANT_FALSE;
}

// An input that the frame hands to its place as it is, whatever its kind.
template <class Place>
consteval InputItem<Place> UncheckedInput(const char16_t* name, VARTYPE registeredKind, bool mayBeLeftOut) {
    NamedParameter input = InputOf(name, table::Variant.RegisteredAs(registeredKind), mayBeLeftOut);
    input.parameter.passedAsItIs = kScalarKinds | KindSet{VT_BSTR};
    return {input};
}

}  // namespace engine

namespace table {

// An array is passed as the VARIANT that holds it.
inline constexpr engine::Type<VARIANT> Array = Variant.RegisteredAs(VT_SAFEARRAY);

// Texts that are null when the argument does not convert, or is left out.
consteval auto InAnyText(const char16_t* name) {
    return engine::UncheckedInput<engine::AnyTextPlace>(name, VT_BSTR, false);
}
consteval auto OptionalAnyText(const char16_t* name) {
    return engine::UncheckedInput<engine::AnyTextPlace>(name, VT_BSTR, true);
}

// Booleans that are false when the argument does not convert. The optional one is true beyond the end of the list.
consteval auto InAnyBool(const char16_t* name) {
    return engine::UncheckedInput<engine::ComputedPlace<VARIANT_BOOL, engine::BoolOrTrue>>(name, VT_BOOL, false);
}
consteval auto OptionalAnyBool(const char16_t* name) {
    return engine::UncheckedInput<engine::ComputedPlace<VARIANT_BOOL, engine::BoolOrTrue>>(name, VT_BOOL, true);
}

// The host is told that the parameter is required, but a call without it is served.
consteval auto RegisteredAsRequired(auto optional) {
    return optional.OptionalWord(0);
}

// An object that is passed as the script holds it, with one more reference while the call lasts.
consteval auto InHeld(const char16_t* name, engine::Type<IUnknown*> type = AnyObject.RegisteredAs(VT_UNKNOWN)) {
    auto item = In(name, type.Unqueried());
    item.input.parameter.passedAsItIs = {};
    return item;
}

}  // namespace table
