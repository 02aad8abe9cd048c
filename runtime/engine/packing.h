// Checks a table and packs its rows into the arrays of a Binding, at compile time.
#pragma once

#include "runtime/engine/frame.h"
#include "runtime/engine/row.h"

namespace engine {

// Pack checks the rows' indexes and entries only under Regular. Under Free a gap is allowed and
// leaves a default Member, which serves neither direction.
enum class Layout {
    Regular,  // as in the object models: the indexes count up without a gap, and no entry serves two members
    Free      // the rows stand in the order of registration, with any indexes
};

struct BindingOptions {
    const Binding* base = nullptr;
    Layout layout = Layout::Regular;
    NullObject nullObject = NullObject::Refuse;
};

// Looks for the first neighbours whose indexes do not differ by exactly one. Indexes 4, 5, 7 fail
// at the pair 5 and 7, and a repeated or falling index fails as well; an empty table or a single
// row passes.
consteval bool IndexesCountUp(std::span<const Row> rows) {
    const auto skips = [](const Row& before, const Row& after) { return after.index != before.index + 1; };
    return std::ranges::adjacent_find(rows, skips) == rows.end();
}

// Both directions of a row count, so a row that names one entry for reading and writing fails too.
// kNoEntry is passed over because bodies and unserved directions share it. An entry of 1024 or
// more would index past the array, which stops the compilation.
consteval bool EntriesAreDistinct(std::span<const Row> rows) {
    std::array<bool, 1024> isTaken{};
    for (const Row& row : rows) {
        for (const uint16_t entry : row.member.entries) {
            if (entry != kNoEntry && std::exchange(isTaken[entry], true)) return false;
        }
    }
    return true;
}

// The locale is not counted: it takes a place in the call but has no Parameter.
constexpr size_t ParameterCount(const Row& row) {
    return size_t{row.member.inputCount} + row.member.outCount;
}

// Here members is the width of the index range, not the number of rows, so it includes the gaps of
// a Free table.
struct TableSize {
    uint32_t firstIndex = 0;
    size_t members = 0;
    size_t parameters = 0;
    size_t links = 0;
};

// Rows with the indexes 3, 7 and 5 give firstIndex 3 and 7 - 3 + 1 = 5 members, of which those for
// 4 and 6 stay default. The early return keeps rows[0] from being read in an empty table.
consteval TableSize Measure(std::span<const Row> rows) {
    if (rows.empty()) return {};
    uint32_t first = rows[0].index;
    uint32_t last = first;
    size_t parameters = 0;
    size_t links = 0;
    for (const Row& row : rows) {
        first = std::min<uint32_t>(first, row.index);
        last = std::max<uint32_t>(last, row.index);
        parameters += ParameterCount(row);
        links += row.linkCount;
    }
    // Each parameter brings at least its name as a link, so this limit keeps firstParameter in
    // range too.
    if (links > UINT16_MAX) throw "Member::firstLink is too narrow";
    return {first, last - first + 1, parameters, links};
}

// Classes that are defined from the same rows share these arrays.
template <const auto& Rows>
struct Packed {
    static constexpr TableSize kSize = Measure(Rows);

    // Copies only the filled part of each row's fixed-size array. The rows must be walked in the
    // same order here, in kLinks and in kMembers, because kMembers works out the offsets by
    // counting again.
    static constexpr auto kParameters = [] {
        std::array<Parameter, kSize.parameters> parameters{};
        size_t next = 0;
        for (const Row& row : Rows) {
            for (size_t i = 0; i < ParameterCount(row); ++i) parameters[next++] = row.parameters[i];
        }
        return parameters;
    }();

    // Link numbers count from the row's own first link, so they survive the packing unchanged. If
    // the first row has 3 links, number 1 of the second row is found at 3 + 1 = 4.
    static constexpr auto kLinks = [] {
        std::array<Link, kSize.links> links{};
        size_t next = 0;
        for (const Row& row : Rows) {
            for (size_t i = 0; i < row.linkCount; ++i) links[next++] = row.links[i];
        }
        return links;
    }();

