// The classes that the runtime itself relies on: the base of most office-common classes, and the two that stand for
// objects without a class code.
#include <vector>

#include "runtime/table.h"

using namespace table;

constexpr Row kMsoDispObj[] = {
    ReadOnly(0, u"Application", Entry{7}, AnyObject),
    ReadOnly(1, u"Creator", Entry{8}, Int32),
};
DEFINE_BINDING(NjCmnMsoDispObj, kMsoDispObj);

namespace {

// A text names the member, even one of digits; anything else, the host's owned text too, is taken for its id.
bool IsName(const NJSVariant& member) {
    return member.HoldsText() && member.vt != kKindOwnedText;
}

HRESULT LookUpId(IDispatch& object, const NJSVariant& member, DISPID& id) {
    char16_t* name = member.bstrVal ? member.bstrVal : engine::EmptyBstr();
    return object.GetIDsOfNames(IID_NULL, &name, 1, LOCALE_SYSTEM_DEFAULT, &id);
}

HRESULT ConvertToId(const NJSVariant& member, DISPID& id) {
    nwf::NComVariant number;
    const HRESULT status = VariantChangeType(&number, &member, 0, VT_I4);
    if (Succeeded(status)) id = number.lVal;
    return status;
}

// Answers the id that the object delivered even when it knows no such member.
HRESULT GetMemberId(const MemberCall& call) {
    if (call.arguments.count == 0) return DISP_E_BADPARAMCOUNT;
    const NJSVariant& member = call.arguments.items[0];
    DISPID id = 0;
    if (IsName(member)) {
        const auto object = Query<IDispatch>(call.Self());
        if (!object) return E_NOINTERFACE;
        LookUpId(*object.Get(), member, id);
    } else {
        ConvertToId(member, id);
    }
    call.result->SetInt32(id);
    return S_OK;
}

template <uint16_t Flags>
HRESULT InvokeMember(const MemberCall& call) {
    constexpr bool isPut = Flags == DISPATCH_PROPERTYPUT;
    if (call.arguments.count < (isPut ? 2 : 1)) return DISP_E_BADPARAMCOUNT;
    const auto object = Query<IDispatch>(call.Self());
    if (!object) return E_NOINTERFACE;
    // The object is called with whatever id was found: it answers itself for a member that it lacks, and what is no
    // number stands for its default member. A name for which the object failed and wrote no id is refused.
    const NJSVariant& member = call.arguments.items[0];
    DISPID id = 0;
    if (IsName(member)) {
        const HRESULT found = LookUpId(*object.Get(), member, id);
        if (Failed(found) && id == 0) return found;
    } else {
        ConvertToId(member, id);
    }

    // Borrowed from the argument list, last argument first.
    const auto given = call.arguments.Items().subspan(1);
    std::vector<VARIANT> arguments(given.rbegin(), given.rend());
    DISPID valueId = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{arguments.data(), isPut ? &valueId : nullptr, static_cast<uint32_t>(arguments.size()), isPut};

    nwf::NComVariant result;
    ExceptionRecord exception;
    const HRESULT status =
        object->Invoke(id, IID_NULL, LOCALE_SYSTEM_DEFAULT, Flags, &parameters, &result, &exception, nullptr);
    if (Failed(status)) return status;
    MemberCall typing = call;
    typing.flag = true;  // whatever the caller passed
    return typing.ReturnVariant(result);
}

// The optional word 2 tells the host that the member takes any number of arguments.
consteval Row LateBound(int index, const char16_t* name, Body body) {
    return Method(index, name, body, In(nullptr).OptionalWord(2)).RawArguments();
}

// The enumerator's success codes are passed on, so that a script sees S_FALSE at the end.
HRESULT Fetch(const MemberCall& call, int32_t count) {
    // The result has room for one element.
    if (count != 0 && count != 1) return E_INVALIDARG;
    const auto enumerator = Query<IEnumVARIANT>(call.Self());
    if (!enumerator) return E_NOINTERFACE;
    nwf::NComVariant element;
    const HRESULT status = enumerator->Next(static_cast<uint32_t>(count), &element, nullptr);
    if (Failed(status)) return status;
    const HRESULT stored = call.ReturnVariant(element);
    return Failed(stored) ? stored : status;
}

HRESULT FetchCounted(const MemberCall& call) {
    return Fetch(call, call.Argument<int32_t>(0));
}

HRESULT FetchOne(const MemberCall& call) {
    return Fetch(call, 1);
}

HRESULT Skip(const MemberCall& call) {
    const auto enumerator = Query<IEnumVARIANT>(call.Self());
    return enumerator ? enumerator->Skip(static_cast<uint32_t>(call.Argument<int32_t>(0))) : E_NOINTERFACE;
}

HRESULT Reset(const MemberCall& call) {
    const auto enumerator = Query<IEnumVARIANT>(call.Self());
    return enumerator ? enumerator->Reset() : E_NOINTERFACE;
}

}  // namespace

constexpr Row kDispatchObject[] = {
    LateBound(0, u"GetIDsOfNames", Body{GetMemberId}),
    LateBound(1, u"Invoke", Body{InvokeMember<DISPATCH_METHOD>}),
    LateBound(2, u"Invoke_Set", Body{InvokeMember<DISPATCH_PROPERTYPUT>}),
    LateBound(3, u"Invoke_Get", Body{InvokeMember<DISPATCH_PROPERTYGET>}),
};
DEFINE_BINDING(NjCmnIDispatchObject, kDispatchObject);

constexpr Row kEnumerator[] = {
    Method(0, u"Next", Body{FetchCounted}, In(u"celt", Int32), Returns(Variant)),
    Method(1, u"Skip", Body{Skip}, In(u"celt", Int32)),
    Method(2, u"Reset", Body{Reset}).Described(),
    Method(3, u"next", Body{FetchOne}, Returns(Variant)),
};
DEFINE_BINDING(NjCmnIEnumVARIANT, kEnumerator);
