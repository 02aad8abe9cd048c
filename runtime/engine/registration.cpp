/*
 * Tells the host which members a class offers, by walking its Binding and those of its bases.
 * Register makes a short-lived Registrar for each index in the registration order, and this leaves
 * out a member whose condition fails. The others are added in the way their row chose, and where
 * that yields an IJSPropertyInfo, the inputs, the result and the out values are described through
 * it in that order.
 */
#include "runtime/engine/frame.h"

namespace engine {
namespace {

// Tells the host one member.
class Registrar {
public:
    // The index must be one of this binding's own: with firstIndex 10, index 12 picks members[2].
    // The host is still given 12.
    Registrar(const Binding& binding, uint32_t index)
        : binding_(binding), member_(binding.members[index - binding.firstIndex]), index_(index) {}

    void Register(const JSContextEnv& context, IJSPropertyList& list) const {
        if (member_.condition != kNoLink && !binding_.LinkOf(member_, member_.condition).condition(context)) return;
        IJSPropertyInfo* info = Add(list);
        // Null after AddSimpleProperty, which gives nothing to describe.
        if (!info) return;
        const auto parameters = binding_.ParametersOf(member_);
        for (const Parameter& input : parameters.first(member_.inputCount)) DescribeInput(*info, input);
        DescribeResult(*info);
        for (const Parameter& out : parameters.last(member_.outCount))
            DescribeOutValue(*info, out.declared, Text(out.name));
    }

private:
    const char16_t* Text(LinkNumber number) const { return binding_.LinkOf(member_, number).text; }

    IJSPropertyInfo* Add(IJSPropertyList& list) const {
        const char16_t* name = Text(member_.name);
        if (member_.registration == Registration::Described)
            return list.AddProperty(name, member_.kind, index_, member_.flags);
        if (member_.registration == Registration::Replacing) {
            return list.AddOrReplaceProperty(name, member_.kind, index_, member_.flags);
        }
        list.AddSimpleProperty(name, member_.kind, index_, member_.flags);
        return nullptr;
    }

    // A typeId of 0 means that the kind alone is told.
    void DescribeInput(IJSPropertyInfo& info, const Parameter& input) const {
        const auto [kind, typeId] = input.declared;
        if (kind == VT_EMPTY) return;
        typeId != 0 ? info.AddTypedParam(kind, typeId, Text(input.name), input.optionalWord)
                    : info.AddParam(kind, Text(input.name), input.optionalWord);
    }

    // With out values present, the result goes first among them as "RHS" and no return type is
    // set. Otherwise a type name takes precedence over a typeId.
    void DescribeResult(IJSPropertyInfo& info) const {
        const auto [kind, typeId] = member_.declaredResult;
        if (kind == VT_EMPTY && !member_.tellsEmptyResult) return;
        if (member_.outCount != 0) {
            DescribeOutValue(info, member_.declaredResult, kResultKey);
        } else if (member_.resultTypeName != kNoLink) {
            info.SetReturnTypeName(kind, Text(member_.resultTypeName));
        } else {
            typeId != 0 ? info.SetReturnType(kind, typeId) : info.SetReturnVt(kind);
        }
    }

    static void DescribeOutValue(IJSPropertyInfo& info, Declared type, const char16_t* name) {
        type.typeId != 0 ? info.AddTypedOutValue(type.kind, type.typeId, name) : info.AddOutValue(type.kind, name);
    }

    const Binding& binding_;
    const Member& member_;
    uint32_t index_;
};

}  // namespace

void Register(const Binding& binding, const JSContextEnv& context, IJSPropertyList& list) {
    // Bases go first, so that a Replacing row comes after the member it replaces.
    if (binding.base) Register(*binding.base, context, list);
    for (const uint16_t index : binding.registrationOrder) Registrar(binding, index).Register(context, list);
}

}  // namespace engine
