/*
 * Keeps the registered host, its channels and the listener thread in step. Registration copies the
 * host's registrar and root, appends a channel and starts a listener unless one is still running.
 * The listener posts each scan through PostToMainThread, and on the main thread FindChannel turns
 * the scanned name into the channel that serves it. Reset takes this down again, the thread first
 * and the host last.
 */
#include "ide/channel/ipc_server.h"

#include <algorithm>
#include <utility>

#include "ide/channel/object_names.h"
#include "runtime/qt_text.h"

bool RegisterRootObj(jdeipc::IJdeIpcHost* host) {
    return NJdeIpcServer::Instance().RegisterHost(host);
}

NJdeIpcServer& NJdeIpcServer::Instance() {
    static NJdeIpcServer server;
    return server;
}

bool NJdeIpcServer::RegisterHost(jdeipc::IJdeIpcHost* host) {
    if (!host) return false;
    NJdeIpcVar applicationName;
    host->GetAppName(applicationName);
    rootRegistrar_ = host->GetRootGetProperties();
    host->GetRootObject(root_);
    SetHost(host);

    const QString channelName = MakeChannelName(host->GetConnectId(), ToQString(applicationName.GetString()));
    channels_.push_back(std::make_shared<NIpcBeConnectChannel>(*this, channelName, host->GetConnectSubId()));
    if (listener_ && !listener_->HasEnded()) return true;

    StopListener();
    // The constructor dereferences CurrentChannel(), so the new channel must already be in the
    // list.
    listener_ = std::make_shared<jdeipc::NIpcThread>(*this);
    listener_->start(QThread::NormalPriority);
    return true;
}

void NJdeIpcServer::Reset() {
    // Once the thread is stopped, it can post nothing more through the host that is cleared below.
    StopListener();
    for (const auto& channel : std::exchange(channels_, {})) channel->MarkClosed();
    rootRegistrar_ = 0;
    SetHost(nullptr);
}

// Dropping it is not enough, as a running request has a share in it.
void NJdeIpcServer::StopListener() {
    if (const auto listener = std::exchange(listener_, nullptr)) listener->Stop();
}

std::shared_ptr<NIpcBeConnectChannel> NJdeIpcServer::FindChannel(const QString& name) {
    std::erase_if(channels_, [](const auto& channel) {
        const bool isClosed = channel->State() == IpcChannelState::Closed;
        if (isClosed) channel->MarkClosed();
        return isClosed;
    });
    // Among equal names the channel registered first wins.
    const auto found = std::ranges::find(channels_, name, &NIpcBeConnectChannel::Name);
    return found != channels_.end() ? *found : nullptr;
}

std::shared_ptr<NIpcBeConnectChannel> NJdeIpcServer::CurrentChannel() const {
    return channels_.empty() ? nullptr : channels_.back();
}

void NJdeIpcServer::GetRoot(jdeipc::Address& registrar, NJdeIpcVar& root) const {
    registrar = rootRegistrar_;
    root.Assign(root_);
}

void NJdeIpcServer::SetHost(jdeipc::IJdeIpcHost* host) {
    const std::lock_guard lock(hostMutex_);
    host_ = host;
}

void NJdeIpcServer::PostToMainThread(void (*function)()) {
    // Held during the call too, so SetHost cannot replace the host until the post has returned.
    const std::lock_guard lock(hostMutex_);
    if (host_) host_->PostToMainThread(function);
}
