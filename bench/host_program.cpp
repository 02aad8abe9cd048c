/*
 * Saves a script in a temporary folder and, once per iteration, spawns a small measuring program
 * that runs the host on it and leaves the peak memory in a file to be read back.
 */
#include "bench/host_program.h"

#include <spawn.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <fstream>
#include <vector>

double RunHostProgram(benchmark::State& state, const QString& script, const QStringList& options) {
    const QTemporaryDir folder;
    const std::string path = folder.filePath("script.js").toStdString();
    const std::string peakFile = folder.filePath("peak").toStdString();
    std::ofstream(path) << script.toStdString();
    std::vector<std::string> words{PEAK_PROGRAM, peakFile, HOST_PROGRAM};
    for (const QString& option : options) words.push_back(option.toStdString());
    words.push_back(path);
    // These pointers lead into the strings of words, which must not change from here on.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    double kibibytes = 0;
    for (auto _ : state) {
        pid_t child = 0;
        int status = -1;
        if (posix_spawn(&child, PEAK_PROGRAM, nullptr, nullptr, arguments.data(), environ) != 0 ||
            waitpid(child, &status, 0) != child || status != 0 || !(std::ifstream(peakFile) >> kibibytes)) {
            state.SkipWithError("the script failed");
        }
    }
    // With several iterations, this is the figure of the last one read.
    return kibibytes / 1024;
}
