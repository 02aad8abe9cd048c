// What the tables and the bodies of the web shape, the data source and the data range have in common.
#pragma once

#include "extended/gated_binding.h"
#include "extended/loose_values.h"
#include "platform/web_extension.h"
#include "runtime/qt_text.h"

namespace web {

// Rows. These classes register flags, but neither results nor the names of parameters.

inline constexpr auto VariantArray = table::Variant.RegisteredAs(VT_ARRAY | VT_VARIANT);

template <class T>
consteval auto Required(engine::Type<T> type) {
    return table::In(nullptr, type);
}

// Registered as required, but the member does without it.
template <class T>
consteval auto Dispensable(engine::Type<T> type) {
    return table::Optional(nullptr, type).OptionalWord(0);
}

consteval table::Row Getter(int index, const char16_t* name, uint32_t flags, table::Body body) {
    return table::ReadOnly(index, name, body).Flags(flags).Described();
}

template <class T>
consteval table::Row Property(int index, const char16_t* name, uint32_t flags, table::Body body, engine::Type<T> type) {
    return table::ReadWrite(index, name, body, table::Value(nullptr, type)).Flags(flags);
}

// The engine counts the arguments, but leaves their conversion to the body.
consteval table::Row Action(int index, const char16_t* name, uint32_t flags, table::Body body, const auto&... items) {
    table::Row row = table::Method(index, name, body, items...).Flags(flags).Described();
    row.member.checkedCount = 0;
    return row;
}

// Bodies

// An argument that becomes whatever the entry takes. One that does not convert is null, 0 or false.
class LooseArgument {
public:
    LooseArgument(const MemberCall& call, size_t position) : value_(call.arguments.items[position]) {}

    operator BSTR() const { return AsBstr(value_); }
    operator QString() const { return ToQString(value_.AsString()); }
    operator int32_t() const { return VariantToInt32(value_); }
    operator bool() const { return VariantToBool(value_); }

private:
    NJSVariant& value_;
};

// Calls the entry with the first `Count` arguments of the script, then with `further`.
template <size_t Count>
auto Forward(auto entry, auto* object, const MemberCall& call, auto... further) {
    return [&]<size_t... Positions>(std::index_sequence<Positions...>) {
        return entry(object, LooseArgument(call, Positions)..., further...);
    }
    (std::make_index_sequence<Count>{});
}

// Passes the first argument on if it is a string, and otherwise does nothing.
void ForwardIfString(auto entry, auto* object, const MemberCall& call) {
    if (const NJSVariant& text = call.arguments.items[0]; text.vt == VT_BSTR) entry(object, text.bstrVal);
}

template <class Pairs>
void ForEachPair(Pairs* pairs, const auto& visit) {
    if (!pairs || Pairs::IsEmpty(pairs) != 0) return;
    do {
        const QString key = ToQString(Pairs::Key(pairs));
        visit(key, ToQString(Pairs::Value(pairs)));
    } while (Succeeded(Pairs::Next(pairs)));
}

}  // namespace web
