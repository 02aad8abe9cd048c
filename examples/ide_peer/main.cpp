// A development environment in miniature: starts the host, drives a cell of its application from outside, and makes it
// quit.
//
//     divozazu-ide-peer HOST [ARGUMENT...]
//
// runs HOST --ide CONNECT ARGUMENT... and exits with the host's status, or with 1 when a value came back changed or the
// peer gave up. For example:
//
//     build/release/bin/divozazu-ide-peer build/release/bin/divozazu-host examples/ide_peer/watch.js
#include <QCoreApplication>
#include <QProcess>
#include <QScopeGuard>
#include <iostream>

#include "examples/ide_peer/connection.h"

using namespace peer;

namespace {

// Value is a method that reads, and writes when it gets its second argument. Unlike Value2, it keeps a date a date.
void WriteAndReadBack(const RemoteObject& range, const char* address, const Value& written) {
    range.Call(u"Value", {Value(), written});
    const Value read = range.Call(u"Value");
    std::cout << address << " holds " << read << '\n';
    if (read != written) throw std::runtime_error("another value was written");
}

void Drive(Connection& connection) {
    connection.Begin();
    const RemoteObject application = RemoteObject::Root(connection);
    std::cout << "The application has " << application.description[3].elements.size() << " members\n";

    const RemoteObject sheet = application.GetObject(u"ActiveSheet");
    std::cout << "The active sheet is " << sheet.Get(u"Name") << '\n';

    const RemoteObject cell = sheet.CallForObject(u"Range", {Text(u"A1")});
    const RemoteObject block = cell.CallForObject(u"Resize", {Int32(2), Int32(2)});
    WriteAndReadBack(block, "A1:B2", List({List({Double(1), Double(2.5)}), List({Text(u"three"), Double(4)})}));
    WriteAndReadBack(cell, "A1", Text(u"Hello from another process"));
    WriteAndReadBack(cell, "A1", Date(45000.5));

    // It quits once the exchange has ended and its main thread is free again.
    application.Call(u"Quit");
    for (const RemoteObject* object : {&block, &cell, &sheet, &application}) object->Release();
    connection.End();
}

int Run(const QString& host, const QStringList& hostArguments) {
    Connection connection(QCoreApplication::applicationPid(), 1);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(host, QStringList{"--ide", connection.ConnectString()} + hostArguments);
    if (!process.waitForStarted(-1)) throw std::runtime_error(process.errorString().toStdString());
    // A peer that gives up ends the host that it started, rather than leave it running and have Qt say so.
    const auto ender = qScopeGuard([&process] {
        process.kill();
        process.waitForFinished(-1);
    });

    const UniqueHandle hostProcess(OpenProcess(SYNCHRONIZE, false, static_cast<DWORD>(process.processId())));
    connection.AwaitHello(hostProcess.get());
    Drive(connection);
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) throw std::runtime_error("usage: divozazu-ide-peer HOST [ARGUMENT...]");
    return Run(arguments[1], arguments.mid(2));
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
