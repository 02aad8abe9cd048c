// Values cross between the tests' encoder and the library's as bytes, as they do on the channel.
#pragma once

#include <gmock/gmock.h>

#include "examples/ide_peer/connection.h"
#include "ide/channel/wire_format.h"

namespace peer {

inline void PrintTo(const Message& message, std::ostream* stream) {
    *stream << "id " << message.id;
    for (const Value& item : message.items) *stream << ", " << item;
}

inline const Message kRefused{kReply, {}};
inline const Message kRefusedDescription{kDescription, {}};
// What a get or a call answers that fails without a text, or that nobody serves.
inline const Message kNothing{kReply, {List({Value(), Pointer(0), Value()})}};

inline Value Nested(int depth) {
    return depth == 0 ? Int32(1) : List({Nested(depth - 1)});
}

inline NJdeIpcMessage ToLibrary(const Message& message) {
    const std::string bytes = Encode(message);
    NJdeIpcMessage parsed;
    EXPECT_TRUE(ParseMessage(std::as_bytes(std::span(bytes)), parsed));
    return parsed;
}

inline NJdeIpcVar ToLibrary(const Value& value) {
    return ToLibrary(Message{kRequest, {value}}).items.At(0);
}

inline Message FromLibrary(const NJdeIpcMessage& message) {
    std::string bytes(1 << 16, '\0');
    EXPECT_TRUE(SerializeMessage(message, std::as_writable_bytes(std::span(bytes))));
    return Decode(bytes);
}

inline Value FromLibrary(NJdeIpcVar value) {
    NJdeIpcMessage message;
    message.items.Append(std::move(value));
    return FromLibrary(message).items.at(0);
}

}  // namespace peer
