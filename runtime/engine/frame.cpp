/*
 * Routes the host's reads, writes and method calls to the handler of a member, found by its index
 * in a binding or in one of its bases. Dispatch looks for the member and Run picks its handler and
 * checks the arguments. Arguments that fit go to the handler untouched; otherwise RunOnTemporaries
 * first builds replacements through Prepare and ConvertArgument. Calls without an object take
 * RunWithoutObject, where the binding decides how to answer. Run fills in the binding and member
 * of the MemberCall, so code that needs them must come after that.
 */
#include "runtime/engine/frame.h"

#include <algorithm>
#include <memory>

namespace engine {
namespace {

enum class Operation { Get, Set, Execute };

bool Serves(const Member& member, Operation operation) {
    // Only a method is executed, and only a property is read or written.
    return (member.kind == MemberKind::Method) == (operation == Operation::Execute) &&
           member.Serves(operation == Operation::Set ? kWrite : kRead);
}

const Member* FindOwn(const Binding& binding, Operation operation, int index) {
    // Unsigned arithmetic turns two range checks into one. With a first index of 10, index 12
    // gives position 2, while 9 wraps to a huge number and fails the size check, as a negative
    // index does.
    const size_t position = static_cast<uint32_t>(index) - binding.firstIndex;
    return position < binding.members.size() && Serves(binding.members[position], operation)
               ? &binding.members[position]
               : nullptr;
}

// A method that can write is a get-or-put member: it writes when its last argument is there, even an undefined one.
Direction DirectionOf(const Member& member, Operation operation, const JSApiArguments& arguments) {
    if (operation != Operation::Execute) return operation == Operation::Get ? kRead : kWrite;
    // With an inputCount of 2, one argument reads and two write.
    return member.Serves(kWrite) && arguments.count >= member.inputCount ? kWrite : kRead;
}

// Script values on the stack, made only as they are needed.
class Temporaries {
public:
    Temporaries() {}  // NOLINT(modernize-use-equals-default): a defaulted one would be deleted
    // A copy would destroy the same values a second time.
    Temporaries(const Temporaries&) = delete;
    Temporaries& operator=(const Temporaries&) = delete;
    // Last to first, as locals go: the application sees the order of the releases.
    ~Temporaries() {
        while (count_ != 0) std::destroy_at(&items_[--count_]);
    }

