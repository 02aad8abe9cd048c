// A row of a member table while it is being compiled, and the items that it is built from. None of this reaches the
// library: packing.h keeps only the Member, its Parameters and its Links.
#pragma once

#include <algorithm>

#include "runtime/engine/thunk.h"
#include "runtime/engine/types.h"

namespace engine {

// What serves one direction of a member: an entry of the interface, a hand-written body, or nothing.
struct Target {
    constexpr Target() = default;
    constexpr Target(int number) : entry(static_cast<uint16_t>(number)), isServed(true) {}
    constexpr Target(HRESULT (&function)(const MemberCall&)) : body(&function), isServed(true) {}

    uint16_t entry = kNoEntry;
    Handler body = nullptr;
    bool isServed = false;
};

struct Route {
    Target read = {};
    Target write = {};
};

// A parameter with the addresses that become its links.
struct NamedParameter {
    Parameter parameter;
    const char16_t* name;
    std::optional<const IID*> queriedFor = {};
};

struct Row {
    uint16_t index = 0;
    Member member;
    std::array<Parameter, kMaxParameters> parameters;
    std::array<Link, kMaxParameters + 8> links;
    uint8_t linkCount = 0;
    uint8_t placeCount = 0;

private:
    template <class Field>
    constexpr Row With(Field Member::*field, std::type_identity_t<Field> value) const {
        Row changed = *this;
        changed.member.*field = value;
        return changed;
    }

public:
    // What the host is told beside the member; it is the host's to interpret.
    consteval Row Flags(uint32_t flags) const {
        if (flags > UINT8_MAX) throw "Member::flags is too narrow";
        return With(&Member::flags, static_cast<uint8_t>(flags));
    }
    // The member is registered only for callers that meet the condition, but served to all.
    consteval Row When(Condition condition) const {
        Row changed = *this;
        changed.member.condition = changed.AddLink({.condition = condition});
        return changed;
    }
    // The member goes through AddProperty although it has nothing to describe, or through AddOrReplaceProperty.
    consteval Row Described() const { return With(&Member::registration, Registration::Described); }
    consteval Row Replacing() const { return With(&Member::registration, Registration::Replacing); }
    // A success code of the entry is answered as it is, not as S_OK.
    consteval Row KeepingSuccessCode() const { return With(&Member::keepsSuccessCode, true); }
    // The body gets the arguments as the script gave them, however many and of whatever kind.
    consteval Row RawArguments() const {
        if (member.entries[member.kind == MemberKind::Method ? kRead : kWrite] != kNoEntry) throw "only for a body";
        return With(&Member::requiredCount, 0).With(&Member::checkedCount, 0);
    }
    // A read-write property registers its type as its result too.
    consteval Row RegisteringResult() const { return With(&Member::declaredResult, parameters[0].declared); }
    // The host is told VT_EMPTY as the result, where it is otherwise told nothing.
    consteval Row RegisteringEmptyResult() const { return Described().With(&Member::tellsEmptyResult, true); }

    // The rest is for the items that build a row.

    constexpr LinkNumber AddLink(Link link) {
        links[linkCount] = link;
        return linkCount++;
    }

    // Inputs are kept before out values, whatever their order in the call.
    constexpr void AddInput(const NamedParameter& input) {
        const auto end = parameters.begin() + member.inputCount + member.outCount;
        std::copy_backward(end - member.outCount, end, end + 1);
        parameters[member.inputCount++] = Place(input);
        member.checkedCount = member.inputCount;
        if (!input.parameter.mayBeLeftOut && input.parameter.optionalWord == 0)
            member.requiredCount = member.inputCount;
    }
    constexpr void AddOutValue(const NamedParameter& out) {
        parameters[member.inputCount + member.outCount++] = Place(out);
    }
    constexpr void AddLocale() { member.localePlace = placeCount++; }

    template <Wire T>
    constexpr void SetResult(const Type<T>& type) {
        member.resultKind = static_cast<uint8_t>(type.kind);
        if (type.slot) member.resultSlot = AddLink({.slot = *type.slot});
        if (type.typeName) member.resultTypeName = AddLink({.text = *type.typeName});
        member.declaredResult = type.declared;
        if (type.declared.kind != VT_EMPTY) member.registration = Registration::Described;
    }

