// The types that a row can give a parameter or a result.
#pragma once

#include <optional>

#include "runtime/engine/member.h"
#include "runtime/interface_ids.h"

namespace engine {

inline constexpr JSApiTypeResolver kEmptySlot = nullptr;

template <class Class>
inline constexpr JSApiTypeResolver kFixedSlot = &ResolveType<Class>;

// Only T decides the code of a call; the rest is data.
template <Wire T>
struct Type {
    VARTYPE kind;
    Declared declared{kind, 0};
    std::optional<const JSApiTypeResolver*> slot = {};
    std::optional<const IID*> interfaceId = {};
    bool lacksInterfaceId = false;
    std::optional<const char16_t*> typeName = {};

private:
    template <class Field>
    constexpr Type With(Field Type::*field, std::type_identity_t<Field> value) const {
        Type changed = *this;
        changed.*field = value;
        return changed;
    }

public:
    // The host is told another type than the entry has, or none.
    consteval Type RegisteredAs(VARTYPE other, JSApiTypeId typeId = 0) const {
        return With(&Type::declared, Declared{other, static_cast<uint16_t>(typeId)});
    }
    consteval Type Unregistered() const { return RegisteredAs(VT_EMPTY); }
    // The host is told a result's class by name.
    consteval Type Named(const char16_t* name) const { return With(&Type::typeName, name); }

    // An object argument is asked for this interface, or passed as the script holds it.
    consteval Type QueriedFor(const IID& id) const { return Unqueried().With(&Type::interfaceId, &id); }
    consteval Type Unqueried() const {
        return With(&Type::interfaceId, std::nullopt).With(&Type::lacksInterfaceId, false);
    }

    // An object result is VT_UNKNOWN, not VT_DISPATCH.
    consteval Type StoredAsUnknown() const { return With(&Type::kind, VT_UNKNOWN); }
    // An object result is typed by its class code although a class is declared, or is not typed at all.
    consteval Type TypedAtRunTime() const { return With(&Type::slot, std::nullopt); }
    consteval Type Untyped() const { return With(&Type::slot, &kEmptySlot); }
};

template <class Class>
consteval Type<int32_t> EnumerationType() {
    static_assert(kIdentity<Class>.role == ClassRole::Enumeration, "this class is no enumeration");
    return {VT_I4, {VT_I4, kTypeId<Class>}};
}

template <class Class>
consteval Type<IUnknown*> ObjectType() {
    static_assert(kIdentity<Class>.role != ClassRole::Enumeration, "this class is an enumeration");
    Type<IUnknown*> type{.kind = VT_DISPATCH,
                         .declared = {VT_UNKNOWN, kTypeId<Class>},
                         .interfaceId = &kInterfaceId<Class>,
                         .lacksInterfaceId = kInterfaceId<Class> == IID_NULL};
    if constexpr (kIdentity<Class>.role == ClassRole::ModelClass) {
        type.slot = &ResolverSlot(kTypeId<Class>);
    } else if constexpr (std::same_as<Class, NjShtRangeEx>) {
        type.slot = &RangeExResolverSlot;
    } else {
        type.slot = &kFixedSlot<Class>;
    }
    return type;
}

}  // namespace engine

namespace table {

inline constexpr engine::Type<int32_t> Int32{VT_I4};
// Registered as VT_INT, and otherwise like Int32.
inline constexpr engine::Type<int32_t> MachineInt{VT_I4, {VT_INT}};
inline constexpr engine::Type<VARIANT_BOOL> Bool{VT_BOOL};
inline constexpr engine::Type<float> Float{VT_R4};
inline constexpr engine::Type<double> Double{VT_R8};
inline constexpr engine::Type<double> Date{VT_DATE};
inline constexpr engine::Type<BSTR> Text{VT_BSTR};
inline constexpr engine::Type<VARIANT> Variant{VT_VARIANT};

template <class Class>
inline constexpr engine::Type<int32_t> Enum = engine::EnumerationType<Class>();

// As an argument it is asked for its class's interface; as a result it is typed through its class's slot.
template <class Class>
inline constexpr engine::Type<IUnknown*> Object = engine::ObjectType<Class>();

// As an argument it is passed as the script holds it; as a result it is typed at run time.
inline constexpr engine::Type<IUnknown*> AnyObject{VT_DISPATCH, {VT_UNKNOWN, kTypeId<NjCmnIDispatchObject>}};

}  // namespace table
