#include "runtime/engine/frame.h"

namespace engine {
namespace {

void DescribeInput(IJSPropertyInfo& info, const Parameter& input) {
    const auto [kind, typeId] = input.declared;
    if (kind == VT_EMPTY) return;
    typeId != 0 ? info.AddTypedParam(kind, typeId, input.name, input.optionalWord)
                : info.AddParam(kind, input.name, input.optionalWord);
}

void DescribeOutValue(IJSPropertyInfo& info, Declared type, const char16_t* name) {
    type.typeId != 0 ? info.AddTypedOutValue(type.kind, type.typeId, name) : info.AddOutValue(type.kind, name);
}

void DescribeResult(IJSPropertyInfo& info, const Member& member) {
    const auto [kind, typeId] = member.declaredResult;
    if (kind == VT_EMPTY) return;
    if (member.outCount != 0) {
        DescribeOutValue(info, member.declaredResult, kResultKey);
    } else if (member.resultTypeName) {
        info.SetReturnTypeName(kind, member.resultTypeName);
    } else {
        typeId != 0 ? info.SetReturnType(kind, typeId) : info.SetReturnVt(kind);
    }
}

void RegisterMember(IJSPropertyList& list, const Member& member, uint32_t index) {
    if (member.registration == Registration::Simple) {
        list.AddSimpleProperty(member.name, member.kind, index, member.flags);
        return;
    }
    IJSPropertyInfo* info = member.registration == Registration::Replacing
                                ? list.AddOrReplaceProperty(member.name, member.kind, index, member.flags)
                                : list.AddProperty(member.name, member.kind, index, member.flags);
    if (!info) return;

    const std::span parameters(member.parameters, size_t{member.inputCount} + member.outCount);
    for (const Parameter& input : parameters.first(member.inputCount)) DescribeInput(*info, input);
    DescribeResult(*info, member);
    for (const Parameter& out : parameters.last(member.outCount)) DescribeOutValue(*info, out.declared, out.name);
}

}  // namespace

void Register(const Binding& binding, const JSContextEnv& context, IJSPropertyList& list) {
    if (binding.base) Register(*binding.base, context, list);
    for (const uint16_t index : binding.registrationOrder) {
        const Member& member = binding.members[index - binding.firstIndex];
        if (!member.condition || member.condition(context)) RegisterMember(list, member, index);
    }
}

}  // namespace engine
