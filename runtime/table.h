// The language of the member tables. One row drives both a member's registration and its calls.
//
//     constexpr Row kXmlMap[] = {
//         ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
//         ReadWrite(1, u"Name", Entry{8, 9}, Text),
//         Method(2, u"Import", Entry{10}, In(u"Url", Text), Optional(u"Overwrite"), Returns(Int32)),
//     };
//     DEFINE_BINDING(NjShtXmlMap, kXmlMap);
//
// The items of a method stand in the order of the entry's parameters. The types are in engine/types.h, and what else
// a row can say (flags, conditions) is in engine/row.h.
#pragma once

#include "runtime/engine/packing.h"

namespace table {

using engine::Layout;
using engine::NullObject;
using engine::Row;

// Entry{7}, or Entry{get, put}. A direction may be None, and a function in place of a number is a hand-written body.
using Entry = engine::Route;
using Body = engine::Route;
inline constexpr engine::Target None;
// A member that is registered and does nothing.
inline constexpr Entry NotServed;

// Items

template <class T = VARIANT>
consteval auto In(const char16_t* name, engine::Type<T> type = Variant) {
    return engine::InputItem<engine::RequiredPlace<T>>{engine::InputOf(name, type, false)};
}

// Left out, a VARIANT is the missing value, a text is empty, an object is null and a number is 0.
template <class T = VARIANT>
consteval auto Optional(const char16_t* name, engine::Type<T> type = Variant) {
    return engine::InputItem<engine::OptionalPlace<T>>{engine::InputOf(name, type, true)};
}

template <class T>
requires(!std::is_pointer_v<T>) consteval auto Optional(const char16_t* name, engine::Type<T> type, int32_t fallback) {
    using Place = std::conditional_t<std::same_as<T, VARIANT>, engine::VariantOrIntegerPlace, engine::OptionalPlace<T>>;
    return engine::InputItem<Place>{engine::InputOf(name, type, true, fallback)};
}

consteval auto Optional(const char16_t* name, engine::Type<VARIANT_BOOL> type, std::same_as<bool> auto fallback) {
    return Optional(name, type, int32_t{ToVariantBool(fallback)});
}

// Runs of parameters named "Arg1" to "Arg30": Args<1, 2>(Double), OptionalArgs<3, 30>().
template <size_t First, size_t Last = First, class T = VARIANT>
consteval auto Args(engine::Type<T> type = Variant) {
    return engine::NumberedItems<engine::RequiredPlace<T>, First, Last>{engine::InputOf(nullptr, type, false)};
}

template <size_t First, size_t Last = First>
consteval auto OptionalArgs() {
    return engine::NumberedItems<engine::OptionalPlace<VARIANT>, First, Last>{engine::InputOf(nullptr, Variant, true)};
}

// A locale id, which scripts do not see; the entry gets 0.
inline constexpr engine::LocaleItem Locale;

// A method with out values answers them all in one JSON value, its own result among them as "RHS".
template <class T>
consteval auto Out(const char16_t* name, engine::Type<T> type) {
    return engine::OutItem<T>{name, type};
}

template <class T>
consteval auto Returns(engine::Type<T> type) {
    return engine::ResultItem<T>{type};
}

// The value of a get-or-put member, or of a read-write property that does not call it "RHS".
template <class T = VARIANT>
consteval auto Value(const char16_t* name, engine::Type<T> type = Variant) {
    return engine::ValueItem<T>{name, type};
}

// Rows. A property's last argument may be Locale, which its entries then take first.

consteval Row ReadOnly(int index, const char16_t* name, Entry entry) {
    return engine::ReadingRow(index, name, MemberKind::ReadOnly, entry);
}

template <class T>
consteval Row ReadOnly(int index, const char16_t* name, Entry entry, engine::Type<T> type, const auto&... leading) {
    return engine::ReadingRow(index, name, MemberKind::ReadOnly, entry, leading..., Returns(type));
}

template <class T>
consteval Row ReadWrite(int index, const char16_t* name, Entry entry, engine::ValueItem<T> value,
                        std::same_as<engine::LocaleItem> auto... locale) {
    return engine::TwoWayRow(index, name, MemberKind::ReadWrite, entry, locale..., value);
}

template <class T>
consteval Row ReadWrite(int index, const char16_t* name, Entry entry, engine::Type<T> type,
                        std::same_as<engine::LocaleItem> auto... locale) {
    return ReadWrite(index, name, entry, Value(u"RHS", type), locale...);
}

consteval Row Method(int index, const char16_t* name, Entry entry, const auto&... items) {
    return engine::ReadingRow(index, name, MemberKind::Method, entry, items...);
}

// A property with parameters, which scripts call as a method: with its Value as the last argument it writes, without
// it it reads. It registers no result.
consteval Row GetOrPut(int index, const char16_t* name, Entry entry, const auto&... items) {
    return engine::TwoWayRow(index, name, MemberKind::Method, entry, items...);
}

// Tables

inline constexpr std::array<Row, 0> kNoMembers{};

// A table that begins with the rows of another: Join(kSharedRows, {ReadOnly(27, ...), ...}).
template <size_t N>
consteval auto Join(const auto& leading, const Row (&own)[N]) {
    std::array<Row, sizeof leading / sizeof(Row) + N> rows{};
    std::ranges::copy(own, std::ranges::copy(leading, rows.begin()).out);
    return rows;
}

}  // namespace table

// Defines a class's four statics from its rows. Options may follow: `.layout = Layout::Free, .nullObject = ...`.
#define DEFINE_BINDING(Class, rows, ...) \
    DEFINE_BINDING_STATICS(Class)        \
    constinit const engine::Binding binding_of::Class = engine::Pack<rows>({__VA_ARGS__}, false)

// The base's members are registered first, and it gets every index that the rows do not serve.
#define DEFINE_DERIVED_BINDING(Class, Base, rows, ...)  \
    DEFINE_BINDING_STATICS(Class)                       \
    constinit const engine::Binding binding_of::Class = \
        engine::Pack<rows>({.base = &binding_of::Base, __VA_ARGS__}, true)
