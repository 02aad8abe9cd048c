// The thread that announces the application and then sleeps until the development environment asks to be served.
#pragma once

#include <QThread>
#include <atomic>
#include <map>

#include "ide/channel/ipc_channel.h"

class NJdeIpcServer;

namespace jdeipc {

// Everything but `run` happens on the main thread. Of this object `run` reads only what is constant or atomic, and it
// touches no channel.
class NIpcThread final : public QThread {
public:
    // Writes the hello into the registry's current channel.
    explicit NIpcThread(NJdeIpcServer& server);
    ~NIpcThread() override { Stop(); }

    // Returns when the thread has ended, which it is made to when it has not within a second; nothing is posted after
    // that.
    void Stop();
    // Also true while a thread whose hello failed is still on its way out.
    bool HasEnded() const { return !hasGreeted_ || isFinished(); }

    // Serves the channel that the scan message in the current channel names.
    void OnScan();
    void RemoveConnectEvents(const IIpcChannel& channel);

private:
    void run() override;

    NJdeIpcServer& server_;
    const UniqueHandle scan_;
    const UniqueHandle exit_;
    // Unlike the exit event, no other process can take this one's signal away.
    const UniqueHandle wakeUp_ = CreateChannelEvent();
    std::atomic<bool> isStopping_ = false;
    const std::shared_ptr<void> initFinished_;
    const bool hasGreeted_;
    std::map<QString, UniqueHandle> connectEvents_;
};

}  // namespace jdeipc
