/*
 * Takes one request from the message, picks a handler by its kind and writes the outcome to the
 * reply. Addresses from the request are looked up in the handle table before they are cast to
 * objects or functions, so the table decides what may be dereferenced or called. The table in turn
 * grows from the replies: the root yields an object and its registrar, a description yields the
 * class's statics, and a call may yield a further object with its registrar. Addresses are entered
 * there after the reply has been written.
 */
#include "ide/request_handler.h"

#include <cstring>

#include "ide/value_conversion.h"

namespace {

using jdeipc::Address;
using jdeipc::AddressOf;
using jdeipc::Request;
using jdeipc::RequestKind;

// The environment is no add-in.
constexpr JSContextEnv kContext;

// For an address that the handle table has accepted. The reference keeps the object alive while a request uses it,
// whatever a nested request releases.
ComPtr<IUnknown> Hold(Address object) {
    return ComPtr<IUnknown>::Share(reinterpret_cast<IUnknown*>(object));
}

// The table records the pair only if Answer succeeds, so it holds no entry for an address that the
// peer was not sent.
void ServeRoot(JdeRoot root, JdeHandleTable& handles, NJdeIpcMessage& reply) {
    NJdeIpcVar object = NJdeIpcVar::FromBits(JdeVarType::Object, AddressOf(root.object));
    if (jdeipc::Answer(reply, jdeipc::ResultReply(std::move(object), AddressOf(root.registrar)))) {
        handles.HandOut(root.object, root.registrar);
    }
}

void ServeRelease(JdeHandleTable& handles, const Request& request) {
    // The object field holds packed addresses here. They are copied out with memcpy because the
    // bytes need not be aligned, and a tail shorter than an address is ignored: with 8-byte
    // addresses, 20 bytes release two objects.
    for (auto rest = request.Object().Bytes(); rest.size() >= sizeof(Address); rest = rest.subspan(sizeof(Address))) {
        Address object = 0;
        std::memcpy(&object, rest.data(), sizeof object);
        handles.GiveBack(object);
    }
}

void ServeDescription(JdeHandleTable& handles, const Request& request, NJdeIpcMessage& reply) {
    const Address registrar = request.Operation();
    // Must come before Hold, which already dereferences the object's address.
    if (!handles.MayDescribe(registrar, request.Object().Bits())) return;
    const ComPtr<IUnknown> object = Hold(request.Object().Bits());
    const JdeClassDescription description = DescribeClass(reinterpret_cast<JSApiRegistrar>(registrar), object.Get());
    if (jdeipc::Answer(reply, MemberRecordsToIpc(description))) handles.HandOutStatics(registrar, description);
}

bool AreAcceptable(std::span<const NJdeIpcVar> arguments, const JdeHandleTable& handles, size_t maxCells) {
    uint64_t cells = 0;
    for (const NJdeIpcVar& argument : arguments) {
        // The sum runs over all arguments and is checked after each, before anything is allocated.
        // A list whose first row has 1000 cells, followed by 999 empty rows, counts as 1,000,000.
        cells += CountArrayCells(argument);
        if (cells > maxCells || !handles.IsObject(argument.GetObject())) return false;
    }
    return true;
}

// Their number and kinds are the statics' to check.
std::vector<NJSVariant> ToScriptValues(std::span<const NJdeIpcVar> arguments) {
    std::vector<NJSVariant> values;
    values.reserve(arguments.size());
    for (const NJdeIpcVar& argument : arguments) {
        NJSVariant& value = values.emplace_back(IpcToScriptValue(argument));
        // IpcToScriptValue leaves objects empty, so they are filled in here. This relies on
        // AreAcceptable having checked the address; objects nested in lists stay empty.
        if (argument.GetType() == JdeVarType::Object) value.SetObject(Hold(argument.GetObject()), VT_UNKNOWN);
    }
    return values;
}

// Only an object that is the result itself becomes a handle; one inside a list goes as a bare address.
void AnswerResult(JdeHandleTable& handles, NJSVariant& result, JSApiRegistrar registrar, const NJSVariant& error,
                  NJdeIpcMessage& reply) {
    // Has to precede the reply: ChangeType works on the result in place, and ScriptValueToIpc
    // sends an object's address only for the two object kinds.
    const bool isObject = kObjectKinds.Contains(result.vt) || result.ChangeType(VT_UNKNOWN) == S_OK;
    if (jdeipc::Answer(reply,
                       jdeipc::ResultReply(ScriptValueToIpc(result), AddressOf(registrar), ScriptValueToIpc(error)))) {
        handles.HandOut(isObject ? result.punkVal : nullptr, registrar);
    }
}

// NOLINTBEGIN(clang-analyzer-core.CallAndMessage): only an address that was handed out gets here, and 0 never is
void CallStatic(JdeHandleTable& handles, const Request& request, int32_t index, NJdeIpcMessage& reply) {
    const Address operation = request.Operation();
    const ComPtr<IUnknown> object = Hold(request.Object().Bits());
    std::vector<NJSVariant> values = ToScriptValues(request.Arguments());
    NJSVariant error;
    if (request.Kind() == RequestKind::Set) {
        reinterpret_cast<JSApiSetOperation>(operation)(kContext, index, object.Get(), values.front(), error);
        // A set has no result, so its reply is a list of the error value alone.
        jdeipc::Answer(reply, NJdeIpcVar::ListOf(ScriptValueToIpc(error)));
        return;
    }

    NJSVariant result;
    JSApiObject type;
    if (request.Kind() == RequestKind::Get) {
        reinterpret_cast<JSApiGetOperation>(operation)(false, kContext, index, object.Get(), result, &type, error);
    } else {
        // Borrows the storage of `values`, which must stay unchanged until the static returns.
        JSApiArguments arguments{values.size(), values.data()};
        reinterpret_cast<JSApiExecuteOperation>(operation)(false, kContext, index, object.Get(), arguments, result,
                                                           &type, error);
    }
    AnswerResult(handles, result, type.registrar, error, reply);
}
// NOLINTEND(clang-analyzer-core.CallAndMessage)

void ServeMember(JdeHandleTable& handles, const Request& request, NJdeIpcMessage& reply) {
    // The arguments are looked at only once the operation is allowed for this kind of request and
    // this object.
    if (!handles.MayCall(request.Kind(), request.Operation(), request.Object().Bits()) ||
        !AreAcceptable(request.Arguments(), handles, reply.segmentSize)) {
        return;
    }
    CallStatic(handles, request, request.MemberIndex(), reply);
}

}  // namespace

void ServeIdeRequest(JdeRoot root, JdeHandleTable& handles, NJdeIpcMessage& message, NJdeIpcMessage& reply) {
    const Request request(message);
    // Set before the first way out, so that a refused request's reply still carries its id.
    reply.id = request.ReplyId();
    if (!request.IsComplete()) return;
    switch (request.Kind()) {
        case RequestKind::Root:
            return ServeRoot(root, handles, reply);
        case RequestKind::Release:
            return ServeRelease(handles, request);
        case RequestKind::Describe:
            return ServeDescription(handles, request, reply);
        case RequestKind::Get:
        case RequestKind::Set:
        case RequestKind::Call:
            return ServeMember(handles, request, reply);
    }
}
