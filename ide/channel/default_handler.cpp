/*
 * Answers requests by calling functions at addresses named in the messages, once they are found
 * among those given out earlier. The root's reply makes a describer known, and describing it makes
 * known its dispatchers and its table of member functions. Get, set and call requests depend on
 * both. Their results can bring further describers, which continue the chain.
 */
#include "ide/channel/default_handler.h"

#include "ide/channel/ipc_server.h"

using jdeipc::RequestKind;

void NIpcDefaultHandler::HandleCall(NJdeIpcMessage& message, NJdeIpcMessage& reply) {
    const jdeipc::Request request(message);
    reply.id = request.ReplyId();
    // The id is already set, so even an incomplete request gets a reply that can be matched to it.
    // A release likewise gets nothing more than the id.
    if (!request.IsComplete()) return;
    if (request.Kind() == RequestKind::Root) {
        ServeRoot(reply);
    } else if (request.Kind() == RequestKind::Describe) {
        ServeDescription(request, reply);
    } else if (request.Kind() != RequestKind::Release) {
        ServeMember(request, reply);
    }
}

jdeipc::Address NIpcDefaultHandler::LookupTarget(RequestKind kind, Address dispatcher, int32_t index) const {
    // The kind is part of the key, so an address given out as a getter is not found when a request
    // uses it as a setter.
    const auto entry = describerOfDispatcher_.find({kind, dispatcher});
    if (entry == describerOfDispatcher_.end()) return 0;
    const jdeipc::FunctionTable& table = tableOfDescriber_.at(entry->second);
    // A negative index turns into a huge one, so the single comparison below covers both ends of
    // the table.
    const auto position = static_cast<size_t>(index);
    return position < table.size() ? table[position] : 0;
}

void NIpcDefaultHandler::ServeRoot(NJdeIpcMessage& reply) {
    Address describer = 0;
    NJdeIpcVar root;
    server_.GetRoot(describer, root);
    AnswerResult(reply, std::move(root), describer, {});
}

// NOLINTBEGIN(clang-analyzer-core.CallAndMessage): only an address that was handed out gets here, and 0 never is
void NIpcDefaultHandler::ServeMember(const jdeipc::Request& request, NJdeIpcMessage& reply) {
    const Address dispatcher = request.Operation();
    const Address target = LookupTarget(request.Kind(), dispatcher, request.MemberIndex());
    if (target == 0) return;

    NJdeIpcVar error;
    if (request.Kind() == RequestKind::Set) {
        reinterpret_cast<jdeipc::Setter>(dispatcher)(target, request.Object(), request.Arguments().front(), error);
        // A set answers with a list of the error alone; the other kinds also carry a result and
        // its describer.
        jdeipc::Answer(reply, NJdeIpcVar::ListOf(std::move(error)));
        return;
    }

    NJdeIpcVar result;
    Address describer = 0;
    if (request.Kind() == RequestKind::Get) {
        reinterpret_cast<jdeipc::Getter>(dispatcher)(target, request.Object(), result, describer, error);
    } else {
        NJdeIpcVarList arguments;
        for (NJdeIpcVar& argument : request.Arguments()) arguments.Append(std::move(argument));
        reinterpret_cast<jdeipc::Executer>(dispatcher)(target, request.Object(), arguments, result, describer, error);
    }
    AnswerResult(reply, std::move(result), describer, std::move(error));
}

void NIpcDefaultHandler::ServeDescription(const jdeipc::Request& request, NJdeIpcMessage& reply) {
    const Address describer = request.Operation();
    if (!describers_.contains(describer)) return;

    jdeipc::FunctionTable table;
    NApiTypeInfo type(table);
    reinterpret_cast<jdeipc::TypeDescriber>(describer)(request.Object(), type);
    // Nothing is recorded unless the description was answered. The table is stored before the
    // dispatchers that lead to it, so LookupTarget finds a table for each entry.
    if (!jdeipc::Answer(reply, TypeInfoToVar(type))) return;

    tableOfDescriber_[describer] = std::move(table);
    for (const auto& role : {std::pair{RequestKind::Get, type.getter}, std::pair{RequestKind::Set, type.setter},
                             std::pair{RequestKind::Call, type.executer}}) {
        if (role.second != 0) describerOfDispatcher_[role] = describer;
    }
}
// NOLINTEND(clang-analyzer-core.CallAndMessage)

void NIpcDefaultHandler::AnswerResult(NJdeIpcMessage& reply, NJdeIpcVar result, Address describer, NJdeIpcVar error) {
    const bool isHandedOut = jdeipc::Answer(reply, jdeipc::ResultReply(std::move(result), describer, std::move(error)));
    // A result without a describer has 0 here, which must not become a known address.
    if (isHandedOut && describer != 0) describers_.insert(describer);
}
