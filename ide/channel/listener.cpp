#include "ide/channel/listener.h"

#include <QCoreApplication>

#include "ide/channel/ipc_server.h"
#include "ide/channel/object_names.h"
#include "runtime/qt_text.h"

namespace jdeipc {
namespace {

constexpr unsigned long kStopMilliseconds = 1000;

bool WriteHello(NIpcChannel& channel) {
    NJdeIpcMessage hello{JdeMessageId::Hello, NJdeIpcVarList(1)};
    hello.items.At(0).SetInt64(QCoreApplication::applicationPid());
    return channel.Write(hello);
}

// Empty when the channel holds no scan message, or one without a name.
QString ScannedName(const std::shared_ptr<NIpcChannel>& channel) {
    NJdeIpcMessage scan;
    if (!channel || !channel->Read(scan) || scan.id != JdeMessageId::Scan || scan.items.Count() == 0) return {};
    return ToQString(scan.items.At(0).GetString());
}

// The registry may have been reset since this was posted, and a request may reset it while this runs.
void HandlePostedScan() {
    if (const auto listener = NJdeIpcServer::Instance().Thread()) listener->OnScan();
}

}  // namespace

NIpcThread::NIpcThread(NJdeIpcServer& server)
    : server_(server),
      scan_(
          CreateChannelEvent(MakeScanEventName(QCoreApplication::applicationPid(), server.CurrentChannel()->Index()))),
      exit_(
          CreateChannelEvent(MakeExitEventName(QCoreApplication::applicationPid(), server.CurrentChannel()->Index()))),
      initFinished_(server.CurrentChannel()->InitFinishedEvent()),
      hasGreeted_(WriteHello(*server.CurrentChannel())) {}

void NIpcThread::run() {
    // The application was started for an environment that is not there.
    if (!hasGreeted_) return server_.PostToMainThread(QCoreApplication::quit);

    SetEvent(initFinished_.get());
    const std::array events{scan_.get(), exit_.get(), wakeUp_.get()};
    while (WaitForMultipleObjects(events.size(), events.data(), false, INFINITE) == WAIT_OBJECT_0 && !isStopping_) {
        server_.PostToMainThread(HandlePostedScan);
    }
}

void NIpcThread::Stop() {
    isStopping_ = true;
    SetEvent(exit_.get());
    SetEvent(wakeUp_.get());
    // A listener that does not wake, as when posting hangs, must not hang the application with it. It is ended at its
    // next cancellation point.
    if (!wait(kStopMilliseconds)) {
        terminate();
        wait();
    }
}

void NIpcThread::OnScan() {
    const QString name = ScannedName(server_.CurrentChannel());
    const auto channel = name.isEmpty() ? nullptr : server_.FindChannel(name);
    if (!channel) return;
    const int64_t requester = channel->PeerA().processId;
    if (!IsProcessAlive(static_cast<uint32_t>(requester))) return;

    const QString eventName = MakeConnectEventName(requester, channel->Index());
    UniqueHandle& connect = connectEvents_[eventName];
    if (!connect) connect = CreateChannelEvent(eventName);
    SetEvent(connect.get());
    channel->Serve();
}

void NIpcThread::RemoveConnectEvents(const IIpcChannel& channel) {
    for (const IpcPeerInfo& peer : {channel.PeerA(), channel.PeerB()}) {
        connectEvents_.erase(MakeConnectEventName(peer.processId, channel.Index()));
    }
}

}  // namespace jdeipc
