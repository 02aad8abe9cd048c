// The code that calls an entry with its true signature. A thunk depends on nothing but the wire types of the entry's
// parameters, its "places", so a few hundred serve the whole library. The frame has checked the arguments before.
#pragma once

#include <array>
#include <utility>

#include "runtime/engine/member.h"

namespace engine {

// Gathers out values in a JSON value object.
class OutValues {
public:
    OutValues();
    void Add(const char16_t* key, const NJSVariant& value);
    void MoveTo(NJSVariant& result);

private:
    ComPtr<IUnknown> object_;
};

enum class Role { Input, Locale, Out, Result };

// A place has a role, the type `Declared` of the entry's parameter, a constructor from the call and the position of
// its Parameter, and `Pass` for the value.

template <Wire T>
struct RequiredPlace {
    static constexpr Role kRole = Role::Input;
    using Declared = T;

    RequiredPlace(const MemberCall& call, size_t position) : argument(call.arguments.items[position]) {}
    Passed<T> Pass() const { return PayloadOf<T>(argument); }

    const VARIANT& argument;
};

template <Wire T>
struct OptionalPlace {
    static constexpr Role kRole = Role::Input;
    using Declared = T;

    OptionalPlace(const MemberCall& call, size_t position)
        : value(call.arguments.Supplied(position) ? PayloadOf<T>(call.arguments.items[position])
                                                  : FallbackOf<T>(call.ParameterAt(position))) {}
    Passed<T> Pass() const { return value; }

    Passed<T> value;
};

// An optional VARIANT that is an integer when it is left out.
struct VariantOrIntegerPlace {
    static constexpr Role kRole = Role::Input;
    using Declared = VARIANT;

    VariantOrIntegerPlace(const MemberCall& call, size_t position)
        : value(call.arguments.Supplied(position) ? PayloadOf<VARIANT>(call.arguments.items[position])
                                                  : IntegerVariant(call.ParameterAt(position).fallback)) {}
    const VARIANT& Pass() const { return value; }

    VARIANT value;
};

struct LocalePlace {
    static constexpr Role kRole = Role::Locale;
    using Declared = LCID;

    LocalePlace(const MemberCall& /*call*/, size_t /*position*/) {}
    static LCID Pass() { return 0; }
};

template <Wire T>
using OwnerOf =
    std::conditional_t<std::same_as<T, BSTR>, Bstr,
                       std::conditional_t<std::same_as<T, IUnknown*>, ComPtr<IUnknown>,
                                          std::conditional_t<std::same_as<T, VARIANT>, nwf::NComVariant, T>>>;

// What the entry writes. It is freed unless it is handed on, also when the entry fails after writing it.
template <Wire T, Role R>
struct OutputPlace {
    static constexpr Role kRole = R;
    using Declared = T*;

    OutputPlace(const MemberCall& /*call*/, size_t /*position*/) {}
    T* Pass() {
        if constexpr (std::is_pointer_v<T>) {
            return value.Receive();
        } else {
            return &value;
        }
    }

    void MoveTo(NJSVariant& target, [[maybe_unused]] VARTYPE kind) {
        if constexpr (std::same_as<T, int32_t>) target.SetInt32(value);
        if constexpr (std::same_as<T, VARIANT_BOOL>) target.SetBool(value);
        if constexpr (std::same_as<T, float>) target.SetDouble(value);
        if constexpr (std::same_as<T, double>) target.SetDouble(value, kind);
        if constexpr (std::same_as<T, BSTR>) target.AttachBstr(std::move(value));
        if constexpr (std::same_as<T, IUnknown*>) target.SetObject(std::move(value), kind);
        if constexpr (std::same_as<T, VARIANT>) target.AttachVariant(value);
    }

    HRESULT Return(const MemberCall& call) {
        if constexpr (std::same_as<T, IUnknown*>) {
            return call.ReturnObject(std::move(value));
        } else if constexpr (std::same_as<T, VARIANT>) {
            return call.ReturnVariant(value);
        } else {
            MoveTo(*call.result, call.member->resultKind);
            return S_OK;
        }
    }

    OwnerOf<T> value{};
};

template <Wire T>
using OutPlace = OutputPlace<T, Role::Out>;
template <Wire T>
using ResultPlace = OutputPlace<T, Role::Result>;

template <Direction D, class... Places>
class Thunk {
public:
    static HRESULT Run(const MemberCall& call) { return Run(call, std::index_sequence_for<Places...>{}); }

private:
    template <Role R>
    static constexpr size_t kCount = (size_t{0} + ... + (Places::kRole == R));

    // The position of each place's Parameter: the inputs come first, then the out values.
    static constexpr auto kPositions = [] {
        size_t input = 0;
        size_t out = kCount<Role::Input>;
        std::array<size_t, sizeof...(Places)> positions{};
        size_t place = 0;
        for (const Role role : std::initializer_list<Role>{Places::kRole...}) {
            positions[place++] = role == Role::Input ? input++ : role == Role::Out ? out++ : 0;
        }
        return positions;
    }();

    template <size_t... I>
    [[gnu::always_inline]] static HRESULT Run(const MemberCall& call, std::index_sequence<I...> /*places*/) {
        return Call<kPositions[I]...>(call, Places(call, std::get<I>(kPositions))...);
    }

    template <size_t... Positions>
    [[gnu::always_inline]] static HRESULT Call(const MemberCall& call, Places&&... places) {
        const auto entry = EntryOf<HRESULT, typename Places::Declared...>(call.object, call.member->entries[D]);
        const HRESULT status = entry(call.object, places.Pass()...);
        if (Failed(status)) [[unlikely]] {
            return status;
        }

        if constexpr (kCount<Role::Out> != 0) {
            OutValues values;
            (AddOutValue(values, call, Positions, places), ...);
            values.MoveTo(*call.result);
        } else if constexpr (kCount<Role::Result> != 0) {
            if (const HRESULT stored = (ReturnIfResult(call, places) | ...); Failed(stored)) return stored;
        }
        return status != S_OK && call.member->keepsSuccessCode ? status : S_OK;
    }

    template <class Place>
    [[gnu::always_inline]] static HRESULT ReturnIfResult([[maybe_unused]] const MemberCall& call, Place& place) {
        if constexpr (Place::kRole == Role::Result) return place.Return(call);
        return S_OK;
    }

    template <class Place>
    static void AddOutValue(OutValues& values, const MemberCall& call, [[maybe_unused]] size_t position, Place& place) {
        if constexpr (Place::kRole == Role::Out || Place::kRole == Role::Result) {
            constexpr bool isResult = Place::kRole == Role::Result;
            NJSVariant value;
            place.MoveTo(value, isResult ? call.member->resultKind : call.ParameterAt(position).kind);
            values.Add(isResult ? kResultKey : call.LinkAt(call.ParameterAt(position).name).text, value);
        }
    }
};

}  // namespace engine
