/*
 * Carries out the host's gets, sets and calls on an extension object, where a member is known by
 * its index. BeginCall finds the member's record in the class's table, tells the gate and returns
 * the native callback, which the operation then runs on this object. GetProperties fills that
 * table through DescribeMembers, and all objects of a class share it. The callbacks report through
 * the result and error values as well as through their status.
 */
#include "extended/taskpanes/dynamic_object.h"

#include <QString>

#include "runtime/host_access.h"

namespace {

// The host's class builder, as it is found at the start of an operation.
class Builder {
public:
    explicit operator bool() const { return registry_ != nullptr; }
    IJSExtentionRegistry* Registry() const { return registry_; }
    // Needs a builder that tests true: a registry was found only through a runtime, so runtime_ is
    // then not null. BeginCall and GetProperties both check before they come here.
    IJSMemberGate* Gate() const { return IJSApiRuntime::MemberGate(runtime_); }

    // The member's callback, once the gate has been told of the call; null when there is no builder or no such member.
    template <class Callback>
    Callback BeginCall(JSMemberTable& table, const JSContextEnv& context, int index, JSMemberUse use) const {
        const JSMemberRecord* member =
            registry_ ? IJSExtentionRegistry::FindMember(registry_, &table, index, use) : nullptr;
        if (!member) return nullptr;
        if (IJSMemberGate* gate = Gate()) IJSMemberGate::BeforeMemberCall(gate, QString(), context, member);
        // The type asked for must be the one under which the describer stored the callback:
        // JSPropertyCallback for a property, JSMethodCallback for a method. A call through another
        // type is undefined behaviour.
        return reinterpret_cast<Callback>(member->callback);
    }

private:
    IJSApiRuntime* runtime_ = GetJsApiRuntime();
    // Reads runtime_, so it has to be declared after it.
    IJSExtentionRegistry* registry_ = runtime_ ? IJSApiRuntime::ExtensionRegistry(runtime_) : nullptr;
};

}  // namespace

HRESULT DynamicObject::GetProperty(const JSContextEnv& context, int index, JSApiObject* resultType, NJSVariant& result,
                                   NJSVariant& error) {
    const Builder builder;
    const auto get = builder.BeginCall<JSPropertyCallback>(MemberTable(), context, index, JSMemberUse::Get);
    if (!get) return E_FAIL;
    const HRESULT status = get(this, context, &result, &error);
    // Runs even when the getter failed; its own outcome is not looked at, and the getter's status
    // is what the host sees. Invoke does the same.
    IJSExtentionRegistry::CompleteCall(builder.Registry(), context, result, resultType);
    return status;
}

HRESULT DynamicObject::SetProperty(const JSContextEnv& context, int index, NJSVariant& value, NJSVariant& error) {
    // A temporary builder is enough, since nothing has to be completed after a set.
    const auto set = Builder().BeginCall<JSPropertyCallback>(MemberTable(), context, index, JSMemberUse::Set);
    return set ? set(this, context, &value, &error) : E_FAIL;
}

HRESULT DynamicObject::Invoke(const JSContextEnv& context, int index, JSApiArguments& arguments, NJSVariant& result,
                              JSApiObject* resultType, NJSVariant& error) {
    const Builder builder;
    const auto method = builder.BeginCall<JSMethodCallback>(MemberTable(), context, index, JSMemberUse::Call);
    if (!method) return E_FAIL;
    const HRESULT status = method(this, context, &arguments, &result, &error);
    IJSExtentionRegistry::CompleteCall(builder.Registry(), context, result, resultType);
    return status;
}

HRESULT DynamicObject::GetProperties(const JSContextEnv& context, IJSPropertyList* list) {
    const Builder builder;
    if (!builder) return E_FAIL;
    JSMemberTable& table = MemberTable();
    // An empty table means that the class has not been described yet. Once members are committed,
    // later calls from any object of the class skip this step.
    if (table.members.empty()) {
        JSClassDescription description;
        DescribeMembers({builder.Registry(), &description});
        IJSExtentionRegistry::CommitMembers(builder.Registry(), &description, &table);
    }

    // The gate writes its selection into a separate table, so the class's own stays whole for
    // other contexts. Without a gate, or when it answers false, the whole table is registered.
    JSMemberTable shown;
    IJSMemberGate* gate = builder.Gate();
    const bool isFiltered = gate && IJSMemberGate::FilterMembers(gate, QString(), context, &table, &shown);
    return IJSExtentionRegistry::RegisterMembers(builder.Registry(), isFiltered ? &shown : &table, list);
}

void DynamicObject::GetObjectFlags(uint32_t* flags) {
    if (flags) *flags = flags_;
}