    constexpr void Serve(Direction direction, Target target, Handler thunk) {
        if (!target.isServed) return;
        member.entries[direction] = target.entry;
        member.handlers[direction] = AddLink({.handler = target.entry != kNoEntry ? thunk : target.body});
    }

private:
    constexpr Parameter Place(const NamedParameter& named) {
        Parameter parameter = named.parameter;
        parameter.place = placeCount++;
        parameter.name = AddLink({.text = named.name});
        if (named.queriedFor) parameter.queriedFor = AddLink({.interfaceId = *named.queriedFor});
        if (parameter.declared.kind != VT_EMPTY) member.registration = Registration::Described;
        return parameter;
    }
};

template <class... Places>
struct PlaceList {
    template <Direction D>
    static constexpr Handler kThunk = &Thunk<D, Places...>::Run;
};

template <class... Left, class... Right>
PlaceList<Left..., Right...> operator+(PlaceList<Left...>, PlaceList<Right...>);

template <class... Items>
using PlacesOf = decltype((PlaceList<>{} + ... + typename Items::Places{}));

template <Wire T>
constexpr NamedParameter InputOf(const char16_t* name, const Type<T>& type, bool mayBeLeftOut, int32_t fallback = 0) {
    if (type.lacksInterfaceId) throw "an object argument needs its class's id in interface_ids.h, or Unqueried()";
    KindSet ready;
    if constexpr (std::same_as<T, VARIANT>) {
        ready = kScalarKinds;
    } else if constexpr (std::same_as<T, int32_t>) {
        ready = KindSet{VT_I4, VT_INT};
    } else if constexpr (std::same_as<T, IUnknown*>) {
        ready = type.interfaceId ? KindSet{} : kObjectKinds;
    } else {
        ready = KindSet{type.kind};
    }
    const Parameter parameter{.passedAsItIs = mayBeLeftOut ? ready | KindSet{VT_EMPTY, VT_NULL} : ready,
                              .fallback = fallback,
                              .declared = type.declared,
                              .kind = static_cast<uint8_t>(type.kind),
                              .optionalWord = mayBeLeftOut,
                              .mayBeLeftOut = mayBeLeftOut};
    return {parameter, name, type.interfaceId};
}

// An item adds itself to a row and names the places that it takes in the call.

template <class Place>
struct InputItem {
    using Places = PlaceList<Place>;
    NamedParameter input;

    // The host is told this in place of 0 for required and 1 for optional.
    consteval InputItem OptionalWord(uint8_t word) const {
        InputItem changed = *this;
        changed.input.parameter.optionalWord = word;
        return changed;
    }
    constexpr void AddTo(Row& row) const { row.AddInput(input); }
};

inline constexpr const char16_t* kNumberedNames[] = {
    u"Arg1",  u"Arg2",  u"Arg3",  u"Arg4",  u"Arg5",  u"Arg6",  u"Arg7",  u"Arg8",  u"Arg9",  u"Arg10",
    u"Arg11", u"Arg12", u"Arg13", u"Arg14", u"Arg15", u"Arg16", u"Arg17", u"Arg18", u"Arg19", u"Arg20",
    u"Arg21", u"Arg22", u"Arg23", u"Arg24", u"Arg25", u"Arg26", u"Arg27", u"Arg28", u"Arg29", u"Arg30"};

template <class Place, size_t... I>
PlaceList<std::enable_if_t<I == I, Place>...> Repeat(std::index_sequence<I...>);

template <class Place, size_t First, size_t Last>
struct NumberedItems {
    using Places = decltype(Repeat<Place>(std::make_index_sequence<Last - First + 1>{}));
    NamedParameter input;

    constexpr void AddTo(Row& row) const {
        for (size_t number = First; number <= Last; ++number) {
            row.AddInput({input.parameter, kNumberedNames[number - 1], input.queriedFor});
        }
    }
};

struct LocaleItem {
    using Places = PlaceList<LocalePlace>;

    static constexpr void AddTo(Row& row) { row.AddLocale(); }
};

template <Wire T>
struct OutItem {
    using Places = PlaceList<OutPlace<T>>;
    const char16_t* name;
    Type<T> type;

    constexpr void AddTo(Row& row) const {
        row.AddOutValue({{.declared = type.declared, .kind = static_cast<uint8_t>(type.kind)}, name});
    }
};

template <Wire T>
struct ResultItem {
    using Places = PlaceList<ResultPlace<T>>;
    Type<T> type;

    constexpr void AddTo(Row& row) const { row.SetResult(type); }
};

// The value of a property: its last place is the result when it is read and an input when it is written.
template <Wire T>
struct ValueItem {
    using Places = PlaceList<>;
    using WhenRead = ResultItem<T>;
    using WhenWritten = InputItem<RequiredPlace<T>>;
    const char16_t* name;
    Type<T> type;

    constexpr void AddTo(Row& row) const {
        NamedParameter input = InputOf(name, type, false);
        // A get-or-put method is read by leaving its value out.
        input.parameter.optionalWord = row.member.kind == MemberKind::Method;
        row.AddInput(input);
        row.SetResult(type);
        row.member.declaredResult = {};
    }
};

template <class... Items>
constexpr Row MakeRow(int index, const char16_t* name, MemberKind kind, const Items&... items) {
    Row row{.index = static_cast<uint16_t>(index), .member = {}, .parameters = {}, .links = {}};
    row.member.name = row.AddLink({.text = name});
    row.member.kind = kind;
    (items.AddTo(row), ...);
    return row;
}

// A member with one direction.
template <class... Items>
constexpr Row ReadingRow(int index, const char16_t* name, MemberKind kind, Route route, const Items&... items) {
    if (route.write.isServed) throw "this member has one entry";
    Row row = MakeRow(index, name, kind, items...);
    row.Serve(kRead, route.read, PlacesOf<Items...>::template kThunk<kRead>);
    return row;
}

// A member with two directions, whose last item is its value.
template <class... Items>
constexpr Row TwoWayRow(int index, const char16_t* name, MemberKind kind, Route route, const Items&... items) {
    using Value = typename decltype((std::type_identity<Items>{}, ...))::type;
    Row row = MakeRow(index, name, kind, items...);
    row.Serve(kRead, route.read, PlacesOf<Items..., typename Value::WhenRead>::template kThunk<kRead>);
    row.Serve(kWrite, route.write, PlacesOf<Items..., typename Value::WhenWritten>::template kThunk<kWrite>);
    return row;
}

}  // namespace engine
