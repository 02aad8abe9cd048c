// The test is the development environment, and the library runs in a process of its own.
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <csignal>

#include "tests/ide/peer_values.h"

using namespace peer;

namespace {

constexpr int kSegmentSize = 1 << 18;

// Starts the application, announces a connection and waits for its hello. Commands reach the
// application in two ways: as a line of its input while it is idle, or as a call of Invoke on its
// Selection object during an exchange.
struct TwoProcesses : testing::Test {
    void SetUp() override {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(TEST_APPLICATION, QStringList());
        Command("connect " + connection.ConnectString());
        ASSERT_EQ(connection.AwaitHello(), process.processId());
    }

    // The application exits without a Detach, and its sanitizers decide the status.
    void TearDown() override {
        // A test that failed half-way may have left an exchange open, and the application's main
        // thread would then not read the end of its input.
        if (HasFailure()) connection.End();
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(kPatienceMilliseconds));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
        EXPECT_EQ(connection.State(), 3U);
    }

    // Runs only when the application's main thread is not serving. Answers how many references are out.
    int Command(const QString& line) {
        process.write(line.toUtf8() + '\n');
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(kPatienceMilliseconds)) throw std::runtime_error("the application is silent");
        }
        return process.readLine().trimmed().toInt();
    }

    RemoteObject Begin() {
        connection.Begin();
        return RemoteObject::Root(connection);
    }

    // Leaves the application inside a request, running its event loop until one posted function has run.
    void StartPumping(const RemoteObject& commands) {
        // Opened before the request goes out, since the application signals it once, on its way
        // into the loop. The request is written and signalled by hand because waiting for its
        // reply would block until the loop has ended.
        const Event pumping("pumping");
        connection.Write(Encode({kRequest, commands.RequestFor(kCall, u"Invoke", {Text(u"pump")})}));
        connection.events.notify.Signal();
        pumping.Await();
    }

    void ExpectServedAgain(Connection& next) {
        next.Begin();
        const RemoteObject root = RemoteObject::Root(next);
        root.Set(u"Caption", Text(u"again"));
        EXPECT_EQ(root.Get(u"Caption"), Text(u"again"));
        next.End();
        // The signal must be taken before this side closes the event.
        Command("count");
    }

    Connection connection{4711, 2, kSegmentSize};
    QProcess process;
};

TEST_F(TwoProcesses, ReadsWritesAndGivesEveryReferenceBack) {
    const RemoteObject root = Begin();
    const RemoteObject range = root.GetObject(u"ActiveCell");
    for (const Value& value : {Date(45000.5), Text(u"é€"),
                               List({List({Int32(1), Text(u"b")}), List({Date(3), Value()})}), range.object, Value()}) {
        range.Set(u"Value2", value);
        EXPECT_EQ(range.Get(u"Value2"), value);
    }

    // A valid request but for its first item, so the getter itself runs and reports the missing
    // object through its error text.
    std::vector<Value> onNoObject = range.RequestFor(kGet, u"Value2");
    onNoObject[0] = Value();
    EXPECT_EQ(connection.Request(onNoObject),
              (Message{kReply, {List({Value(), Pointer(0), Text(u"CoreObject is null.")})}}));
    connection.End();
    // One for the root and two for the range: one from ActiveCell and one from reading Value2 back
    // while it held the range. The cell's own reference went when the empty value was written.
    EXPECT_EQ(Command("count"), 3);

    connection.Begin();
    for (const RemoteObject* object : {&root, &range, &range}) object->Release();
    connection.End();
    EXPECT_EQ(Command("count"), 0);
}

std::string Words(std::initializer_list<uint32_t> words) {
    std::string bytes;
    for (const uint32_t word : words) bytes += BytesOf(word);
    return bytes;
}

