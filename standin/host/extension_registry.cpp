/*
 * Answers the library's calls for wrapping extension objects and for describing dynamic classes.
 * AddFunction gathers members in a description, CommitMembers hands them to a table, and
 * RegisterMembers lists that table to whoever builds the class. FindMember later finds the record
 * for a use of a member. The index given in AddFunction ties these steps together.
 */
#include "standin/host/extension_registry.h"

namespace standin {
namespace {

// Undoes the cast with which AddFunction stored the kind.
MemberKind KindOf(const JSMemberRecord& member) {
    return static_cast<MemberKind>(member.builderWords[ExtensionRegistry::kKind]);
}

}  // namespace

const VirtualTable<ExtensionRegistry>& ExtensionRegistry::Table() {
    static const auto table = VirtualTable<ExtensionRegistry>()
                                  .Serve<&ExtensionRegistry::WrapObject>(IJSExtentionRegistry::WrapObject)
                                  .Serve<&ExtensionRegistry::AddFunction>(IJSExtentionRegistry::AddFunction)
                                  .Serve<&ExtensionRegistry::CommitMembers>(IJSExtentionRegistry::CommitMembers)
                                  .Serve<&ExtensionRegistry::RegisterMembers>(IJSExtentionRegistry::RegisterMembers)
                                  .Serve<&ExtensionRegistry::FindMember>(IJSExtentionRegistry::FindMember)
                                  .Serve<&ExtensionRegistry::CompleteCall>(IJSExtentionRegistry::CompleteCall);
    return table;
}

// The result holds the extension object itself, and a record without a registrar tells the bridge to look for one.
void ExtensionRegistry::WrapObject(IJSExtentionObject* object, NJSVariant* result, int64_t coreValue,
                                   JSApiObject* type) {
    // The reference is taken over before the check, so it is released even when the call is
    // refused for want of a result.
    auto owned = ComPtr<IJSExtentionObject>::Adopt(object);
    Require(object && result, E_POINTER);
    // The core object is set first, so that it is there when Initialize runs.
    object->SetCoreObject(reinterpret_cast<void*>(coreValue));
    object->Initialize();
    if (type) *type = {nullptr, object->GetTypeId()};
    result->SetObject(std::move(owned), VT_UNKNOWN);
}

void ExtensionRegistry::AddFunction(JSClassDescription* description, const char16_t* name, MemberKind kind,
                                    uint32_t flags, uint32_t /*resultKind*/, JSNativeCallback callback) {
    // The size before the insertion is the next free index: 0 for the first member, 1 for the
    // second.
    const auto index = static_cast<int32_t>(description->members.size());
    // The words must follow the order of `Word`. The name is stored as an address and not as a
    // copy, so its characters must outlive the records.
    description->members[index] = {{reinterpret_cast<uintptr_t>(name), static_cast<uint64_t>(kind), flags}, callback};
}

void ExtensionRegistry::RegisterMembers(JSMemberTable* table, IJSPropertyList* list) {
    for (const auto& [index, member] : table->members) {
        // The index goes along as the member's id, the one that FindMember looks up.
        list->AddSimpleProperty(reinterpret_cast<const char16_t*>(member.builderWords[kName]), KindOf(member),
                                static_cast<uint32_t>(index), static_cast<uint32_t>(member.builderWords[kFlags]));
    }
}

const JSMemberRecord* ExtensionRegistry::FindMember(JSMemberTable* table, int32_t index, JSMemberUse use) {
    const auto found = table->members.find(index);
    if (found == table->members.end()) return nullptr;
    // A record has one callback, so a property can only be read.
    const JSMemberUse served = KindOf(found->second) == MemberKind::Method ? JSMemberUse::Call : JSMemberUse::Get;
    // A member that is asked for in a use it does not serve gives null, just as an unknown index
    // does: a method answers to Call but not to Get.
    return use == served ? &found->second : nullptr;
}

}  // namespace standin