    // A member's position comes from its index, but its offsets follow the order of the rows, so
    // the two may run differently in a Free table.
    static constexpr auto kMembers = [] {
        std::array<Member, kSize.members> members{};
        uint16_t nextParameter = 0;
        uint16_t nextLink = 0;
        for (const Row& row : Rows) {
            Member& member = members[row.index - kSize.firstIndex];
            // MakeRow gives every row a name link, so a slot that already has one was filled by an
            // earlier row.
            if (member.name != kNoLink) throw "two rows have one index";
            // The whole member is copied first, as this would overwrite the two offsets set below.
            member = row.member;
            member.firstParameter = nextParameter;
            member.firstLink = nextLink;
            nextParameter += ParameterCount(row);
            nextLink += row.linkCount;
        }
        return members;
    }();

    // Holds full indexes, not positions in kMembers, and has no element for a gap, so registration
    // never meets an empty slot.
    static constexpr auto kOrder = [] {
        std::array<uint16_t, std::size(Rows)> order{};
        std::ranges::transform(Rows, order.begin(), &Row::index);
        return order;
    }();
};

template <const auto& Rows>
consteval Binding Pack(BindingOptions options, bool isDerived) {
    using Table = Packed<Rows>;
    // A class without a base must start at index 0, while a derived one may start higher and leave
    // the lower indexes to its base. A throw reached in a consteval function is a compile error,
    // so a bad table never gets into the library.
    if (options.layout == Layout::Regular) {
        if (!IndexesCountUp(Rows) || (!isDerived && Table::kSize.firstIndex != 0)) throw "the indexes skip";
        if (!EntriesAreDistinct(Rows)) throw "an entry serves two members";
    }
    // The Binding only refers to the static arrays of Packed and to options.base, so that base
    // must live as long as the Binding does.
    return {Table::kMembers,         Table::kParameters.data(), Table::kLinks.data(), Table::kOrder,
            Table::kSize.firstIndex, options.nullObject,        options.base};
}

}  // namespace engine

// Needs a Binding named binding_of::Class. A get passes no arguments, and a set passes its value
// as the single argument with null result pointers, so a handler for writing must not touch the
// result. Another Frame replaces only the three calls; registration stays with engine::Register.
#define DEFINE_BINDING_STATICS(Class) DEFINE_BINDING_STATICS_OVER(engine, Class)

// Frame is the scope whose Get, Set and Execute carry out the calls.
#define DEFINE_BINDING_STATICS_OVER(Frame, Class)                                                                 \
    void Class::GetProperties(void*, const JSContextEnv& context, JSApiGetOperation& get, JSApiSetOperation& set, \
                              JSApiExecuteOperation& execute, IJSPropertyList* list) {                            \
        get = &GetInMainThread;                                                                                   \
        set = &SetInMainThread;                                                                                   \
        execute = &ExecuteInMainThread;                                                                           \
        if (list) engine::Register(binding_of::Class, context, *list);                                            \
    }                                                                                                             \
    HRESULT Class::GetInMainThread(bool flag, const JSContextEnv& context, int index, void* object,               \
                                   NJSVariant& result, JSApiObject* resultType, NJSVariant& error) {              \
        MemberCall call{flag, context, object, {}, &result, resultType, error};                                   \
        return Frame::Get(call, binding_of::Class, index);                                                        \
    }                                                                                                             \
    HRESULT Class::SetInMainThread(const JSContextEnv& context, int index, void* object, NJSVariant& value,       \
                                   NJSVariant& error) {                                                           \
        MemberCall call{false, context, object, {1, &value}, nullptr, nullptr, error};                            \
        return Frame::Set(call, binding_of::Class, index);                                                        \
    }                                                                                                             \
    HRESULT Class::ExecuteInMainThread(bool flag, const JSContextEnv& context, int index, void* object,           \
                                       JSApiArguments& arguments, NJSVariant& result, JSApiObject* resultType,    \
                                       NJSVariant& error) {                                                       \
        MemberCall call{flag, context, object, arguments, &result, resultType, error};                            \
        return Frame::Execute(call, binding_of::Class, index);                                                    \
    }
