// How a channel answers the requests that its host declines.
#pragma once

#include <map>
#include <set>

#include "ide/channel/request.h"
#include "ide/channel/type_info.h"

class NJdeIpcServer;

// Calls only what it has handed out, and only as what it was handed out. Objects are the dispatchers' to check.
class NIpcDefaultHandler {
public:
    explicit NIpcDefaultHandler(const NJdeIpcServer& server) : server_(server) {}

    void HandleCall(NJdeIpcMessage& message, NJdeIpcMessage& reply);

private:
    using Address = jdeipc::Address;

    // The member's function, or 0 when the dispatcher does not serve this kind of request or has no such member.
    Address LookupTarget(jdeipc::RequestKind kind, Address dispatcher, int32_t index) const;

    void ServeRoot(NJdeIpcMessage& reply);
    void ServeMember(const jdeipc::Request& request, NJdeIpcMessage& reply);
    void ServeDescription(const jdeipc::Request& request, NJdeIpcMessage& reply);
    void AnswerResult(NJdeIpcMessage& reply, NJdeIpcVar result, Address describer, NJdeIpcVar error);

    const NJdeIpcServer& server_;
    std::set<Address> describers_;
    std::map<std::pair<jdeipc::RequestKind, Address>, Address> describerOfDispatcher_;
    std::map<Address, jdeipc::FunctionTable> tableOfDescriber_;
};
