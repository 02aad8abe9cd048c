// A class's members in the packed form that the library holds, and one call of a member.
#pragma once

#include <concepts>

#include "runtime/type_registry.h"

struct MemberCall;

namespace engine {

// Carries out one direction of a member: a thunk that calls an entry, or a hand-written body.
using Handler = HRESULT (*)(const MemberCall& call);
using Condition = bool (*)(const JSContextEnv& context);

// A get and a method call read; a set and the put of a get-or-put member write.
enum Direction : uint8_t { kRead, kWrite };

inline constexpr size_t kMaxParameters = 32;
// Entry 0 is QueryInterface, which serves no member.
inline constexpr uint16_t kNoEntry = 0;
inline constexpr uint8_t kNoPlace = 0xFF;
// Beside out values, a method's own result is one more of them under this name.
inline constexpr char16_t kResultKey[] = u"RHS";

// A type as the host is told it. VT_EMPTY is not told at all.
struct Declared {
    VARTYPE kind = VT_EMPTY;
    uint16_t typeId = 0;
};

// The loader must write to every page that holds an address, and for tables of this size that would be most of the
// time it takes to load the library. So members and parameters hold no addresses: those lie together in an array of
// links, and are referred to by their number among the member's own.
union Link {
    const char16_t* text = nullptr;
    Handler handler;
    const JSApiTypeResolver* slot;
    const IID* interfaceId;
    Condition condition;
};

using LinkNumber = uint8_t;
inline constexpr LinkNumber kNoLink = 0xFF;

// An input or an out value.
struct Parameter {
    KindSet passedAsItIs = {};  // any other kind of argument needs a temporary
    int32_t fallback = 0;       // for a number or a boolean that is left out
    Declared declared;
    LinkNumber name = kNoLink;
    LinkNumber queriedFor = kNoLink;
    uint8_t kind = VT_EMPTY;   // what the entry takes
    uint8_t optionalWord = 0;  // what the host is told
    bool mayBeLeftOut = false;
    uint8_t place = kNoPlace;  // among the entry's parameters
};

enum class Registration : uint8_t { Simple, Described, Replacing };

struct Member {
    MemberKind kind = MemberKind::Method;
    uint16_t firstLink = 0;
    uint16_t firstParameter = 0;  // the inputs in the script's order, then the out values

    uint16_t entries[2] = {kNoEntry, kNoEntry};
    LinkNumber handlers[2] = {kNoLink, kNoLink};
    LinkNumber resultSlot = kNoLink;  // without one, an object is typed at run time
    uint8_t resultKind = VT_EMPTY;    // what the result is stored as; VT_EMPTY when the entry has no output
    uint8_t requiredCount = 0;
    uint8_t checkedCount = 0;
    uint8_t inputCount = 0;
    uint8_t outCount = 0;
    uint8_t localePlace = kNoPlace;
    bool keepsSuccessCode = false;

    Declared declaredResult;
    uint8_t flags = 0;
    Registration registration = Registration::Simple;
    bool tellsEmptyResult = false;
    LinkNumber name = kNoLink;
    LinkNumber resultTypeName = kNoLink;
    LinkNumber condition = kNoLink;

    constexpr bool Serves(Direction direction) const { return handlers[direction] != kNoLink; }
};

// What a call on a null object answers.
enum class NullObject : uint8_t {
    Refuse,        // "CoreObject is null." and kObjectRequired, for every index
    Fail,          // E_FAIL without a text, for every index
    LeaveToBodies  // bodies run and see the null; other indexes go on to the base
};

struct Binding {
    std::span<const Member> members;  // by index, from firstIndex on
    const Parameter* parameters;
    const Link* links;
    std::span<const uint16_t> registrationOrder;
    uint32_t firstIndex;
    NullObject nullObject;
    const Binding* base;

    const Link& LinkOf(const Member& member, LinkNumber number) const { return links[member.firstLink + number]; }
    std::span<const Parameter> ParametersOf(const Member& member) const {
        return {parameters + member.firstParameter, size_t{member.inputCount} + member.outCount};
    }
};

// The types in which values cross the application's interfaces. An object crosses as IUnknown*.
template <class T>
concept Wire = std::same_as<T, int32_t> || std::same_as<T, VARIANT_BOOL> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, BSTR> || std::same_as<T, IUnknown*> || std::same_as<T, VARIANT>;

// A VARIANT is large, so it is only copied into the call itself.
template <Wire T>
using Passed = std::conditional_t<std::same_as<T, VARIANT>, const VARIANT&, T>;

template <Wire T>
Passed<T> PayloadOf(const VARIANT& value) {
    if constexpr (std::same_as<T, int32_t>) return value.lVal;
    if constexpr (std::same_as<T, VARIANT_BOOL>) return value.boolVal;
    if constexpr (std::same_as<T, float>) return value.fltVal;
    if constexpr (std::same_as<T, double>) return value.dblVal;
    if constexpr (std::same_as<T, BSTR>) return value.bstrVal;
    if constexpr (std::same_as<T, IUnknown*>) return value.punkVal;
    if constexpr (std::same_as<T, VARIANT>) return value;
}

// A constant empty string with its length prefix.
BSTR EmptyBstr();

template <Wire T>
Passed<T> FallbackOf(const Parameter& parameter) {
    if constexpr (std::is_arithmetic_v<T>) return static_cast<T>(parameter.fallback);
    if constexpr (std::same_as<T, BSTR>) return EmptyBstr();
    if constexpr (std::same_as<T, IUnknown*>) return nullptr;
    if constexpr (std::same_as<T, VARIANT>) return MissingArgumentValue;
}

}  // namespace engine

// One get, set or method call. The value of a set is its one argument, and a set has no result.
struct MemberCall {
    bool flag;
    const JSContextEnv& context;
    void* object;
    JSApiArguments arguments;
    NJSVariant* result;
    JSApiObject* resultType;
    NJSVariant& error;
    const engine::Binding* binding = nullptr;
    const engine::Member* member = nullptr;

    const engine::Link& LinkAt(engine::LinkNumber number) const { return binding->LinkOf(*member, number); }
    const engine::Parameter& ParameterAt(size_t position) const { return binding->ParametersOf(*member)[position]; }

    template <class Interface = IUnknown>
    Interface* Self() const {
        return static_cast<Interface*>(object);
    }

    // The argument as its row declares it, or its default. Not for a row with RawArguments, where nothing has been
    // checked: its body reads `arguments` itself.
    template <engine::Wire T>
    engine::Passed<T> Argument(size_t position) const {
        const engine::Parameter& parameter = ParameterAt(position);
        if (parameter.mayBeLeftOut && !arguments.Supplied(position)) return engine::FallbackOf<T>(parameter);
        return engine::PayloadOf<T>(arguments.items[position]);
    }

    // These store the result and type it as the row declares.
    HRESULT ReturnObject(ComPtr<IUnknown> value) const {
        IUnknown* const stored = value.Get();
        result->SetObject(std::move(value), member->resultKind);
        if (stored) TypeResult(stored);
        return S_OK;
    }
    HRESULT ReturnVariant(nwf::NComVariant& value) const;

    // Puts the text into the error value and answers the status.
    HRESULT Refuse(std::u16string_view text, HRESULT status) const;
    HRESULT RefuseNullObject() const { return Refuse(u"CoreObject is null.", kObjectRequired); }

private:
    void TypeResult(IUnknown* value) const {
        if (member->resultSlot != engine::kNoLink) {
            Resolve(*LinkAt(member->resultSlot).slot, flag, resultType);
        } else {
            JSApiGetFunctionIDispatch(flag, value, resultType);
        }
    }
};
