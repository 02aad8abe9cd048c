// Ways to answer that the extended classes have beside those of MemberCall.
#pragma once

#include "runtime/table.h"

// Gives the result the class that its row declares, whatever the result holds.
inline HRESULT TypeAsDeclared(const MemberCall& call) {
    Resolve(*call.LinkAt(call.member->resultSlot).slot, call.flag, call.resultType);
    return S_OK;
}

// As ReturnObject, but a null object gets the row's class too.
inline HRESULT ReturnTypedObject(const MemberCall& call, ComPtr<IUnknown> object) {
    call.result->SetObject(std::move(object), call.member->resultKind);
    return TypeAsDeclared(call);
}

inline HRESULT ReturnUnsigned64(const MemberCall& call, uint64_t number) {
    call.result->SetInt64As(static_cast<int64_t>(number), VT_UI8);
    return S_OK;
}

// Calls an entry whose last parameter takes the result. Every answer but S_OK is passed on with nothing written.
template <class Owner, size_t Number, class... Parameters>
HRESULT ReturnIfOk(const MemberCall& call, InterfaceSlot<Owner, Number, HRESULT(Parameters...)> entry, auto... inputs) {
    if (!call.object) return call.RefuseNullObject();
    using Out = typename decltype((std::type_identity<Parameters>{}, ...))::type;
    engine::ResultPlace<std::remove_pointer_t<Out>> result(call, 0);
    const HRESULT status = entry(call.Self<Owner>(), inputs..., result.Pass());
    return status == S_OK ? result.Return(call) : status;
}

// The body of a member without parameters that does just that.
template <auto Getter>
HRESULT ReadIfOk(const MemberCall& call) {
    return ReturnIfOk(call, Getter);
}
