// Messages as they lie in shared memory, all integers little-endian and nothing padded:
//
//     message:  id (4 bytes), number of records (4), the records
//     record:   tag (4), length with these 8 bytes (4), payload
//     list:     a payload of the number of elements (4) and their records
//
// The other process may write anything at any time, so a message is copied out once and only the copy is believed.
#pragma once

#include <limits>

#include "ide/channel/ipc_var.h"

class QSharedMemory;

enum class JdeMessageId : uint32_t { Hello = 0, Scan = 1, Reply = 3, Description = 4 };

// How deep lists may lie in lists.
inline constexpr int kMaxListNesting = 64;

struct NJdeIpcMessage {
    JdeMessageId id = JdeMessageId::Hello;
    NJdeIpcVarList items;
    // Of the segment that the message came from or will go to; it bounds what the peer can ask for.
    size_t segmentSize = std::numeric_limits<int32_t>::max();
};

// The start of every segment, which the development environment fills in. A name may lack its terminator.
struct JdeSegmentHeader {
    char16_t channelName[32];
    uint32_t state;
    char16_t peerAName[34];
    int64_t peerAId;
    char16_t peerBName[32];
    int64_t peerBId;
};
static_assert(offsetof(JdeSegmentHeader, state) == 64 && offsetof(JdeSegmentHeader, peerAId) == 136 &&
              sizeof(JdeSegmentHeader) == 216);

inline constexpr size_t kMessageOffset = sizeof(JdeSegmentHeader);

// Whether the message has room behind the header of its segment.
bool FitsItsSegment(const NJdeIpcMessage& message);

// False, with the message untouched, unless the area starts with a well-formed one.
bool ParseMessage(std::span<const std::byte> area, NJdeIpcMessage& message);
// False, with the area untouched, when the message does not fit.
bool SerializeMessage(const NJdeIpcMessage& message, std::span<std::byte> area);

// As the two above, on a segment from the offset on; false too when it is not attached.
bool ReadMessage(QSharedMemory& segment, bool locks, size_t offset, NJdeIpcMessage& message);
bool WriteMessage(QSharedMemory& segment, bool locks, size_t offset, const NJdeIpcMessage& message);
