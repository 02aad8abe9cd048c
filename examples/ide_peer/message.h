// The channel's messages as a development environment sees them. Written from the format alone: it shares no code with
// the library.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace peer {

enum Tag : uint32_t {
    kEmpty = 0,
    kBool = 1,
    kInt32 = 4,
    kInt64 = 6,
    kDouble = 9,
    kDate = 10,
    kText = 11,
    kList = 14,
    kBytes = 16,
    kObject = 17,
    kPointer = 18,
};

// The bytes of a number, least significant first.
template <class Number>
std::string BytesOf(Number number) {
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

// One record. A list has elements, and every other kind a payload.
struct Value {
    uint32_t tag = kEmpty;
    std::string payload = std::string(8, '\0');
    std::vector<Value> elements = {};

    uint64_t Bits() const;
    std::u16string Text() const;
    const Value& operator[](size_t position) const { return elements.at(position); }
    bool operator==(const Value&) const = default;
};

inline Value Int32(int32_t number) {
    return {kInt32, BytesOf(number)};
}
inline Value Double(double number) {
    return {kDouble, BytesOf(number)};
}
inline Value Date(double days) {
    return {kDate, BytesOf(days)};
}
inline Value Text(std::u16string_view text) {
    return {kText, {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)}};
}
inline Value Object(uint64_t handle) {
    return {kObject, BytesOf(handle)};
}
inline Value Pointer(uint64_t address) {
    return {kPointer, BytesOf(address)};
}
inline Value List(std::vector<Value> elements) {
    return {kList, {}, std::move(elements)};
}

// For people: [1, 2.5, "text", date 45000].
std::ostream& operator<<(std::ostream& stream, const Value& value);

enum MessageId : uint32_t { kHello = 0, kScan = 1, kRequest = 2, kReply = 3, kDescription = 4 };

struct Message {
    uint32_t id = kRequest;
    std::vector<Value> items;

    bool operator==(const Message&) const = default;
};

std::string Encode(const Message& message);
// Throws when the bytes end too soon.
Message Decode(std::string_view bytes);

}  // namespace peer
