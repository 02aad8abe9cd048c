// The registry of the process: the host that has registered, its channels and the listener.
#pragma once

#include <mutex>

#include "ide/channel/ipc_host.h"
#include "ide/channel/listener.h"
#include "ide/channel/serving_channel.h"

// Used on the main thread, but for PostToMainThread. Channels and the listener are handed out as shares, since the
// request that one of them is running may reset the registry.
class NJdeIpcServer {
public:
    static NJdeIpcServer& Instance();
    ~NJdeIpcServer() { Reset(); }

    // Adds a channel, which becomes the current one. Only a new listener announces its channel.
    bool RegisterHost(jdeipc::IJdeIpcHost* host);
    void Reset();

    // First drops the channels that are closed.
    std::shared_ptr<NIpcBeConnectChannel> FindChannel(const QString& name);
    // Where scan messages arrive: the latest channel that is left, or null.
    std::shared_ptr<NIpcBeConnectChannel> CurrentChannel() const;
    // Null before the first registration and after a reset.
    std::shared_ptr<jdeipc::NIpcThread> Thread() const { return listener_; }

    jdeipc::IJdeIpcHost* Host() const { return host_; }
    void GetRoot(jdeipc::Address& registrar, NJdeIpcVar& root) const;
    // Does nothing without a host.
    void PostToMainThread(void (*function)());

private:
    NJdeIpcServer() = default;

    void StopListener();
    void SetHost(jdeipc::IJdeIpcHost* host);

    std::shared_ptr<jdeipc::NIpcThread> listener_;
    std::vector<std::shared_ptr<NIpcBeConnectChannel>> channels_;
    jdeipc::Address rootRegistrar_ = 0;
    NJdeIpcVar root_;
    // Held to change the host, and to use it off the main thread.
    std::mutex hostMutex_;
    jdeipc::IJdeIpcHost* host_ = nullptr;
};

inline void ResetJdeIpcServer() {
    NJdeIpcServer::Instance().Reset();
}
