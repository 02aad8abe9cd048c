/*
 * Records how the library describes a class and carries member access back to it. AddProperty
 * hands out a ScriptMember, on which the library then declares parameters and the result type.
 * Later, Get, Set and Call of a ScriptObject pass that member's index to the extension object, or
 * else to the class's static operation with `core`. What comes back is gathered in an Outcome.
 */
#include "standin/host/script_class.h"

#include "runtime/qt_text.h"

namespace standin {
namespace {

// What a parameter's optional word says.
constexpr uint32_t kRequired = 0;
constexpr uint32_t kAnyNumber = 2;

// A pointer-sized result that the library has typed is an object, and its reference comes with it. Without a payload
// it is a type object, which holds nothing.
void TakeOverObject(Outcome& outcome) {
    NJSVariant& result = outcome.result;
    // A null pointer, or one without a result type, stays as it is.
    if (result.vt != kKindPointer || !result.byref || !outcome.resultType.registrar) return;
    auto* object = static_cast<IUnknown*>(result.byref);
    result.SetObject(ComPtr<IUnknown>::Adopt(object), VT_UNKNOWN);
}

}  // namespace

VARTYPE ScriptMember::KindOfArgument(size_t position) const {
    if (position < parameterKinds_.size()) return parameterKinds_[position];
    // With kinds VT_BSTR and VT_I4, position 5 gives VT_I4 if the last parameter is variadic, else
    // VT_VARIANT. back() is valid because AddParam stores a kind before it sets the flag.
    return isVariadic_ ? parameterKinds_.back() : VT_VARIANT;
}

int32_t ScriptMember::AddParam(uint32_t valueKind, const char16_t* /*parameterName*/, uint32_t optional) {
    parameterKinds_.push_back(static_cast<VARTYPE>(valueKind));
    // Counts up to the last required parameter: required, optional, required gives 3, so the
    // optional one in between counts too.
    if (optional == kRequired) requiredCount = parameterKinds_.size();
    // Overwritten by each call, so only the last parameter decides.
    isVariadic_ = optional == kAnyNumber;
    return S_OK;
}

int32_t ScriptMember::SetReturnTypeName(uint32_t /*valueKind*/, const char16_t* typeName) {
    resultTypeName = ToQString(typeName);
    return S_OK;
}

// Drops the parameters, the required count and the result type. Assigning in place keeps the
// pointer valid that AddProperty gave out.
int32_t ScriptMember::Reset() {
    *this = ScriptMember(name, kind, index);
    return S_OK;
}

IJSPropertyInfo* ScriptClass::AddProperty(const char16_t* memberName, MemberKind kind, uint32_t index,
                                          uint32_t /*flags*/) {
    // The caller keeps this pointer while more members are added. A deque does not move its
    // elements when it grows at the end, as a vector would.
    return &members.emplace_back(ToQString(memberName), kind, static_cast<int>(index));
}

// Needs an extension object or a class with static operations. A failure is not thrown, so the
// caller has to look at the status and the error.
Outcome ScriptObject::Get(const JSContextEnv& context, const ScriptMember& member) const {
    Outcome out;
    out.status = extension
                     ? extension->GetProperty(context, member.index, &out.resultType, out.result, out.error)
                     : scriptClass->get(true, context, member.index, core, out.result, &out.resultType, out.error);
    TakeOverObject(out);
    return out;
}

// There is no result here, and so no object to take over.
Outcome ScriptObject::Set(const JSContextEnv& context, const ScriptMember& member, NJSVariant& newValue) const {
    Outcome out;
    out.status = extension ? extension->SetProperty(context, member.index, newValue, out.error)
                           : scriptClass->set(context, member.index, core, newValue, out.error);
    return out;
}

Outcome ScriptObject::Call(const JSContextEnv& context, const ScriptMember& member, JSApiArguments arguments) const {
    Outcome out;
    out.status = extension ? extension->Invoke(context, member.index, arguments, out.result, &out.resultType, out.error)
                           : scriptClass->execute(true, context, member.index, core, arguments, out.result,
                                                  &out.resultType, out.error);
    TakeOverObject(out);
    return out;
}

}  // namespace standin
