// divozazu-host: runs a JavaScript file against the library and the stand-in application.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextCodec>

#include "platform/nrt.h"
#include "standin/host/script_host.h"

namespace {

constexpr int kScriptFailed = 1;
constexpr int kCannotStart = 2;

constexpr char kUsage[] = R"(Usage: divozazu-host [OPTIONS] FILE.js

Runs a JavaScript file against the library and a small spreadsheet in memory.

Options:
  --enable SWITCH  Turn a feature switch on; all are off by default. May be repeated.
                   SupportUnsafeFunc allows Office.UploadFileToServer and Office.DownloadFileFromServer.
  --ide CONNECT    After the script, serve a development environment until the application quits. It is served
                   after an error of a listener or a promise job too, but not after the script's own.
                   CONNECT is ID#INDEX, the two numbers under which the environment has made its shared memory.
  -h, --help       Show this text.

Exits with 0 when the script ends, 1 after an uncaught error, and 2 when it cannot be started or its environment
is not there. An error that a listener or a promise job does not catch is reported and the script goes on, but the
exit status is 1.
)";

// The exception ends in main, which prints the text and exits with kCannotStart.
[[noreturn]] void RefuseCommandLine(const QString& reason) {
    throw std::runtime_error(reason.toStdString() + "\nTry --help.");
}

// Reads the bytes unchanged and decodes them as UTF-8 whatever the locale. An empty file gives an
// empty script, which is no error.
QString ReadScript(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(("cannot read " + path + ": " + file.errorString()).toStdString());
    }
    const QByteArray bytes = file.readAll();
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

// Settles the options and reads the script before it loads the library, so a mistyped option or an
// unreadable file is reported without loading anything.
int Run(const QStringList& arguments) {
    QCommandLineParser options;
    options.addOption(QCommandLineOption(QStringList{"h", "help"}));
    options.addOption(QCommandLineOption("enable", {}, "SWITCH"));
    options.addOption(QCommandLineOption("ide", {}, "CONNECT"));
    // QCommandLineParser::process would print its own message and exit. parse only returns false,
    // which leaves the report and the exit status to this program.
    if (!options.parse(arguments)) RefuseCommandLine(options.errorText());
    // Comes before the count of files, so that --help works without one.
    if (options.isSet("help")) {
        std::cout << kUsage;
        return EXIT_SUCCESS;
    }
    if (options.positionalArguments().size() != 1) RefuseCommandLine("Give exactly one script file.");
    const QString path = options.positionalArguments().front();
    const QString source = ReadScript(path);

    // Set before the library is loaded, so the switches are in place from its first call on.
    for (const QString& feature : options.values("enable")) nrt::ncmc::SetFeature(qUtf8Printable(feature), true);

    standin::ScriptHost host(standin::LoadLibrary());
    bool isClean = host.Run(source, path);
    // The script's own uncaught error ends the run here, before any environment is served.
    if (host.HasStopped()) return kScriptFailed;
    // ServeIde stands on the left so that && cannot skip it: after a listener's error isClean is
    // already false, yet the environment is still served and the status stays 1.
    if (options.isSet("ide")) isClean = host.ServeIde(options.value("ide")) && isClean;
    return isClean ? EXIT_SUCCESS : kScriptFailed;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to exist before QCoreApplication::arguments() is called.
    const QCoreApplication application(argc, argv);
    // Paths are UTF-8 in the "C" locale too.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    try {
        return Run(QCoreApplication::arguments());
    } catch (const std::runtime_error& error) {
        std::cerr << "divozazu-host: " << error.what() << '\n';
        return kCannotStart;
    }
}
