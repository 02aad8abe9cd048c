/*
 * Runs a script in the host program against a local HTTP server and checks the outcome from
 * outside. The server keeps the uploaded document in memory and serves it back, and the exit
 * state, error output and leftover files of the process are then compared.
 */
#include <QEventLoop>
#include <QProcess>

#include "tests/transfer/fixture.h"

namespace {

using OfficeScript = TransferTest;

TEST_F(OfficeScript, SavesToAServerAndOpensAgainLeavingNoTransferFolder) {
    QByteArray stored;
    server.Serve("/save", [&](const TestServer::Request& request) {
        stored = FilePartOf(request);
        return TestServer::Response{};
    });
    server.Serve("/stock.sht", [&](const TestServer::Request&) { return TestServer::Response{200, stored}; });
    const QString setUp = QString("const server = '%1', folder = '%2'; Office.setTmpFilepath(`${folder}/tmp/ü`); ")
                              .arg(server.Url(""), scratch.path());
    const QString script = MakeFile(Path("script.js"), setUp.toUtf8() + ContentOf(ROUND_TRIP_SCRIPT));

    // The server answers only while this thread processes events.
    QProcess host;
    QEventLoop loop;
    QObject::connect(&host, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop, &QEventLoop::quit);
    host.start(HOST_PROGRAM, {"--enable", "SupportUnsafeFunc", "--enable", "Other", script});
    // finished is not emitted for a program that fails to start, so the loop below would not end.
    ASSERT_TRUE(host.waitForStarted(-1));
    loop.exec();

    EXPECT_EQ(host.readAllStandardError(), "");
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0);
    EXPECT_THAT(Files(), testing::ElementsAre("copy.sht", "script.js"));
    const QDir chosen(Path("tmp/ü"));
    // isEmpty is also true for a missing folder, so exists is needed.
    EXPECT_TRUE(chosen.exists() && chosen.isEmpty());
}

}  // namespace
