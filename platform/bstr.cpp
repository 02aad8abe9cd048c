/*
 * Allocates, measures and frees strings that carry their byte size in front of the text. The three
 * allocators share one helper, which puts a header before the returned pointer and a terminator
 * behind the text. The length and free functions step back from that pointer, so a pointer that is
 * not null must have come from an allocator here.
 */
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "platform/automation.h"

namespace {

// The length takes the last four bytes of the header, so that the text is aligned for any use.
constexpr size_t kHeaderSize = 8;

BSTR Allocate(const void* content, uint64_t size) {
    // Header, text and terminator together stay within 32 bits, so the size fits the prefix uncut.
    if (size > std::numeric_limits<uint32_t>::max() - kHeaderSize - 2 * sizeof(char16_t)) return nullptr;
    // An odd size still ends in a whole NUL character.
    const size_t terminatorSize = sizeof(char16_t) + size % 2;
    auto* block = static_cast<char*>(std::malloc(kHeaderSize + size + terminatorSize));
    if (!block) return nullptr;

    char* text = block + kHeaderSize;
    const auto prefix = static_cast<uint32_t>(size);
    std::memcpy(text - sizeof prefix, &prefix, sizeof prefix);
    // Without content the text is zeroed: a null text of length 3 gives six zero bytes.
    content ? std::memcpy(text, content, size) : std::memset(text, 0, size);
    std::memset(text + size, 0, terminatorSize);
    return reinterpret_cast<BSTR>(text);
}

}  // namespace

BSTR SysAllocString(const char16_t* text) {
    return text ? Allocate(text, std::char_traits<char16_t>::length(text) * sizeof(char16_t)) : nullptr;
}

BSTR SysAllocStringLen(const char16_t* text, uint32_t length) {
    return Allocate(text, uint64_t{length} * sizeof(char16_t));
}

BSTR SysAllocStringByteLen(const char* bytes, uint32_t size) {
    return Allocate(bytes, size);
}

void SysFreeString(BSTR text) {
    if (text) std::free(reinterpret_cast<char*>(text) - kHeaderSize);
}

uint32_t SysStringByteLen(const char16_t* text) {
    uint32_t size = 0;
    if (text) std::memcpy(&size, reinterpret_cast<const char*>(text) - sizeof size, sizeof size);
    return size;
}

uint32_t SysStringLen(const char16_t* text) {
    // An odd size rounds down, so 5 bytes count as 2 characters.
    return SysStringByteLen(text) / sizeof(char16_t);
}
