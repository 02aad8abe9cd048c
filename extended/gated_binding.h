// Table-driven classes that have something to do or to check before every get, set and method call, whatever its index.
#pragma once

#include "runtime/table.h"

// A call on its way to the engine. A gate answers it itself or lets it go on.
struct PendingCall {
    HRESULT (&operation)(MemberCall& call, const engine::Binding& binding, int index);
    MemberCall& call;
    const engine::Binding& binding;
    int index;

    bool IsGet() const { return &operation == &engine::Get; }
    bool IsExecute() const { return &operation == &engine::Execute; }

    HRESULT Proceed() const { return operation(call, binding, index); }
    // The members get another object than the host passed.
    HRESULT ProceedOn(void* object) const {
        call.object = object;
        return Proceed();
    }
};

// An operation for which a class without a base has no member does not reach the gate.
template <const auto& Rows, HRESULT Gate(const PendingCall&)>
class GatedFrame {
public:
    static HRESULT Get(MemberCall& call, const engine::Binding& binding, int index) {
        return Pass<MemberKind::ReadOnly, MemberKind::ReadWrite>({engine::Get, call, binding, index});
    }
    static HRESULT Set(MemberCall& call, const engine::Binding& binding, int index) {
        return Pass<MemberKind::ReadWrite>({engine::Set, call, binding, index});
    }
    static HRESULT Execute(MemberCall& call, const engine::Binding& binding, int index) {
        return Pass<MemberKind::Method>({engine::Execute, call, binding, index});
    }

private:
    template <MemberKind... Kinds>
    static HRESULT Pass(const PendingCall& pending) {
        constexpr bool hasMember =
            std::ranges::any_of(Rows, [](const engine::Row& row) { return ((row.member.kind == Kinds) || ...); });
        return hasMember || pending.binding.base ? Gate(pending) : NullMemberOperation();
    }
};

// As DEFINE_BINDING and DEFINE_DERIVED_BINDING with the free layout.
#define DEFINE_GATED_BINDING(Class, rows, Gate, ...) DEFINE_GATED_BINDING_OVER(nullptr, Class, rows, Gate, __VA_ARGS__)
#define DEFINE_GATED_DERIVED_BINDING(Class, Base, rows, Gate, ...) \
    DEFINE_GATED_BINDING_OVER(&binding_of::Base, Class, rows, Gate, __VA_ARGS__)

#define DEFINE_GATED_BINDING_OVER(baseBinding, Class, rows, Gate, ...) \
    using Class##Frame = GatedFrame<rows, Gate>;                       \
    DEFINE_BINDING_STATICS_OVER(Class##Frame, Class)                   \
    constinit const engine::Binding binding_of::Class =                \
        engine::Pack<rows>({.base = baseBinding, .layout = engine::Layout::Free, __VA_ARGS__}, false)
