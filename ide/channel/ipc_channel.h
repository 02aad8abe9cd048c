// One connection: a segment, and the events through which two processes hand its message area back and forth.
#pragma once

#include <QSharedMemory>
#include <array>

#include "ide/channel/wire_format.h"
#include "platform/synchronization.h"

struct IpcPeerInfo {
    int64_t processId = 0;
    QString name;
};

enum class IpcChannelState : uint32_t { Idle = 0, Closed = 3 };

// Resets itself and starts without a signal. Whichever process comes first makes it; null gives a private one.
UniqueHandle CreateChannelEvent(const QString& name = {});

// Only the low 32 bits of an id in a segment's header name the process.
bool IsProcessAlive(uint32_t processId);

namespace jdeipc {

// Peer A sends requests and peer B serves them. Without a segment a channel has no names and no peers, and is closed.
struct IIpcChannel {
    virtual ~IIpcChannel() = default;
    virtual QString Name() const = 0;
    virtual IpcPeerInfo PeerA() const = 0;
    virtual IpcPeerInfo PeerB() const = 0;
    virtual IpcChannelState State() const = 0;
    // A closed channel stays closed.
    virtual void SetState(IpcChannelState state) = 0;
    virtual int32_t Index() const = 0;
    virtual int32_t Unused() { return 0; }
    virtual void BeginExec() = 0;
    // The outermost one tells peer B that the exchange is over.
    virtual void EndExec() = 0;
    virtual void Close() = 0;
};

}  // namespace jdeipc

// The requester's side, and what both sides share. Used on one thread.
class NIpcChannel : public jdeipc::IIpcChannel {
public:
    NIpcChannel(int64_t connectId, int32_t index);
    ~NIpcChannel() override { MarkClosed(); }

    // A segment that is another user's or smaller than its header is left alone.
    void Attach(const QString& channelName);
    bool Read(NJdeIpcMessage& message) { return ReadMessage(segment_, false, kMessageOffset, message); }
    bool Write(const NJdeIpcMessage& message) { return WriteMessage(segment_, false, kMessageOffset, message); }
    // Tells the peer that this side is done, while an exchange that is under way can still finish.
    void MarkClosed();

    // Stays open as long as anybody has a share in it.
    std::shared_ptr<void> InitFinishedEvent() const { return initFinished_; }

    QString Name() const override;
    IpcPeerInfo PeerA() const override;
    IpcPeerInfo PeerB() const override;
    IpcChannelState State() const override;
    void SetState(IpcChannelState state) override;
    int32_t Index() const override { return index_; }
    void BeginExec() override { ++executionDepth_; }
    void EndExec() override;
    void Close() override;

    // Signals the request that has been written. True when its reply is there, false when none will come.
    virtual bool WaitReply();

protected:
    enum class Event { Notify, ConnectWait, LevelNotify, RenderNest, EndExec, Abandon };

    void Signal(Event event) { SetEvent(HandleOf(event)); }
    // Takes the first of the events that is signalled, and answers as WaitForMultipleObjects does.
    DWORD WaitForAny(Event first, Event second, Event third, DWORD milliseconds);

    bool IsMarkedClosed() const { return isMarkedClosed_; }
    size_t SegmentSize() const { return static_cast<size_t>(segment_.size()); }
    void Detach();

private:
    JdeSegmentHeader CopyHeader() const;
    QString NameOf(Event event) const;
    // Made on first use, under the name that the header gives then.
    HANDLE HandleOf(Event event);

    QSharedMemory segment_;
    const int32_t index_;
    uint32_t executionDepth_ = 0;
    bool isMarkedClosed_ = false;
    const std::shared_ptr<void> initFinished_;
    std::array<UniqueHandle, static_cast<size_t>(Event::Abandon) + 1> events_;
};
