#include "runtime/engine/frame.h"

#include <algorithm>
#include <memory>

namespace engine {
namespace {

enum class Operation { Get, Set, Execute };

bool Serves(const Member& member, Operation operation) {
    if (member.kind == MemberKind::Method) return operation == Operation::Execute && member.handlers[kRead];
    return operation != Operation::Execute && member.handlers[operation == Operation::Get ? kRead : kWrite];
}

const Member* FindOwn(const Binding& binding, Operation operation, int index) {
    const size_t position = static_cast<uint32_t>(index) - binding.firstIndex;
    return position < binding.members.size() && Serves(binding.members[position], operation)
               ? &binding.members[position]
               : nullptr;
}

// A method that can write is a get-or-put member: it writes when its last argument is there, even an undefined one.
Direction DirectionOf(const Member& member, Operation operation, const JSApiArguments& arguments) {
    if (operation != Operation::Execute) return operation == Operation::Get ? kRead : kWrite;
    return member.handlers[kWrite] && arguments.count >= member.inputCount ? kWrite : kRead;
}

// Script values on the stack, made only as they are needed.
class Temporaries {
public:
    Temporaries() {}  // NOLINT(modernize-use-equals-default): a defaulted one would be deleted
    Temporaries(const Temporaries&) = delete;
    Temporaries& operator=(const Temporaries&) = delete;
    // Last to first, as locals go: the application sees the order of the releases.
    ~Temporaries() {
        while (count_ != 0) std::destroy_at(&items_[--count_]);
    }

    NJSVariant& Add() { return *std::construct_at(&items_[count_++]); }
    JSApiArguments AsArguments() { return {count_, items_}; }

private:
    union {
        NJSVariant items_[kMaxParameters];
    };
    size_t count_ = 0;
};

HRESULT Prepare(const Parameter& parameter, const NJSVariant& argument, NJSVariant& temporary) {
    if (parameter.mayBeLeftOut && IsLeftOut(argument)) return S_OK;
    if (parameter.queriedFor && kObjectKinds.Contains(argument.vt)) {
        // A refused query passes null, and the application decides.
        temporary.SetObject(Query<IUnknown>(argument.punkVal, *parameter.queriedFor), VT_UNKNOWN);
        return S_OK;
    }
    if (parameter.passedAsItIs.Contains(argument.vt) && argument.vt == VT_BSTR) {
        static_cast<VARIANT&>(temporary) = argument;  // borrowed: the entry gets the script's own string
        return S_OK;
    }
    return ConvertArgument(argument, parameter.kind, temporary);
}

// The one slow path: runs the handler on arguments that have been converted, copied or queried.
[[gnu::noinline]] HRESULT RunOnTemporaries(MemberCall& call, Handler handler, size_t count) {
    Temporaries temporaries;
    for (size_t i = 0; i < count; ++i) {
        const HRESULT status = Prepare(call.member->parameters[i], call.arguments.items[i], temporaries.Add());
        if (Failed(status)) return status;
    }
    MemberCall prepared = call;
    prepared.arguments = temporaries.AsArguments();
    return handler(prepared);
}

[[gnu::always_inline]] inline HRESULT Run(MemberCall& call, const Member& member, Operation operation) {
    call.member = &member;
    const Handler handler = member.handlers[DirectionOf(member, operation, call.arguments)];
    if (operation == Operation::Get) return handler(call);

    if (call.arguments.count < member.requiredCount) [[unlikely]] {
        return DISP_E_BADPARAMCOUNT;
    }
    const size_t count = std::min<uint64_t>(call.arguments.count, member.checkedCount);
    for (size_t i = 0; i < count; ++i) {
        if (!member.parameters[i].passedAsItIs.Contains(call.arguments.items[i].vt)) [[unlikely]] {
            return RunOnTemporaries(call, handler, count);
        }
    }
    return handler(call);
}

bool HasMemberFor(const Binding* binding, Operation operation) {
    const auto serves = [operation](const Member& member) { return Serves(member, operation); };
    return binding && (std::ranges::any_of(binding->members, serves) || HasMemberFor(binding->base, operation));
}

[[gnu::cold, gnu::noinline]] HRESULT RunWithoutObject(MemberCall& call, const Binding* binding, int index,
                                                      Operation operation) {
    for (; HasMemberFor(binding, operation); binding = binding->base) {
        if (binding->nullObject == NullObject::Fail) return E_FAIL;
        if (binding->nullObject == NullObject::Refuse) return call.RefuseNullObject();
        if (const Member* member = FindOwn(*binding, operation, index)) {
            const bool isBody = member->entries[DirectionOf(*member, operation, call.arguments)] == kNoEntry;
            return isBody ? Run(call, *member, operation) : call.RefuseNullObject();
        }
    }
    return NullMemberOperation();
}

[[gnu::always_inline]] inline HRESULT Dispatch(MemberCall& call, const Binding* binding, int index,
                                               Operation operation) {
    if (!call.object) [[unlikely]] {
        return RunWithoutObject(call, binding, index, operation);
    }
    do {
        if (const Member* member = FindOwn(*binding, operation, index)) [[likely]] {
            return Run(call, *member, operation);
        }
    } while ((binding = binding->base));
    // Hosts rely on an index that nobody serves being no error.
    return S_OK;
}

}  // namespace

HRESULT Get(MemberCall& call, const Binding& binding, int index) {
    return Dispatch(call, &binding, index, Operation::Get);
}

HRESULT Set(MemberCall& call, const Binding& binding, int index) {
    return Dispatch(call, &binding, index, Operation::Set);
}

HRESULT Execute(MemberCall& call, const Binding& binding, int index) {
    return Dispatch(call, &binding, index, Operation::Execute);
}

HRESULT ConvertArgument(const NJSVariant& argument, VARTYPE kind, NJSVariant& converted) {
    const bool wantsObject = kObjectKinds.Contains(kind);
    if (kind == VT_VARIANT || kind == argument.vt || (wantsObject && kObjectKinds.Contains(argument.vt))) {
        return converted.Assign(argument);
    }
    if (IsLeftOut(argument) && (wantsObject || kind == VT_BSTR)) {
        converted.SetInt64As(0, kind);
        return S_OK;
    }
    return converted.ChangeType(wantsObject ? VT_UNKNOWN : kind, &argument) == S_OK ? S_OK : DISP_E_TYPEMISMATCH;
}

}  // namespace engine
