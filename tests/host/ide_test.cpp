// The host program with a development environment in another process.
#include <QCoreApplication>
#include <QProcess>
#include <set>

#include "examples/ide_peer/connection.h"
#include "tests/host/script_fixture.h"

using namespace peer;
using testing::AllOf;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

TEST(Ide, TheExamplePeerDrivesTheHost) {
    QProcess process;
    process.start(PEER_PROGRAM, {HOST_PROGRAM, EXAMPLES_FOLDER "/ide_peer/watch.js"});
    ASSERT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError().toStdString(), "");
    EXPECT_THAT(process.readAllStandardOutput().toStdString(),
                AllOf(HasSubstr(R"(The active sheet is "Shared")"), HasSubstr("heard a change of Shared!$A$1:$B$2"),
                      HasSubstr(R"(A1:B2 holds [[1, 2.5], ["three", 4]])"),
                      HasSubstr(R"(A1 holds "Hello from another process")"), HasSubstr("A1 holds date 45000.5")));
}

// An error that a listener or a promise job does not catch is reported, and the environment is served after the
// script all the same, with 1 for the status. The script's own error ends it unserved, and the peer waits for the host
// that it started, so that Qt says nothing of its own.
TEST(Ide, AnErrorThatTheScriptGoesOnFromLeavesItServed) {
    QFile watch(EXAMPLES_FOLDER "/ide_peer/watch.js");
    ASSERT_TRUE(watch.open(QIODevice::ReadOnly));
    const QByteArray served = watch.readAll();
    const QTemporaryDir folder;
    const auto runPeer = [&](const QByteArray& slip) {
        QFile script(folder.filePath("script.js"));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly) && script.write(served + slip) > 0 && script.flush());
        QProcess process;
        process.start(PEER_PROGRAM, {HOST_PROGRAM, script.fileName()});
        EXPECT_TRUE(process.waitForFinished(-1));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return std::tuple(process.exitCode(), process.readAllStandardOutput().toStdString(),
                          process.readAllStandardError().toStdString());
    };
    const auto servedWith = [](const std::string& error) {
        return FieldsAre(1, HasSubstr("A1 holds date 45000.5"), AllOf(HasSubstr(error), Not(HasSubstr("vain"))));
    };

    EXPECT_THAT(runPeer(R"(host.on("NewWorkbook", () => { throw new Error("a listener's slip"); });
                           Workbooks.Add().Close(false);)"),
                servedWith("script.js:4: Error: a listener's slip"));
    EXPECT_THAT(runPeer(R"(Promise.reject(new Error("a job's slip"));)"),
                servedWith("script.js:4: Error: a job's slip"));
    EXPECT_THAT(runPeer(R"(throw new Error("the script's slip");)"),
                FieldsAre(1, Not(HasSubstr("A1 holds")),
                          AllOf(HasSubstr("script.js:4: Error: the script's slip"), HasSubstr("waited in vain"),
                                Not(HasSubstr("QProcess")))));
}

TEST(Ide, TheHostWaitsForNobodyInVain) {
    const QStringList arguments{"--ide", "1#1", "script.js"};
    EXPECT_THAT(RunHost(arguments, "console.log('first')"), FieldsAre(2, "first\n", HasSubstr("waits under 1#1")));
    EXPECT_THAT(RunHost(arguments, "Application.Quit()"), FieldsAre(0, "", ""));
    EXPECT_THAT(RunHost(arguments, "throw 'text'"), FieldsAre(1, "", "script.js: text\n"));
}

// The host serves a development environment after a script, and its sanitizers decide its status.
class ServedHost : public testing::Test {
protected:
    void SetUp() override {
        host.setWorkingDirectory(folder.path());
        host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        host.setStandardOutputFile(QProcess::nullDevice());
        host.start(HOST_PROGRAM, {"--ide", connection.ConnectString(), EXAMPLES_FOLDER "/ide_peer/watch.js"});
        connection.AwaitHello();
        connection.Begin();
    }

    // Once the application has been told to quit.
    void ExpectItEnds() {
        connection.End();
        ASSERT_TRUE(host.waitForFinished(kPatienceMilliseconds));
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(host.exitCode(), 0);
    }

    const QTemporaryDir folder;
    Connection connection{QCoreApplication::applicationPid(), 1};
    QProcess host;
};

// The application's members for add-ins are not described to the environment, but serve it all the same, also
// without an object.
TEST_F(ServedHost, TheApplicationServesWhatItDoesNotDescribe) {
    const RemoteObject root = RemoteObject::Root(connection);
    const auto ask = [&](const Value& object, RequestKind kind, int index) {
        const Value& operation = root.description[static_cast<size_t>(kind - kGet)];
        const Value answer = connection.Request({object, Int32(kind), operation, Int32(index)}).items.at(0);
        if (answer[0].tag == kObject && answer[0].Bits() != 0) {
            connection.Request({{kBytes, answer[0].payload}, Int32(kRelease)});
        }
        return answer;
    };

    const int itself = 325;  // ShtApplication
    EXPECT_EQ(ask(root.object, kCall, itself), List({root.object, root.registrar, Value()}));
    EXPECT_EQ(ask(Object(0), kCall, itself), List({Object(0), root.registrar, Value()}));
    // WebShape, Office, NewEnum and TaskPanesEx
    for (const int index : {322, 323, 324, 329}) {
        const Value answer = ask(Object(0), kGet, index);
        EXPECT_EQ(answer[0].tag, kObject) << index;
        EXPECT_EQ(answer[2], Value()) << index;
    }
    const int coreInterface = 326;  // INShtApplication, which has no core runtime here
    EXPECT_EQ(ask(Object(0), kGet, coreInterface), List({Value(), Pointer(0), Value()}));

    root.Call(u"Quit");
    root.Release();
    ExpectItEnds();
}

// Tries every member of an object on arguments of the wrong number and kind, and likewise one object of every class
// that this turns up.
class HostileWalk {
public:
    explicit HostileWalk(Connection& connection) : connection_(connection) {}

    void Visit(const Value& object, const Value& registrar) {
        if (registrar.Bits() == 0 || !classes_.insert(registrar.Bits()).second) return;
        const Value description = connection_.Request({object, Int32(kDescribe), registrar}).items.at(0);
        for (const Value& member : description[3].elements) {
            // These would leave no workbook for the rest of the walk.
            if (member[1] == Text(u"Close") || member[1] == Text(u"Delete")) continue;
            const auto request = [&](RequestKind kind) {
                return std::vector{object, Int32(kind), description[static_cast<size_t>(kind - kGet)], member[2]};
            };
            const bool isMethod = member[0] == Int32(4);
            const bool isWritable = member[0] == Int32(3);
            Send(request(isMethod ? kCall : kGet));
            if (isMethod || isWritable) SendWithArguments(request(isMethod ? kCall : kSet), 1);
            if (isMethod) SendWithArguments(request(kCall), 32);
        }
        // Indexes go to the statics as they come, so each static must answer for those that it does not serve.
        int32_t highest = 0;
        for (const Value& member : description[3].elements)
            highest = std::max(highest, static_cast<int32_t>(member[2].Bits()));
        for (const int32_t index : {-1, INT32_MIN, INT32_MAX, highest + 1}) {
            for (const RequestKind kind : {kGet, kCall}) {
                Send({object, Int32(kind), description[static_cast<size_t>(kind - kGet)], Int32(index)});
            }
        }
    }
    size_t ClassCount() const { return classes_.size(); }

private:
    void SendWithArguments(const std::vector<Value>& start, size_t count) {
        const Value address{kInt64, BytesOf(uint64_t{0x4141414141})};
        for (const Value& argument : {Text(u"A1"), address, List({address}), start.front(), Object(0)}) {
            std::vector<Value> request = start;
            request.insert(request.end(), count, argument);
            Send(request);
        }
    }

    void Send(const std::vector<Value>& request) {
        const Message reply = connection_.Request(request);
        ASSERT_EQ(reply.items.size(), 1U) << List(request);
        const Value& answer = reply.items.front();
        if (answer.elements.size() < 3 || answer[0].tag != kObject) return;
        Visit(answer[0], answer[1]);
        connection_.Request({{kBytes, answer[0].payload}, Int32(kRelease)});
    }

    Connection& connection_;
    std::set<uint64_t> classes_;
};

TEST_F(ServedHost, NoMemberTrustsThePeer) {
    const RemoteObject root = RemoteObject::Root(connection);
    HostileWalk walk(connection);
    walk.Visit(root.object, root.registrar);
    EXPECT_GE(walk.ClassCount(), 10U);
    root.Release();

    // Quit was among the members.
    ExpectItEnds();
}

}  // namespace
