// What the items of a request mean, and the forms of a reply. Shared by every way of answering one.
#pragma once

#include "ide/channel/wire_format.h"

namespace jdeipc {

enum class RequestKind : uint32_t { Root = 0, Release = 1, Get = 2, Set = 3, Call = 4, Describe = 5 };

// A view of a request's items, which may be read once IsComplete has answered true.
class Request {
public:
    explicit Request(NJdeIpcMessage& message) : items_(message.items.Values()) {}

    // Whether the kind is known, its items are all there, and those that must hold an address can.
    bool IsComplete() const;
    // The id of its reply, also of the empty one that refuses it.
    JdeMessageId ReplyId() const;

    const NJdeIpcVar& Object() const { return items_[kObject]; }
    RequestKind Kind() const { return static_cast<RequestKind>(items_[kKind].ToInt32()); }
    Address Operation() const { return items_[kOperation].Bits(); }
    int32_t MemberIndex() const { return items_[kMemberIndex].ToInt32(); }
    // The value of a set or the arguments of a call; the other kinds have none.
    std::span<NJdeIpcVar> Arguments() const;

private:
    enum Position : size_t { kObject, kKind, kOperation, kMemberIndex, kFirstArgument };

    std::span<NJdeIpcVar> items_;
};

// What the root, a get and a call answer: the result, the function that describes its type, and the error value.
inline NJdeIpcVar ResultReply(NJdeIpcVar result, Address describer, NJdeIpcVar error = {}) {
    return NJdeIpcVar::ListOf(std::move(result), NJdeIpcVar::FromPointer(describer), std::move(error));
}

inline NJdeIpcVar DescriptionReply(Address get, Address set, Address execute, NJdeIpcVar members) {
    return NJdeIpcVar::ListOf(NJdeIpcVar::FromPointer(get), NJdeIpcVar::FromPointer(set),
                              NJdeIpcVar::FromPointer(execute), std::move(members));
}

// Makes the value the reply's one item. False, leaving the empty reply, when it does not fit: nothing in it has then
// been handed out.
bool Answer(NJdeIpcMessage& reply, NJdeIpcVar value);

}  // namespace jdeipc
