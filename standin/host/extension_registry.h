// The extension registry: it wraps extension objects, and builds the classes of the dynamic ones.
#pragma once

#include "platform/class_builder.h"
#include "runtime/extension_object.h"
#include "standin/virtual_table.h"

namespace standin {

class ExtensionRegistry {
public:
    // The words of a member's record. The library's tables outlive the host, so a record holds all that is known of it.
    enum Word { kName, kKind, kFlags };

    IJSExtentionRegistry* Registry() { return facet_.As<IJSExtentionRegistry>(); }

private:
    static const VirtualTable<ExtensionRegistry>& Table();

    void WrapObject(IJSExtentionObject* object, NJSVariant* result, int64_t coreValue, JSApiObject* type);

    // Parameters are not described: members get their arguments as the script gives them.
    void AddFunction(JSClassDescription* description, const char16_t* name, MemberKind kind, uint32_t flags,
                     uint32_t resultKind, JSNativeCallback callback);
    void CommitMembers(JSClassDescription* description, JSMemberTable* table) { table->members = description->members; }
    void RegisterMembers(JSMemberTable* table, IJSPropertyList* list);
    const JSMemberRecord* FindMember(JSMemberTable* table, int32_t index, JSMemberUse use);
    // The bridge types the result of a call itself.
    void CompleteCall() {}

    Facet facet_ = Table().FacetOf(this);
};

}  // namespace standin
