// The application's side of a connection.
#pragma once

#include "ide/channel/default_handler.h"
#include "ide/channel/ipc_channel.h"

class NIpcBeConnectChannel final : public NIpcChannel {
public:
    // The registry has a host, and outlives the channel.
    NIpcBeConnectChannel(NJdeIpcServer& server, const QString& channelName, int32_t index);

    // Blocks the main thread and answers requests: until the peer ends the exchange (true), or until it is gone or the
    // channel is closed (false). A request may drop the channel from the registry, so the caller holds a share in it.
    bool Serve();

    void Close() override;
    bool WaitReply() override { return Serve(); }

private:
    void AnswerRequest();

    NJdeIpcServer& server_;
    uint32_t serveDepth_ = 0;
    NIpcDefaultHandler defaultHandler_;
};
