// The registry, the listener and both sides of a channel, with the peer in this process. A signal stays until it is
// taken, so a test gives the peer's signals first and then lets the channel run.
#include <poll.h>
#include <sys/shm.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <thread>

#include "ide/channel/ipc_server.h"
#include "ide/channel/object_names.h"
#include "tests/ide/peer_values.h"

using namespace peer;

namespace {

using Function = void (*)();

// A host of another make, which declines every request unless it is given a handler.
struct Channels : testing::Test, jdeipc::IJdeIpcHost {
    void PostToMainThread(Function function) override {
        // Stored before the signal, so that whoever AwaitPost wakes finds the function in place.
        posted = function;
        hasPosted.Signal();
        // As a main thread that takes no more work would, for longer than anybody waits for it. The listener is ended
        // in here, so this keeps nothing on the stack that the address sanitizer would have to unwind.
        for (int i = 0; blocksPosts && i < 2000; ++i) poll(nullptr, 0, 10);
    }
    void GetAppName(NJdeIpcVar& name) override { name.SetString(u"sht", -1); }
    int64_t GetConnectId() override { return connectId; }
    int32_t GetConnectSubId() override { return index; }
    jdeipc::Address GetRootGetProperties() override { return 0; }
    void GetRootObject(NJdeIpcVar& root) override { root.SetObject(42); }
    bool HandleRequest(NJdeIpcMessage&, NJdeIpcMessage& reply) override {
        if (handler) handler(reply);
        return handler != nullptr;
    }

    void Register(int64_t id, int32_t subId) {
        connectId = id;
        index = subId;
        EXPECT_TRUE(RegisterRootObj(this));
    }
    Function AwaitPost() {
        hasPosted.Await();
        return posted;
    }
    // Whether a scan that has been signalled makes the application serve the connection.
    bool IsServed(Connection& connection) {
        // The end is signalled before the posted function runs on this thread, so that serving
        // finds it and returns instead of waiting. Only serving takes it: if it is still there
        // afterwards, the scan was refused, and taking it here leaves nothing over for the next
        // call.
        connection.End();
        AwaitPost()();
        const bool wasServed = !connection.events.endExec.TakeIfSignalled();
        EXPECT_EQ(connection.events.connect.TakeIfSignalled(), wasServed);
        return wasServed;
    }
    // The server is one instance for the whole process, so the next test would otherwise inherit
    // its listener and channels.
    void TearDown() override { ResetJdeIpcServer(); }

