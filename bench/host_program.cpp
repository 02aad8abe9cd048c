#include "bench/host_program.h"

#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <fstream>
#include <vector>

namespace {

// A process that this one starts shares its memory until it execs, and the exec then counts this process's peak as
// the child's. So a shell starts the host in the background and leaves at once. The host, forked from the small shell,
// counts only its own memory, and falls to this process, which waits for it.
bool RunAlone(std::vector<char*>& arguments, rusage& usage) {
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    std::vector<char*> shell{const_cast<char*>("/bin/sh"), const_cast<char*>("-c"),
                             const_cast<char*>(R"("$0" "$@" &)")};
    shell.insert(shell.end(), arguments.begin(), arguments.end());
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, shell.front(), nullptr, nullptr, shell.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        return false;
    }
    return wait4(-1, &status, 0, &usage) > 0 && status == 0;
}

}  // namespace

double RunHostProgram(benchmark::State& state, const QString& script, const QStringList& options) {
    const QTemporaryDir folder;
    const std::string path = folder.filePath("script.js").toStdString();
    std::ofstream(path) << script.toStdString();
    std::vector<std::string> words{HOST_PROGRAM};
    for (const QString& option : options) words.push_back(option.toStdString());
    words.push_back(path);
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    double peak = 0;
    for (auto _ : state) {
        rusage usage{};
        if (!RunAlone(arguments, usage)) state.SkipWithError("the script failed");
        peak = static_cast<double>(usage.ru_maxrss) / 1024;  // from KiB
    }
    return peak;
}