TEST_F(TwoProcesses, SurvivesHostileRequests) {
    const RemoteObject root = Begin();
    const RemoteObject range = root.GetObject(u"ActiveCell");
    const RemoteObject commands = root.GetObject(u"Selection");
    const RemoteObject font = range.GetObject(u"Font");
    // The root is handed out a second time and both references are given back, so its address is
    // real but no longer usable.
    const RemoteObject released = RemoteObject::Root(connection);
    released.Release();
    root.Release();
    range.Set(u"Value2", Text(u"untouched"));

    const auto request = [](std::vector<Value> items) { return Encode({kRequest, std::move(items)}); };
    const auto set = [&](Value value) { return request(range.RequestFor(kSet, u"Value2", {std::move(value)})); };
    // Positions in a get: 0 the object, 1 the kind, 2 the static, 3 the index.
    const auto getWith = [&](size_t position, Value item) {
        std::vector<Value> items = range.RequestFor(kGet, u"Value2");
        items[position] = std::move(item);
        return request(items);
    };
    // A root request but for the record that follows its two items.
    const auto withRecord = [&](std::initializer_list<uint32_t> record) {
        // The cut drops the id and the count of 2, 8 bytes in all, and the new head counts the
        // record as a third item.
        return Words({kRequest, 3}) + request({Value(), Int32(kRoot)}).substr(8) + Words(record);
    };
    const auto call = [&](const RemoteObject& object, const char16_t* member, std::vector<Value> arguments) {
        return request(object.RequestFor(kCall, member, std::move(arguments)));
    };
    // Rows take the width of the first, so 1000 rows become 1,000,000 cells out of some 16,000
    // bytes of records, while the segment has 262,144.
    std::vector<Value> wideAndTall(1000, Value{99, ""});
    wideAndTall[0] = List(wideAndTall);
    const Value chosenAddress{kInt64, BytesOf(uint64_t{0x4141414141})};

    // A record's length includes its own 8 bytes, and a list's count takes 4 more. So a double of
    // length 12 has half its number, and a list of length 20 has room for a single element of 8,
    // not for one of 12 or for INT32_MAX of them.
    const std::tuple<const char*, std::string, Message> cases[] = {
        {"a count beyond the segment", Words({kRequest, UINT32_MAX}), kRefused},
        {"a length of 0", withRecord({kText, 0}), kRefused},
        {"a length beyond the segment", withRecord({kBytes, kSegmentSize}), kRefused},
        {"a length that wraps round", withRecord({kText, UINT32_MAX - 3}), kRefused},
        {"a number cut short", withRecord({kDouble, 12, 0}), kRefused},
        {"a list without a count", withRecord({kList, 8}), kRefused},
        {"a list that claims more", withRecord({kList, 20, INT32_MAX, kText, 8}), kRefused},
        {"an element longer than its list", withRecord({kList, 20, 1, kText, 12, 0}), kRefused},
        {"lists too deep", set(Nested(65)), kRefused},
        {"more cells than the segment has bytes", set(List(wideAndTall)), kRefused},
        {"one item", request({Value()}), kRefused},
        {"an unknown kind", getWith(1, Int32(6)), kRefused},
        {"a negative kind", getWith(1, Int32(-1)), kRefused},
        {"a set without a value", request(range.RequestFor(kSet, u"Value2")), kRefused},
        {"a description without a class", request({range.object, Int32(kDescribe)}), kRefusedDescription},
        {"an invented static", getWith(2, Pointer(0x1000)), kRefused},
        {"a static in another role", getWith(1, Int32(kCall)), kRefused},
        {"a registrar as a static", getWith(2, range.registrar), kRefused},
        {"a static as a registrar", getWith(1, Int32(kDescribe)), kRefusedDescription},
        {"an invented object", getWith(0, Object(0x1000)), kRefused},
        {"a released object", request(root.RequestFor(kGet, u"Caption")), kRefused},
        {"a font as a range", getWith(0, font.object), kRefused},
        {"a font described as a range", request({font.object, Int32(kDescribe), range.registrar}), kRefusedDescription},
        {"a text as the object", getWith(0, Text(u"")), kRefused},
        {"bytes as the static", getWith(2, Value{kBytes, range.description[0].payload}), kRefused},
        {"an invented object as a value", set(Object(0x1000)), kRefused},
        {"an invented object as an argument", call(range, u"Copy", {Object(0x1000)}), kRefused},
        {"an index that nobody serves", getWith(3, Int32(INT32_MAX)), kNothing},
        {"too few arguments", call(range, u"Item", {}), kNothing},
        {"too few for a hand-written member", call(commands, u"Invoke_Set", {Text(u"count")}), kNothing},
        {"a list as a hand-written member's name, which calls member 0, which refuses",
         call(commands, u"Invoke", {List({chosenAddress})}), kNothing},
        {"an exception in the application", call(commands, u"Invoke", {Text(u"throw")}), kRefused},
    };
    for (const auto& [what, bytes, expected] : cases) {
        EXPECT_EQ(connection.Exchange(bytes), expected) << what;
        // Shows after each case that the request wrote nothing and that the same exchange goes on.
        EXPECT_EQ(range.Get(u"Value2"), Text(u"untouched")) << what;
    }

    // A number never becomes the address of an object or of a text.
    const RemoteObject application = RemoteObject::Root(connection);
    EXPECT_EQ(connection.Exchange(call(application, u"Union", {chosenAddress, chosenAddress})), kNothing);
    // The caption is a text, so the number arrives as its decimal digits: 0x4141414141 is
    // 280267669825.
    application.Set(u"Caption", chosenAddress);
    EXPECT_EQ(application.Get(u"Caption"), Text(u"280267669825"));
    connection.End();
    // One each for range, commands, font and application. Both references to the first root were
    // given back above.
    EXPECT_EQ(Command("count"), 4);
}