    const int64_t self = QCoreApplication::applicationPid();
    NJdeIpcServer& server = NJdeIpcServer::Instance();
    const Event hasPosted{"posted"};
    // Written by the listener's thread while the test's own thread reads it.
    std::atomic<Function> posted = nullptr;
    int64_t connectId = 0;
    int32_t index = 0;
    std::function<void(NJdeIpcMessage& reply)> handler;
    std::atomic<bool> blocksPosts = false;
};

TEST_F(Channels, AFailedHelloQuitsTheApplicationAndTheListenerIsReplaced) {
    EXPECT_FALSE(RegisterRootObj(nullptr));
    // No peer has made a segment for this connection, so the hello has nothing to attach to.
    Register(1, 1);
    EXPECT_EQ(AwaitPost(), &QCoreApplication::quit);
    EXPECT_EQ(server.CurrentChannel()->State(), IpcChannelState::Closed);

    // The third argument is the size of the segment. The channel gives this one up without keeping
    // its name or signalling the peer.
    const Connection smallerThanItsHeader(2, 1, 215);
    Register(2, 1);
    EXPECT_EQ(AwaitPost(), &QCoreApplication::quit);
    EXPECT_EQ(server.CurrentChannel()->Name(), "");
    EXPECT_FALSE(smallerThanItsHeader.events.initFinished.TakeIfSignalled());

    Connection connection(3, 2);
    Register(3, 2);
    EXPECT_EQ(connection.AwaitHello(), self);
    // A scan names the id and the application but not the sub id, so it says Channel_3_sht
    // although the sub id is 2.
    connection.Scan("Channel_3_sht");
    EXPECT_TRUE(IsServed(connection));
}

TEST_F(Channels, AnotherUsersSegmentIsLeftAlone) {
    const Connection connection(4711, 2);
    // Size and flags of 0 look up the segment that the peer has made and never create one.
    const int id =
        shmget(ftok(QFile::encodeName(QSharedMemory("ShareMemory_Channel_4711_sht2").nativeKey()), 'Q'), 0, 0);
    shmid_ds status{};
    ASSERT_EQ(shmctl(id, IPC_STAT, &status), 0);
    // IPC_SET changes the owner but not the creator, so this process keeps its right to remove the
    // segment.
    status.shm_perm.uid = geteuid() + 1;
    ASSERT_EQ(shmctl(id, IPC_SET, &status), 0);

    Register(4711, 2);
    EXPECT_EQ(AwaitPost(), &QCoreApplication::quit);
    ResetJdeIpcServer();
    EXPECT_EQ(connection.Read(), (Message{0, {}}));
    // A channel that had attached and closed would have left 3 here.
    EXPECT_EQ(connection.State(), 0U);
}

TEST_F(Channels, IgnoresScansThatItCannotServe) {
    Connection connection(1, 1);
    Register(1, 1);
    connection.AwaitHello();
    // In turn: no item, an item that is not text, a name without the application, and the right
    // name in a message of another kind.
    for (const Message& scan : {Message{kScan, {}}, Message{kScan, {Int32(1)}}, Message{kScan, {Text(u"Channel_1")}},
                                Message{kRequest, {Text(u"Channel_1_sht")}}}) {
        connection.Write(Encode(scan));
        connection.events.scan.Signal();
        EXPECT_FALSE(IsServed(connection));
    }

    // Linux gives out no process id as high as this.
    connection.Introduce(INT32_MAX, self, 1);
    connection.Scan("Channel_1_sht");
    EXPECT_FALSE(IsServed(connection)) << "the requester is no live process";

    connection.Introduce(self, self, 1);
    connection.Scan("Channel_1_sht");
    // The function is taken now but run only after the reset, as a busy main thread might do. By
    // then it must find no channel to serve.
    const Function late = AwaitPost();
    ResetJdeIpcServer();
    late();
    EXPECT_FALSE(connection.events.connect.TakeIfSignalled());
    EXPECT_EQ(connection.State(), 3U);
}

TEST_F(Channels, AListenerThatDoesNotWakeIsEndedAfterASecond) {
    Connection connection(1, 1);
    Register(1, 1);
    connection.AwaitHello();
    const Event exit(MakeExitEventName(self, 1));
    blocksPosts = true;
    connection.Scan("Channel_1_sht");
    // From here on the listener sits in PostToMainThread, where it stays for 2000 times 10
    // milliseconds, or 20 seconds. A reset that merely waited for it to return would therefore
    // break the limit of ten seconds below.
    AwaitPost();

    const auto start = std::chrono::steady_clock::now();
    ResetJdeIpcServer();
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::seconds(1));
    EXPECT_LT(waited, std::chrono::seconds(10));
    // Nobody took the exit event, which shows that the listener was ended without waking. The
    // channel was closed all the same.
    EXPECT_TRUE(exit.TakeIfSignalled());
    EXPECT_EQ(connection.State(), 3U);
}

TEST_F(Channels, ScansArriveInTheLatestChannelAndPurgeTheClosedOnes) {
    Connection first(1, 1);
    Connection second(2, 2);
    Register(1, 1);
    first.AwaitHello();
    Register(2, 2);
    // This channel gets no hello, as the check of initFinished below shows, so the test enters the
    // process ids itself.
    second.Introduce(self, self, 1);

    // The scan lies in the second segment but names the first channel, and the name decides which
    // one is served.
    second.Scan("Channel_1_sht");
    EXPECT_TRUE(IsServed(first));
    EXPECT_FALSE(second.events.initFinished.TakeIfSignalled());

    // State 3 is closed. The scan that follows is refused, and after it scans are taken from the
    // first channel again.
    second.SetState(3);
    second.Scan("Channel_2_sht");
    EXPECT_FALSE(IsServed(second));
    first.Scan("Channel_1_sht");
    EXPECT_TRUE(IsServed(first));

    // The first channel is the current one again, as its state then confirms.
    server.CurrentChannel()->Close();
    EXPECT_EQ(first.State(), 3U);
    EXPECT_EQ(server.FindChannel("Channel_1_sht"), nullptr);
    first.Scan("Channel_1_sht");
    EXPECT_FALSE(IsServed(first));
}

