// A development environment's side of the channel. What goes wrong is thrown as std::runtime_error.
#pragma once

#include <QSharedMemory>
#include <map>

#include "examples/ide_peer/message.h"
#include "platform/synchronization.h"

namespace peer {

inline constexpr int kPatienceMilliseconds = 120'000;

// Shared with the application by its name.
class Event {
public:
    Event() = default;
    explicit Event(const QString& name);

    void Signal() const { SetEvent(handle_.get()); }
    bool TakeIfSignalled() const { return WaitForSingleObject(handle_.get(), 0) == WAIT_OBJECT_0; }
    // Gives up when the process, if one is given, ends first.
    void Await(HANDLE process = nullptr) const;

private:
    QString name_;
    UniqueHandle handle_;
};

class Connection {
public:
    // Makes the segment, which must be there before the application is connected.
    Connection(int64_t id, int32_t index, int segmentSize = 1 << 20);

    QString ConnectString() const { return QStringLiteral("%1#%2").arg(id_).arg(index_); }
    QString ChannelName() const { return QStringLiteral("Channel_%1_sht").arg(id_); }

    // Waits until the application has announced itself, introduces this process and answers the application's id.
    int64_t AwaitHello(HANDLE process = nullptr);
    // Writes both process ids into the header and opens the events that are named after them. The application listens
    // for scans under the index of its first connection.
    void Introduce(int64_t requester, int64_t application, int32_t scanIndex);

    // Between these two the application's main thread does nothing but answer requests.
    void Begin();
    void End() { events.endExec.Signal(); }

    Message Request(std::vector<Value> items) { return Exchange(Encode({kRequest, std::move(items)})); }
    Message Exchange(std::string_view request);

    // The steps of the above.
    void Write(std::string_view message);
    Message Read() const;
    void Scan(const QString& channelName);

    // 3 once either side has closed the channel.
    uint32_t State() const;
    void SetState(uint32_t state);

    struct Events {
        Event initFinished, scan, connect, notify, connectWait, levelNotify, renderNest, endExec;
    } events;

private:
    void Put(size_t offset, std::string_view bytes);
    std::string_view Content() const;

    const int64_t id_;
    const int32_t index_;
    QSharedMemory segment_;
};

enum RequestKind : int32_t { kRoot = 0, kRelease = 1, kGet = 2, kSet = 3, kCall = 4, kDescribe = 5 };

// An object of the application with its described class. It is driven by member name, and given back by Release.
class RemoteObject {
public:
    static RemoteObject Root(Connection& connection);

    Value Get(const std::u16string& member) const { return Ask(kGet, member, {})[0]; }
    void Set(const std::u16string& member, Value value) const { Ask(kSet, member, {std::move(value)}); }
    Value Call(const std::u16string& member, std::vector<Value> arguments = {}) const {
        return Ask(kCall, member, std::move(arguments))[0];
    }
    RemoteObject GetObject(const std::u16string& member) const { return {connection_, Ask(kGet, member, {})}; }
    RemoteObject CallForObject(const std::u16string& member, std::vector<Value> arguments) const {
        return {connection_, Ask(kCall, member, std::move(arguments))};
    }
    void Release() const;

    // The items of a get, a set or a call.
    std::vector<Value> RequestFor(RequestKind kind, const std::u16string& member,
                                  std::vector<Value> arguments = {}) const;

    const Value object;
    const Value registrar;
    // [get, set, execute, [[kind, name, index, type, type id, parameters], ...]]
    const Value description;

private:
    RemoteObject(Connection& connection, const Value& reply);

    Value Ask(RequestKind kind, const std::u16string& member, std::vector<Value> arguments) const;

    Connection& connection_;
    std::map<std::u16string, Value> indexOfMember_;
};

}  // namespace peer