TEST_F(TwoProcesses, OutlivesAPeerThatIsKilledInMidExchange) {
    const int64_t application = process.processId();
    const pid_t doomed = fork();
    if (doomed == 0) {
        // An exception must not unwind into the copy of the test that fork made. noexcept ends the
        // child instead, with a status that the SIGKILL check below rejects.
        [&]() noexcept {
            connection.Introduce(getpid(), application, 2);
            const RemoteObject root = Begin();
            connection.Write(Encode({kRequest, root.RequestFor(kGet, u"Caption")}));
            connection.events.notify.Signal();
            raise(SIGKILL);
        }();
    }
    // It is not reaped until the application has found it gone.
    siginfo_t end{};
    // WNOWAIT leaves the child a zombie, so its process id cannot pass to another process yet.
    waitid(P_PID, static_cast<id_t>(doomed), &end, WEXITED | WNOWAIT);
    EXPECT_EQ(end.si_status, SIGKILL);

    Connection next(4712, 3);
    next.Introduce(QCoreApplication::applicationPid(), application, 2);
    // The 1 is the root's reference that the dead peer never gave back. That an answer comes at
    // all means the main thread has left the abandoned exchange.
    EXPECT_EQ(Command("connect " + next.ConnectString()), 1);
    waitpid(doomed, nullptr, 0);
    ExpectServedAgain(next);
}

// The release arrives while Invoke is running on the very object, through an exchange that the
// application serves from the loop inside that call. The request's own reference has to keep the
// object alive until the member returns.
TEST_F(TwoProcesses, AnObjectOutlivesItsReleaseInANestedScan) {
    const RemoteObject root = Begin();
    const RemoteObject commands = root.GetObject(u"Selection");
    root.Release();
    const Value whileCalled = commands.Call(u"Invoke", {Text(u"count")});

    StartPumping(commands);
    connection.Begin();
    connection.events.levelNotify.Await();
    commands.Release();
    connection.events.renderNest.Signal();

    connection.events.connectWait.Await();
    EXPECT_EQ(whileCalled, Int32(3)) << "the peer's, the request's and the member's own";
    // The peer's reference is gone, so 2 are left of the 3 counted before.
    EXPECT_EQ(connection.Read().items.at(0)[0], Int32(2));
    connection.End();
    EXPECT_EQ(Command("count"), 0);
}

TEST_F(TwoProcesses, AChannelOutlivesItsPurgeInANestedScan) {
    StartPumping(Begin().GetObject(u"Selection"));
    // Makes the application drop the channel from the loop inside a request that has yet to be
    // answered through it.
    connection.SetState(3);
    connection.Scan(connection.ChannelName());
    connection.events.connectWait.Await();
    EXPECT_EQ(connection.Read().items.at(0)[0].tag, kInt32);
    // The test released neither the root nor the Selection, and dropping the channel gives back
    // neither.
    EXPECT_EQ(Command("count"), 2) << "the exchange ends with its channel";
}

TEST_F(TwoProcesses, ARequestThatDetachesIsStillAnswered) {
    EXPECT_EQ(Begin().GetObject(u"Selection").Call(u"Invoke", {Text(u"detach")}).tag, kInt32);
    EXPECT_EQ(connection.State(), 3U);

    Command("attach");
    Connection next(4712, 3);
    Command("connect " + next.ConnectString());
    next.AwaitHello();
    ExpectServedAgain(next);
}

}  // namespace
