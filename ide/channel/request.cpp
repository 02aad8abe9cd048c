/*
 * Decides by its kind which items a request must have before its positions may be read, and builds
 * replies that stay within their segment.
 */
#include "ide/channel/request.h"

namespace jdeipc {

bool Request::IsComplete() const {
    // The kind is the second item, so a shorter request has none to switch on.
    if (items_.size() <= kKind) return false;
    const auto isAddressedUpTo = [this](Position last) {
        // The size is tested first, as the lines after it index the items. A set needs five, a
        // description three.
        return items_.size() > last && !items_[kObject].OwnsStorage() && !items_[kOperation].OwnsStorage();
    };
    switch (Kind()) {
        case RequestKind::Root:
        case RequestKind::Release:
            return true;
        case RequestKind::Get:
        case RequestKind::Call:
            return isAddressedUpTo(kMemberIndex);
        case RequestKind::Set:
            return isAddressedUpTo(kFirstArgument);
        case RequestKind::Describe:
            return isAddressedUpTo(kOperation);
    }
    return false;
}

JdeMessageId Request::ReplyId() const {
    // Refused requests ask for this id too, hence the size check before the kind is read.
    return items_.size() > kKind && Kind() == RequestKind::Describe ? JdeMessageId::Description : JdeMessageId::Reply;
}

std::span<NJdeIpcVar> Request::Arguments() const {
    // Further items of a set are ignored.
    if (Kind() == RequestKind::Set) return items_.subspan(kFirstArgument, 1);
    return Kind() == RequestKind::Call ? items_.subspan(kFirstArgument) : std::span<NJdeIpcVar>();
}

bool Answer(NJdeIpcMessage& reply, NJdeIpcVar value) {
    reply.items.Resize(0);
    reply.items.Append(std::move(value));
    // On failure the value is dropped again, which leaves room for an empty reply.
    if (FitsItsSegment(reply)) return true;
    reply.items.Resize(0);
    return false;
}

}  // namespace jdeipc
