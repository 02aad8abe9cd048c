/*
 * Runs the requesting side of a channel that consists of one shared memory segment and a set of
 * named events. The segment has a header with the channel's name, a state and two process ids,
 * then a single message area that requests and replies overwrite in turn. A new connection can
 * only wait for the hello; Introduce, which AwaitHello calls once it knows the application's id,
 * opens the events that Begin and Exchange need. RemoteObject builds on these exchanges: it
 * fetches its class description once, on construction, and from then on turns member names into
 * the indices that requests carry.
 */
#include "examples/ide_peer/connection.h"

#include <QCoreApplication>
#include <sstream>
#include <stdexcept>

namespace peer {
namespace {

// Offsets in the segment.
constexpr size_t kChannelName = 0;
constexpr size_t kState = 64;
constexpr size_t kRequesterId = 136;
constexpr size_t kApplicationId = 208;
// Each id takes eight bytes, so the message area starts at 208 + 8 = 216 and runs to the end of
// the segment.
constexpr size_t kMessage = 216;

Value TextOf(const QString& text) {
    return Text(text.toStdU16String());
}

// The one list that a reply holds.
Value AnswerIn(Message reply) {
    if (reply.items.empty()) throw std::runtime_error("the application refused a request");
    return std::move(reply.items.front());
}

}  // namespace

// The event resets itself, so one successful wait uses up one signal. CreateEventW opens the
// existing event when the name is already taken, so either side may come first.
Event::Event(const QString& name)
    : name_(name), handle_(CreateEventW(nullptr, false, false, name.toStdU16String().c_str())) {
    if (!handle_) throw std::runtime_error("cannot open " + name.toStdString());
}

void Event::Await(HANDLE process) const {
    const HANDLE handles[] = {handle_.get(), process};
    // Without a process the count of 1 hides the null second handle. The event stands first
    // because the lowest signalled index is reported: a signal given just before the process ended
    // still counts. The end of the process and a timeout both give another result and throw.
    if (WaitForMultipleObjects(process ? 2 : 1, handles, false, kPatienceMilliseconds) != WAIT_OBJECT_0) {
        throw std::runtime_error("waited in vain for " + name_.toStdString());
    }
}

Connection::Connection(int64_t id, int32_t index, int segmentSize) : id_(id), index_(index) {
    // For id 42 and index 1 the key is ShareMemory_Channel_42_sht1.
    segment_.setKey(QStringLiteral("ShareMemory_%1%2").arg(ChannelName()).arg(index));
    // A segment that a crash has left behind goes with the next detach.
    if (!segment_.create(segmentSize) && !(segment_.attach() && segment_.detach() && segment_.create(segmentSize))) {
        throw std::runtime_error(segment_.errorString().toStdString());
    }
    // The bare UTF-16 text goes in, without tag or length. Twelve fixed characters and at most 20
    // for the id make 64 bytes, so the name cannot run into the state.
    Put(kChannelName, TextOf(ChannelName()).payload);
    // Its name needs only what the connect string tells, so it can be opened before the
    // application's process id is known.
    events.initFinished = Event(QStringLiteral("Event_InitFinished_%1.%2").arg(id).arg(index));
}

int64_t Connection::AwaitHello(HANDLE process) {
    events.initFinished.Await(process);
    const Message hello = Read();
    if (hello.id != kHello || hello.items.size() != 1 || hello.items[0].tag != kInt64) {
        throw std::runtime_error("the first message is no hello");
    }
    const auto application = static_cast<int64_t>(hello.items[0].Bits());
    Introduce(QCoreApplication::applicationPid(), application, index_);
    return application;
}

void Connection::Introduce(int64_t requester, int64_t application, int32_t scanIndex) {
    Put(kRequesterId, BytesOf(requester));
    Put(kApplicationId, BytesOf(application));
    // The two sides find each other's events by name alone, so a changed letter means a wait that
    // times out. For requester 10, application 20 and index 1, connect is Event_Connect_10.1,
    // endExec is MPIPC_EndExec_20.1 and notify is MPIPC_Event_Notify_10_20.
    events.scan = Event(QStringLiteral("Event_Scan_%1.%2").arg(application).arg(scanIndex));
    events.connect = Event(QStringLiteral("Event_Connect_%1.%2").arg(requester).arg(index_));
    events.connectWait = Event(QStringLiteral("MPIPC_Event_ConnectWait_%1.%2").arg(requester).arg(index_));
    events.endExec = Event(QStringLiteral("MPIPC_EndExec_%1.%2").arg(application).arg(index_));
    events.notify = Event(QStringLiteral("MPIPC_Event_Notify_%1_%2").arg(requester).arg(application));
    events.levelNotify = Event(QStringLiteral("MPIPC_Event_LevelNotify_%1_%2").arg(requester).arg(application));
    events.renderNest = Event(QStringLiteral("MPIPC_Event_RenderNest_%1_%2").arg(requester).arg(application));
}

void Connection::Begin() {
    Scan(ChannelName());
    events.connect.Await();
}

void Connection::Scan(const QString& channelName) {
    // The message must be in place before the signal, or the application could read what was there
    // before.
    Write(Encode({kScan, {TextOf(channelName)}}));
    events.scan.Signal();
}

// Request and reply share one area, so only one exchange can be under way, and reading before
// connectWait is signalled could decode the request itself. The returned message owns its bytes,
// so the next request does not disturb it.
Message Connection::Exchange(std::string_view request) {
    Write(request);
    events.notify.Signal();
    events.connectWait.Await();
    return Read();
}

void Connection::Write(std::string_view message) {
    Put(kMessage, message);
}

Message Connection::Read() const {
    // The view reaches to the end of the segment. Decoding goes by the counts and lengths in the
    // message and ignores what an earlier, longer one left behind it.
    return Decode(Content().substr(kMessage));
}

uint32_t Connection::State() const {
    uint32_t state = 0;
    Content().copy(reinterpret_cast<char*>(&state), sizeof state, kState);
    return state;
}

void Connection::SetState(uint32_t state) {
    Put(kState, BytesOf(state));
}

void Connection::Put(size_t offset, std::string_view bytes) {
    // Nothing is written when the bytes do not fit. The default segment of 1048576 bytes leaves
    // 1048360 for a message.
    if (offset + bytes.size() > Content().size()) throw std::runtime_error("the segment is too small");
    bytes.copy(static_cast<char*>(segment_.data()) + offset, bytes.size());
}

std::string_view Connection::Content() const {
    return {static_cast<const char*>(segment_.constData()), static_cast<size_t>(segment_.size())};
}

RemoteObject RemoteObject::Root(Connection& connection) {
    return {connection, AnswerIn(connection.Request({Value(), Int32(kRoot)}))};
}

// Members are initialised in the order of their declaration: the describe request needs object and
// registrar, so both must stay declared before description. It uses the parameter because
// connection_ is not bound yet.
RemoteObject::RemoteObject(Connection& connection, const Value& reply)
    : object(reply[0]),
      registrar(reply[1]),
      description(AnswerIn(connection.Request({object, Int32(kDescribe), registrar}))),
      connection_(connection) {
    for (const Value& member : description[3].elements) indexOfMember_[member[1].Text()] = member[2];
}

std::vector<Value> RemoteObject::RequestFor(RequestKind kind, const std::u16string& member,
                                            std::vector<Value> arguments) const {
    // Only get, set and call are valid here: their kinds 2, 3 and 4 pick items 0, 1 and 2 of the
    // description. A member that was not described makes at() throw before anything is sent.
    const Value& operation = description[static_cast<size_t>(kind - kGet)];
    arguments.insert(arguments.begin(), {object, Int32(kind), operation, indexOfMember_.at(member)});
    return arguments;
}

// No status comes back. The error value, which is the last of a reply, is all that tells of a failure.
Value RemoteObject::Ask(RequestKind kind, const std::u16string& member, std::vector<Value> arguments) const {
    Value answer = AnswerIn(connection_.Request(RequestFor(kind, member, std::move(arguments))));
    if (answer.elements.back().tag == kEmpty) return answer;
    throw std::runtime_error((std::ostringstream() << Text(member) << " failed: " << answer.elements.back()).str());
}

void RemoteObject::Release() const {
    // The object's payload goes back unchanged under the tag kBytes. The reply is awaited, which
    // keeps the exchanges in step, but not looked at.
    connection_.Request({{kBytes, object.payload}, Int32(kRelease)});
}

}  // namespace peer