TEST_F(Channels, AnswersARequestBeforeItEndsTheExchange) {
    Connection connection(1, 1, 400);
    Register(1, 1);
    connection.AwaitHello();
    const auto serve = [&] {
        // Request and end are both pending before Serve starts, so it is up to Serve to answer
        // first.
        connection.Write(Encode({kRequest, {Value(), Int32(kRoot)}}));
        connection.End();
        connection.events.notify.Signal();
        EXPECT_TRUE(server.CurrentChannel()->Serve());
        EXPECT_TRUE(connection.events.connectWait.TakeIfSignalled());
        return connection.Read();
    };
    // With no handler the host declines, and the answer is made of what GetRootObject and
    // GetRootGetProperties give: 42 and 0.
    EXPECT_EQ(serve(), (Message{kReply, {List({Object(42), Pointer(0), Value()})}}));

    handler = [](NJdeIpcMessage&) { throw std::runtime_error("not contained"); };
    // The exception passes through Serve to its caller, and the exchange after it shows that the
    // channel still works.
    EXPECT_THROW(serve(), std::runtime_error);

    handler = [](NJdeIpcMessage& reply) {
        reply.id = JdeMessageId::Description;
        // A hundred items are too many for the 400 bytes of this segment, so the peer gets a
        // refusal in their place.
        reply.items.Resize(100);
    };
    EXPECT_EQ(serve(), kRefusedDescription);
    EXPECT_FALSE(connection.events.levelNotify.TakeIfSignalled());
}

TEST(Requester, WaitsForTheReplyAndEndsNestedServing) {
    Connection other(1, 1);
    const int64_t self = QCoreApplication::applicationPid();
    other.Introduce(self, self, 1);
    NIpcChannel requester(1, 1);
    requester.Attach(other.ChannelName());

    std::jthread server([&] {
        // The other side takes the request, asks for nested serving and holds back its reply until
        // the requester has ended that. If WaitReply did not signal renderNest, both sides would
        // wait for each other.
        other.events.notify.Await();
        other.events.levelNotify.Signal();
        other.events.renderNest.Await();
        other.events.connectWait.Signal();
    });
    EXPECT_TRUE(requester.WaitReply());
    server.join();
    EXPECT_FALSE(other.events.notify.TakeIfSignalled());

    const Event abandon(QStringLiteral("MPIPC_Event_Abandon_%1.1").arg(self));
    // Signalled before the wait begins, which still ends by it, and without a reply.
    abandon.Signal();
    EXPECT_FALSE(requester.WaitReply());

    other.Introduce(self, INT32_MAX, 1);
    EXPECT_FALSE(requester.WaitReply()) << "the other side is no live process";
}

TEST(Requester, OnlyTheOutermostExecutionEndsTheExchange) {
    Connection other(1, 1);
    other.Introduce(100, 200, 1);
    NIpcChannel requester(1, 1);
    requester.Attach(other.ChannelName());
    // Set to busy, so that the return to 0 at the outermost end can be seen.
    other.SetState(1);

    // An end without a begin must not count. If it took the depth to -1, the two begins would
    // reach only 1, and the first end after them would already signal.
    requester.EndExec();
    requester.BeginExec();
    requester.BeginExec();
    requester.EndExec();
    EXPECT_FALSE(other.events.endExec.TakeIfSignalled());
    requester.EndExec();
    EXPECT_TRUE(other.events.endExec.TakeIfSignalled());
    EXPECT_EQ(other.State(), 0U);

    requester.Close();
    // Closed is final: a later change of state does not reach the segment.
    requester.SetState(IpcChannelState::Idle);
    EXPECT_EQ(other.State(), 3U);
}

}  // namespace
