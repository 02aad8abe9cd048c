/*
 * Holds one end of a channel between two processes, which share a header in a memory segment and
 * wake each other with named events. Attach has to come before the events are used, as most of
 * their names are made from the peer ids in the header. A requester waits in WaitReply, and
 * EndExec closes the execution and returns the channel to idle. Closed is the final state, and
 * also what a channel without a segment reports.
 */
#include "ide/channel/ipc_channel.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <utility>

#include "ide/channel/object_names.h"
#include "platform/segment_owner.h"
#include "runtime/qt_text.h"

namespace {

constexpr DWORD kReplyPollMilliseconds = 1000;

QString NameIn(std::span<const char16_t> field) {
    // The name ends at the first null character or at the end of the field, so a completely filled
    // field is not read past.
    return ToQString(std::u16string_view(field.begin(), std::ranges::find(field, u'\0')));
}

}  // namespace

UniqueHandle CreateChannelEvent(const QString& name) {
    // The event resets itself after waking one wait and starts unsignalled. If the name already
    // exists, Windows opens that event, so it does not matter which peer comes first.
    return UniqueHandle(CreateEventW(nullptr, false, false, name.isNull() ? nullptr : WideView(name).data()));
}

bool IsProcessAlive(uint32_t processId) {
    const UniqueHandle process(OpenProcess(SYNCHRONIZE, false, processId));
    // A process handle is signalled once the process has ended, so a timeout means that it still
    // runs. A process that cannot be opened counts as gone.
    return process && WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT;
}

NIpcChannel::NIpcChannel(int64_t connectId, int32_t index)
    : index_(index), initFinished_(CreateChannelEvent(MakeInitFinishedEventName(connectId, index))) {}

// The segment

void NIpcChannel::Attach(const QString& channelName) {
    segment_.setKey(MakeSharedMemoryKey(channelName, index_));
    if (!segment_.attach(QSharedMemory::ReadWrite)) return;
    // The size is tested first, because a smaller segment could not hold the header that later
    // reads copy.
    if (std::cmp_less(segment_.size(), sizeof(JdeSegmentHeader)) || !IsSegmentOfThisUser(segment_.constData()))
        Detach();
}

void NIpcChannel::Detach() {
    if (!segment_.isAttached()) return;
    segment_.detach();
    segment_.setKey(QString());
}

JdeSegmentHeader NIpcChannel::CopyHeader() const {
    JdeSegmentHeader header{};
    header.state = static_cast<uint32_t>(IpcChannelState::Closed);
    if (segment_.isAttached()) std::memcpy(&header, segment_.constData(), sizeof header);
    return header;
}

QString NIpcChannel::Name() const {
    return NameIn(CopyHeader().channelName);
}

IpcPeerInfo NIpcChannel::PeerA() const {
    const JdeSegmentHeader header = CopyHeader();
    return {header.peerAId, NameIn(header.peerAName)};
}

IpcPeerInfo NIpcChannel::PeerB() const {
    const JdeSegmentHeader header = CopyHeader();
    return {header.peerBId, NameIn(header.peerBName)};
}

IpcChannelState NIpcChannel::State() const {
    return static_cast<IpcChannelState>(CopyHeader().state);
}

void NIpcChannel::SetState(IpcChannelState state) {
    // This keeps a closed channel from being reopened, and also guards the write below, since a
    // detached segment reads as Closed.
    if (State() == IpcChannelState::Closed) return;
    static_cast<JdeSegmentHeader*>(segment_.data())->state = static_cast<uint32_t>(state);
}

// Only once: by the time that this object is destroyed, the peer may be using the segment for a new channel.
void NIpcChannel::MarkClosed() {
    if (!std::exchange(isMarkedClosed_, true)) NIpcChannel::SetState(IpcChannelState::Closed);
}

void NIpcChannel::Close() {
    MarkClosed();
    events_ = {};
}

// The events

QString NIpcChannel::NameOf(Event event) const {
    const JdeSegmentHeader header = CopyHeader();
    switch (event) {
        case Event::Notify:
            return MakeNotifyEventName(header.peerAId, header.peerBId);
        case Event::ConnectWait:
            return MakeConnectWaitEventName(header.peerAId, index_);
        case Event::LevelNotify:
            return MakeLevelNotifyEventName(header.peerAId, header.peerBId);
        case Event::RenderNest:
            return MakeRenderNestEventName(header.peerAId, header.peerBId);
        case Event::EndExec:
            return MakeEndExecEventName(header.peerBId, index_);
        case Event::Abandon:
            return MakeAbandonEventName(header.peerBId, index_);
    }
    return {};
}

HANDLE NIpcChannel::HandleOf(Event event) {
    UniqueHandle& handle = events_[static_cast<size_t>(event)];
    // The handle is kept under the name that the header gave at first use, and later changes to
    // the header do not affect it.
    if (!handle) handle = CreateChannelEvent(NameOf(event));
    return handle.get();
}

DWORD NIpcChannel::WaitForAny(Event first, Event second, Event third, DWORD milliseconds) {
    const std::array handles{HandleOf(first), HandleOf(second), HandleOf(third)};
    // The result tells the position of the signalled handle, and the lowest wins if several are.
    // WaitReply relies on this order: a reply counts before an abandonment.
    return WaitForMultipleObjects(handles.size(), handles.data(), false, milliseconds);
}

// The requester's side

void NIpcChannel::EndExec() {
    if (executionDepth_ == 0) return;
    // Nested executions end with the outermost: at depth 2 the first call just lowers it to 1, and
    // the second signals and sets Idle.
    if (--executionDepth_ > 0) return;
    Signal(Event::EndExec);
    SetState(IpcChannelState::Idle);
}

// True means that the reply was signalled. There is no overall time limit: the wait goes on for as
// long as peer B lives and does not abandon it.
bool NIpcChannel::WaitReply() {
    // Opened before the request is signalled: a signal is lost when peer B closes the only handle to its event.
    HandleOf(Event::ConnectWait);
    Signal(Event::Notify);
    while (true) {
        switch (WaitForAny(Event::ConnectWait, Event::LevelNotify, Event::Abandon, kReplyPollMilliseconds)) {
            case WAIT_OBJECT_0:
                return true;
            case WAIT_OBJECT_0 + 1:
                // Peer B has begun to serve again inside the request, and cannot go on until that is ended.
                Signal(Event::RenderNest);
                break;
            case WAIT_OBJECT_0 + 2: {
                // Peeking lets messages sent by other threads be delivered, while posted ones stay
                // in the queue.
                MSG message{};
                PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
                return false;
            }
            case WAIT_TIMEOUT:
                // Each second without a signal is used to notice a peer that died silently and to
                // keep Qt's events moving. User input is held back, so that it is not handled in
                // the middle of a request.
                if (!IsProcessAlive(static_cast<uint32_t>(PeerB().processId))) return false;
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                break;
            // A failed wait ends here, as repeating it could loop forever.
            default:
                return false;
        }
    }
}
