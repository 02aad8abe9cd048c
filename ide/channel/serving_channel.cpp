/*
 * Answers the peer's requests one at a time on the thread that calls Serve. Each turn waits for an
 * event, reads the request from the segment, offers it to the host and then to the default
 * handler, writes the reply over the channel and signals the peer. Waiting for a reply also means
 * serving, so Serve can be entered again while a request is being handled.
 */
#include "ide/channel/serving_channel.h"

#include <QScopedValueRollback>

#include "ide/channel/ipc_server.h"

namespace {

constexpr DWORD kLivenessPollMilliseconds = 3000;

}  // namespace

NIpcBeConnectChannel::NIpcBeConnectChannel(NJdeIpcServer& server, const QString& channelName, int32_t index)
    : NIpcChannel(server.Host()->GetConnectId(), index), server_(server), defaultHandler_(server) {
    Attach(channelName);
}

bool NIpcBeConnectChannel::Serve() {
    // The depth goes back on every return. Only an inner call, from depth 2 on, signals the level
    // event.
    const QScopedValueRollback<uint32_t> nesting(serveDepth_, serveDepth_ + 1);
    if (serveDepth_ > 1) Signal(Event::LevelNotify);
    while (!IsMarkedClosed()) {
        switch (WaitForAny(Event::Notify, Event::RenderNest, Event::EndExec, kLivenessPollMilliseconds)) {
            case WAIT_OBJECT_0:
                AnswerRequest();
                break;
            case WAIT_OBJECT_0 + 1:
            case WAIT_OBJECT_0 + 2:
                return true;
            case WAIT_TIMEOUT:
                // A timeout alone ends nothing: the peer may be idle, so the wait goes on while
                // its process lives.
                if (!IsProcessAlive(static_cast<uint32_t>(PeerA().processId))) return false;
                break;
            default:
                return false;
        }
    }
    return false;
}

void NIpcBeConnectChannel::AnswerRequest() {
    // A request that cannot be read stays without items, and is refused for that.
    NJdeIpcMessage request{{}, {}, SegmentSize()};
    Read(request);

    NJdeIpcMessage reply{JdeMessageId::Reply, {}, SegmentSize()};
    jdeipc::IJdeIpcHost* const host = server_.Host();
    if (!host || !host->HandleRequest(request, reply)) defaultHandler_.HandleCall(request, reply);

    // A reply that cannot be written is replaced by an empty one with the same id. The signal
    // follows in either case, or the peer would go on waiting.
    if (!Write(reply)) Write({reply.id, {}});
    Signal(Event::ConnectWait);
}

void NIpcBeConnectChannel::Close() {
    if (const auto listener = server_.Thread()) listener->RemoveConnectEvents(*this);
    NIpcChannel::Close();
    Detach();
}
