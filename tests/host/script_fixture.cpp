/*
 * Show and Expect evaluate script text in a host inside the test process and turn a thrown error
 * into text to compare, while RunHost writes the text to a file, starts the program beside it and
 * gathers its status and both streams.
 */
#include "tests/host/script_fixture.h"

#include <QProcess>

ScriptTest::ScriptTest() {
    host.Values().DefineGlobal("folder", host.Engine().MakeString(folder.path()));
}

std::string ScriptTest::Show(const QString& script) {
    output.str("");
    host.Values().DefineGlobal("scriptUnderTest", host.Engine().MakeString(script));
    // Called through the comma expression, eval works in the global scope, so a function that one
    // case declares is there for the next.
    EXPECT_TRUE(host.Run("try { console.log((0, eval)(scriptUnderTest)) } catch (e) { console.log(e.message) }", {}));
    // Drops the line break that console.log puts at the end.
    return QString::fromStdString(output.str()).chopped(1).toStdString();
}

void ScriptTest::Expect(std::initializer_list<Case> cases) {
    for (const auto& [script, expected] : cases) EXPECT_EQ(Show(script), expected) << script;
}

HostRun RunHost(const QStringList& arguments, const QByteArray& source) {
    const QTemporaryDir folder;
    QFile script(folder.filePath("script.js"));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly) && script.write(source) == source.size() && script.flush());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    // Any zone but UTC, in which local time could be mistaken for it.
    environment.insert("TZ", "Etc/GMT+3");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.path());
    process.start(HOST_PROGRAM, arguments);
    // The wait has no time limit, and an exit code means something only after a normal exit.
    const bool hasExited = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    return {hasExited ? process.exitCode() : -1, process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}
