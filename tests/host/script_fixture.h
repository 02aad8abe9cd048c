// Runs scripts in the stand-in host: embedded in the test, or as the program itself.
#pragma once

#include <gmock/gmock.h>

#include <QStringList>
#include <QTemporaryDir>
#include <sstream>

#include "standin/host/script_host.h"

class ScriptTest : public testing::Test {
protected:
    struct Case {
        const char* script;
        const char* expected;
    };

    // Scripts find a folder of their own in the global `folder`.
    ScriptTest();

    // What console.log shows for the script's last value, or the message of the error that it throws.
    std::string Show(const QString& script);
    // In order, in one host.
    void Expect(std::initializer_list<Case> cases);

    QTemporaryDir folder;
    std::ostringstream output;
    standin::ScriptHost host{InitJsApiHostService, output, output};
};

struct HostRun {
    int exitCode;  // -1 after a crash
    std::string output;
    std::string errors;
};

// Runs divozazu-host in an empty folder that holds the source as "script.js".
HostRun RunHost(const QStringList& arguments, const QByteArray& source = {});
