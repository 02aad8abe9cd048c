/*
 * Turns messages into bytes and back, and moves them through shared memory. Reading first copies
 * the message out, using the lengths of the outer records, and then parses the copy recursively,
 * as lists hold records of their own. Writing measures the whole message before it touches the
 * area, then serializes depth first. The size calculation and the serializer must agree for every
 * type, since the serializer itself checks no bounds.
 */
#include "ide/channel/wire_format.h"

#include <QSharedMemory>
#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace {

// Integers are copied to and from memory as they are, without swapping bytes, and the serializer
// takes the low bytes of a 64-bit value from its front.
static_assert(std::endian::native == std::endian::little);

using Bytes = std::span<const std::byte>;

struct MessageHeader {
    JdeMessageId id;
    uint32_t count;
};

// The length counts this header too, so 8 is the smallest valid one and an Int32 record has 12.
struct RecordHeader {
    JdeVarType type;
    uint32_t length;
};

using ElementCount = uint32_t;

// The part of a payload that every record of the kind has. 0 for a tag that is not known.
constexpr size_t FixedPayloadSize(JdeVarType type) {
    switch (type) {
        case JdeVarType::Bool:
            return 1;
        case JdeVarType::Int16:
        case JdeVarType::UInt16:
            return 2;
        case JdeVarType::Int32:
        case JdeVarType::UInt32:
        case JdeVarType::Float:
            return 4;
        // Even an empty value carries 8 bytes of payload.
        case JdeVarType::Empty:
        case JdeVarType::Int64:
        case JdeVarType::UInt64:
        case JdeVarType::Double:
        case JdeVarType::Date:
        case JdeVarType::Function:
        case JdeVarType::Object:
        case JdeVarType::Pointer:
            return 8;
        case JdeVarType::List:
            // Only the count is fixed; the elements' records follow it.
            return sizeof(ElementCount);
        default:
            return 0;
    }
}

// Reading

