/*
 * Turns messages into the channel's bytes and back. A message is an id and then a run, which is a
 * count and that many records of tag, length and payload. The payload of a list is a run again, so
 * EncodeRun and DecodeRun call themselves for nested lists. Decoding eats a view from the front
 * through Take, which does the bounds check for words and payloads alike.
 */
#include "examples/ide_peer/message.h"

#include <bit>
#include <ostream>
#include <stdexcept>

namespace peer {
namespace {

constexpr uint32_t kRecordHeaderSize = 8;

// A count and that many records: the rest of a message, and the payload of a list.
std::string EncodeRun(const std::vector<Value>& values) {
    std::string bytes = BytesOf(static_cast<uint32_t>(values.size()));
    for (const Value& value : values) {
        const std::string payload = value.tag == kList ? EncodeRun(value.elements) : value.payload;
        // The length counts its own header: an Int32 has 4 bytes of payload and a length of 12. An
        // empty list also gets 12, as its payload is the 4-byte count.
        bytes += BytesOf(value.tag) + BytesOf(static_cast<uint32_t>(kRecordHeaderSize + payload.size())) + payload;
    }
    return bytes;
}

// Moves the caller's view past the bytes it returns. They still point into the original buffer.
std::string_view Take(std::string_view& bytes, size_t size) {
    if (size > bytes.size()) throw std::runtime_error("a message ends too soon");
    const std::string_view taken = bytes.substr(0, size);
    bytes.remove_prefix(size);
    return taken;
}

uint32_t TakeWord(std::string_view& bytes) {
    uint32_t word = 0;
    Take(bytes, sizeof word).copy(reinterpret_cast<char*>(&word), sizeof word);
    return word;
}

std::vector<Value> DecodeRun(std::string_view bytes) {
    std::vector<Value> values;
    for (uint32_t count = TakeWord(bytes); count > 0; --count) {
        const uint32_t tag = TakeWord(bytes);
        const uint32_t length = TakeWord(bytes);
        // A length below 8 wraps around, 4 becoming 4294967292, and Take then throws for any
        // buffer smaller than that.
        const std::string_view payload = Take(bytes, length - kRecordHeaderSize);
        // A decoded list keeps no payload, just like one made by List, so the two can compare
        // equal.
        values.push_back(tag == kList ? List(DecodeRun(payload)) : Value{tag, std::string(payload)});
    }
    return values;
}

}  // namespace

uint64_t Value::Bits() const {
    uint64_t bits = 0;
    // Copies at most eight bytes and leaves the rest zero. Int32(-1) therefore gives 4294967295,
    // which becomes -1 again when cast to int32_t.
    payload.copy(reinterpret_cast<char*>(&bits), sizeof bits);
    return bits;
}

std::u16string Value::Text() const {
    std::u16string text(payload.size() / sizeof(char16_t), u'\0');
    payload.copy(reinterpret_cast<char*>(text.data()), text.size() * sizeof(char16_t));
    return text;
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    switch (value.tag) {
        case kEmpty:
            return stream << "empty";
        case kInt32:
            return stream << static_cast<int32_t>(value.Bits());
        case kDouble:
        case kDate:
            return stream << (value.tag == kDate ? "date " : "") << std::bit_cast<double>(value.Bits());
        case kText:
            stream << '"';
            // Each UTF-16 unit outside ASCII prints as one question mark, so a surrogate pair
            // prints as two.
            for (const char16_t unit : value.Text()) stream << (unit < 0x80 ? static_cast<char>(unit) : '?');
            return stream << '"';
        case kList:
            for (const Value& element : value.elements) stream << (&element == &value[0] ? "[" : ", ") << element;
            return stream << ']';
        default:
            return stream << "tag " << value.tag << ": " << value.Bits();
    }
}

std::string Encode(const Message& message) {
    return BytesOf(message.id) + EncodeRun(message.items);
}

Message Decode(std::string_view bytes) {
    const uint32_t id = TakeWord(bytes);
    return {id, DecodeRun(bytes)};
}

}  // namespace peer