    // Has no bounds check: a caller may add at most kMaxParameters values.
    NJSVariant& Add() { return *std::construct_at(&items_[count_++]); }
    // A view into this object, valid only while it lives.
    JSApiArguments AsArguments() { return {count_, items_}; }

private:
    // The union keeps the array from being constructed as a whole; count_ says how many values
    // exist and must be destroyed.
    union {
        NJSVariant items_[kMaxParameters];
    };
    size_t count_ = 0;
};

HRESULT Prepare(const MemberCall& call, size_t position, NJSVariant& temporary) {
    const Parameter& parameter = call.ParameterAt(position);
    const NJSVariant& argument = call.arguments.items[position];
    // The temporary stays as it was constructed, and the handler sees that in place of the
    // argument.
    if (parameter.mayBeLeftOut && IsLeftOut(argument)) return S_OK;
    if (parameter.kind == VT_BSTR && argument.vt == VT_BSTR) {
        static_cast<VARIANT&>(temporary) = argument;  // borrowed: the entry gets the script's own string
        return S_OK;
    }
    if (parameter.queriedFor == kNoLink) return ConvertArgument(argument, parameter.kind, temporary);

    // A value that is no object is converted to one first, so that there is something to query.
    if (!kObjectKinds.Contains(argument.vt)) {
        if (const HRESULT status = ConvertArgument(argument, parameter.kind, temporary); Failed(status)) return status;
    }
    // A refused query passes null, and the application decides.
    IUnknown* const object = kObjectKinds.Contains(argument.vt) ? argument.punkVal : temporary.punkVal;
    // The query runs before SetObject replaces the content of the temporary, so a converted object
    // is still held while it is asked.
    temporary.SetObject(Query<IUnknown>(object, *call.LinkAt(parameter.queriedFor).interfaceId), VT_UNKNOWN);
    return S_OK;
}

// The one slow path: runs the handler on arguments that have been converted, copied or queried.
[[gnu::noinline]] HRESULT RunOnTemporaries(MemberCall& call, Handler handler, size_t count) {
    Temporaries temporaries;
    // Arguments that would have fitted are prepared too, because the handler reads one contiguous
    // array. On a failure the destructor releases those already made.
    for (size_t i = 0; i < count; ++i) {
        const HRESULT status = Prepare(call, i, temporaries.Add());
        if (Failed(status)) return status;
    }
    // A copy, so the caller's record keeps pointing at the script's own arguments.
    MemberCall prepared = call;
    prepared.arguments = temporaries.AsArguments();
    return handler(prepared);
}

[[gnu::always_inline]] inline HRESULT Run(MemberCall& call, const Binding& binding, const Member& member,
                                          Operation operation) {
    // Must be the binding that owns the member, which may be a base of the one called: links and
    // parameters are looked up in its tables.
    call.binding = &binding;
    call.member = &member;
    const Handler handler =
        binding.LinkOf(member, member.handlers[DirectionOf(member, operation, call.arguments)]).handler;
    if (operation == Operation::Get) return handler(call);

    // A write has exactly one argument, the new value, whatever the count in the call says.
    const uint64_t given = operation == Operation::Set ? 1 : call.arguments.count;
    if (operation == Operation::Execute && given < member.requiredCount) [[unlikely]] {
        return DISP_E_BADPARAMCOUNT;
    }
    // With a checkedCount of 3, two given arguments mean two checks and five mean three; the rest
    // are not looked at.
    const size_t count = std::min<uint64_t>(given, member.checkedCount);
    for (size_t i = 0; i < count; ++i) {
        if (!binding.ParametersOf(member)[i].passedAsItIs.Contains(call.arguments.items[i].vt)) [[unlikely]] {
            return RunOnTemporaries(call, handler, count);
        }
    }
    return handler(call);
}

// Searches the bases as well; a null binding ends the recursion with false.
bool HasMemberFor(const Binding* binding, Operation operation) {
    const auto serves = [operation](const Member& member) { return Serves(member, operation); };
    return binding && (std::ranges::any_of(binding->members, serves) || HasMemberFor(binding->base, operation));
}

[[gnu::cold, gnu::noinline]] HRESULT RunWithoutObject(MemberCall& call, const Binding* binding, int index,
                                                      Operation operation) {
    // The policy of a level comes before its members, so Fail answers even for an index that
    // nobody serves. If neither this level nor its bases have a member for the operation, the loop
    // ends and the call succeeds without doing anything.
    for (; HasMemberFor(binding, operation); binding = binding->base) {
        if (binding->nullObject == NullObject::Fail) return E_FAIL;
        if (binding->nullObject == NullObject::Refuse) return call.RefuseNullObject();
        if (const Member* member = FindOwn(*binding, operation, index)) {
            // A member without an application entry is served by its handler alone and can run
            // with no object.
            const bool isBody = member->entries[DirectionOf(*member, operation, call.arguments)] == kNoEntry;
            return isBody ? Run(call, *binding, *member, operation) : call.RefuseNullObject();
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
        // The nearest binding wins, so a member hides one with the same index in a base, but only
        // for the operations that it serves.
        if (const Member* member = FindOwn(*binding, operation, index)) [[likely]] {
            return Run(call, *binding, *member, operation);
        }
    } while ((binding = binding->base));
    // Hosts rely on an index that nobody serves being no error.
    return S_OK;
}

}  // namespace

HRESULT Get(MemberCall& call, const Binding& binding, int index) {
    return Dispatch(call, &binding, index, Operation::Get);
}

// The new value must be the first item of the call's arguments.
HRESULT Set(MemberCall& call, const Binding& binding, int index) {
    return Dispatch(call, &binding, index, Operation::Set);
}

HRESULT Execute(MemberCall& call, const Binding& binding, int index) {
    return Dispatch(call, &binding, index, Operation::Execute);
}

HRESULT ConvertArgument(const NJSVariant& argument, VARTYPE kind, NJSVariant& converted) {
    const bool wantsObject = kObjectKinds.Contains(kind);
    // Object kinds count as alike here: a VT_DISPATCH given for VT_UNKNOWN is assigned without a
    // conversion.
    if (kind == VT_VARIANT || kind == argument.vt || (wantsObject && kObjectKinds.Contains(argument.vt))) {
        return converted.Assign(argument);
    }
    // A left-out object or string becomes a null of the wanted kind, while a left-out number goes
    // on to ChangeType.
    if (IsLeftOut(argument) && (wantsObject || kind == VT_BSTR)) {
        converted.SetInt64As(0, kind);
        return S_OK;
    }
    // Results other than S_OK, even successful ones, are reported as a type mismatch.
    return converted.ChangeType(wantsObject ? VT_UNKNOWN : kind, &argument) == S_OK ? S_OK : DISP_E_TYPEMISMATCH;
}

}  // namespace engine