template <class T>
T Load(Bytes bytes) {
    // Records may start at any address, so the value is copied instead of read through a cast
    // pointer. The caller has checked that there are enough bytes.
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

// Reads each byte of the message once, and none behind it.
std::optional<std::vector<std::byte>> CopyMessage(Bytes area) {
    constexpr size_t kUsualSize = 256;
    std::vector<std::byte> copy;
    copy.reserve(kUsualSize);
    const auto copyNext = [&](size_t size) {
        // What has been copied so far is also the position in the area, so each step continues
        // where the last one ended.
        const Bytes rest = area.subspan(copy.size());
        if (size <= rest.size()) copy.insert(copy.end(), rest.data(), rest.data() + size);
        return size <= rest.size();
    };

    if (!copyNext(sizeof(MessageHeader))) return std::nullopt;
    // The count is taken from the copy. Read from the area again, it could have changed in the
    // meantime.
    for (uint32_t left = Load<MessageHeader>(copy).count; left > 0; --left) {
        if (!copyNext(sizeof(RecordHeader))) return std::nullopt;
        const size_t length = Load<RecordHeader>(Bytes(copy).last(sizeof(RecordHeader))).length;
        // A length below 8 would wrap around in the subtraction and ask for a huge size. Records
        // inside a list need no steps of their own here, as the list's length covers them.
        if (length < sizeof(RecordHeader) || !copyNext(length - sizeof(RecordHeader))) return std::nullopt;
    }
    return copy;
}

bool ParseVarList(uint32_t count, Bytes records, int nesting, NJdeIpcVarList& list);

NJdeIpcVar ParseText(Bytes payload) {
    // The units are not aligned where they lie.
    std::u16string text(payload.size() / sizeof(char16_t), u'\0');
    // An odd last byte is dropped: a payload of 5 bytes gives two units.
    std::memcpy(text.data(), payload.data(), text.size() * sizeof(char16_t));
    return NJdeIpcVar::FromText(text);
}

bool ParseList(Bytes payload, int nesting, NJdeIpcVar& value) {
    NJdeIpcVarList elements;
    // The outer records have nesting 0 and a list among them 1, so 64 lists within each other pass
    // and the 65th fails. This bounds the recursion, whose depth the peer chooses. The count can
    // be loaded because ParseVar has made sure of its 4 bytes.
    if (nesting > kMaxListNesting ||
        !ParseVarList(Load<ElementCount>(payload), payload.subspan(sizeof(ElementCount)), nesting, elements)) {
        return false;
    }
    value = NJdeIpcVar::FromElements(elements.Values());
    return true;
}

// A record with a tag that is not known leaves the value empty.
bool ParseVar(JdeVarType type, Bytes payload, int nesting, NJdeIpcVar& value) {
    const size_t fixedSize = FixedPayloadSize(type);
    // Surplus bytes behind a fixed payload are allowed and ignored.
    if (payload.size() < fixedSize) return false;
    if (type == JdeVarType::List) return ParseList(payload, nesting + 1, value);
    if (type == JdeVarType::Text) {
        value = ParseText(payload);
    } else if (type == JdeVarType::Bytes) {
        value = NJdeIpcVar::FromBytes(payload);
    } else if (fixedSize != 0) {
        // Starts at zero because a short type fills only the low bytes: an Int16 of 0xFFFE gives
        // 0x000000000000FFFE.
        uint64_t bits = 0;
        std::memcpy(&bits, payload.data(), fixedSize);
        value = NJdeIpcVar::FromBits(type, bits);
    }
    return true;
}

// The list grows only by records that are really there, whatever the count claims.
bool ParseVarList(uint32_t count, Bytes records, int nesting, NJdeIpcVarList& list) {
    for (; count > 0; --count) {
        if (records.size() < sizeof(RecordHeader)) return false;
        const auto [type, length] = Load<RecordHeader>(records);
        // The upper bound keeps a record inside its list, so that an element cannot reach into
        // what follows the list.
        if (length < sizeof(RecordHeader) || length > records.size()) return false;
        NJdeIpcVar value;
        if (!ParseVar(type, records.first(length).subspan(sizeof(RecordHeader)), nesting, value)) return false;
        list.Append(std::move(value));
        // Moves on by the stated length, whatever the parser used of it, which is how unknown tags
        // are skipped.
        records = records.subspan(length);
    }
    return true;
}

// Writing

Bytes VariablePayload(const NJdeIpcVar& value) {
    return value.GetType() == JdeVarType::Text ? std::as_bytes(std::span(value.Text())) : value.Bytes();
}

size_t SizeOfRecords(std::span<const NJdeIpcVar> values) {
    size_t size = 0;
    for (const NJdeIpcVar& value : values) {
        // A list of two Int32 values takes 8 + 4 for itself and 12 for each element, 36 in all; as
        // the only item it makes a message of 44 bytes.
        size += sizeof(RecordHeader) + FixedPayloadSize(value.GetType()) + VariablePayload(value).size() +
                SizeOfRecords(value.Elements());
    }
    return size;
}

size_t SizeOfMessage(const NJdeIpcMessage& message) {
    return sizeof(MessageHeader) + SizeOfRecords(message.items.Values());
}

size_t SerializeVarList(std::span<const NJdeIpcVar> values, std::byte* destination);

size_t SerializeVar(const NJdeIpcVar& value, std::byte* destination) {
    const JdeVarType type = value.GetType();
    // A list has its number of elements where other types have their bits.
    const uint64_t fixedPayload = type == JdeVarType::List ? value.Elements().size() : value.Bits();
    std::byte* end = destination + sizeof(RecordHeader);
    end = std::copy_n(reinterpret_cast<const std::byte*>(&fixedPayload), FixedPayloadSize(type), end);
    end = std::ranges::copy(VariablePayload(value), end).out;
    end += SerializeVarList(value.Elements(), end);

    // The header's place was skipped above, since the length is known only once the payload, with
    // all nested records, has been written.
    const RecordHeader header{type, static_cast<uint32_t>(end - destination)};
    std::memcpy(destination, &header, sizeof header);
    return header.length;
}

size_t SerializeVarList(std::span<const NJdeIpcVar> values, std::byte* destination) {
    size_t size = 0;
    for (const NJdeIpcVar& value : values) size += SerializeVar(value, destination + size);
    return size;
}

// Segments

class SharedMemoryLocker {
public:
    // Without locking the pointer stays null, and the destructor then has nothing to unlock.
    SharedMemoryLocker(QSharedMemory& segment, bool locks) : segment_(locks ? &segment : nullptr) {
        if (segment_) segment_->lock();
    }
    SharedMemoryLocker(const SharedMemoryLocker&) = delete;
    SharedMemoryLocker& operator=(const SharedMemoryLocker&) = delete;
    ~SharedMemoryLocker() {
        if (segment_) segment_->unlock();
    }

private:
    QSharedMemory* segment_;
};

// Empty when the segment is not attached or ends before the offset.
std::span<std::byte> AreaOf(QSharedMemory& segment, size_t offset) {
    // The segment's size is signed and the offset is not; cmp_less compares them by value. An
    // offset right at the end gives an empty area too, and no message fits there, as even one
    // without items needs 8 bytes.
    if (!segment.isAttached() || std::cmp_less(segment.size(), offset)) return {};
    return std::span(static_cast<std::byte*>(segment.data()), static_cast<size_t>(segment.size())).subspan(offset);
}

}  // namespace

bool FitsItsSegment(const NJdeIpcMessage& message) {
    // The message starts at byte 216, so one of 44 bytes needs a segment of at least 260.
    return kMessageOffset + SizeOfMessage(message) <= message.segmentSize;
}

bool ParseMessage(Bytes area, NJdeIpcMessage& message) {
    const auto copy = CopyMessage(area);
    if (!copy) return false;
    const auto [id, count] = Load<MessageHeader>(*copy);
    // Parsed into a local list, so that a bad record halfway through leaves the caller's message
    // as it was.
    NJdeIpcVarList items;
    if (!ParseVarList(count, Bytes(*copy).subspan(sizeof(MessageHeader)), 0, items)) return false;
    message.id = id;
    message.items = std::move(items);
    return true;
}

bool SerializeMessage(const NJdeIpcMessage& message, std::span<std::byte> area) {
    // The only bounds check on the way out; everything below writes without looking at the area's
    // end.
    if (SizeOfMessage(message) > area.size()) return false;
    const MessageHeader header{message.id, static_cast<uint32_t>(message.items.Count())};
    std::memcpy(area.data(), &header, sizeof header);
    SerializeVarList(message.items.Values(), area.data() + sizeof header);
    return true;
}

bool ReadMessage(QSharedMemory& segment, bool locks, size_t offset, NJdeIpcMessage& message) {
    // Held until the return, so the area is looked up and copied under the lock.
    const SharedMemoryLocker locker(segment, locks);
    return ParseMessage(AreaOf(segment, offset), message);
}

bool WriteMessage(QSharedMemory& segment, bool locks, size_t offset, const NJdeIpcMessage& message) {
    const SharedMemoryLocker locker(segment, locks);
    return SerializeMessage(message, AreaOf(segment, offset));
}
