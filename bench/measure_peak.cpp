// measure_peak FILE COMMAND [ARGUMENT...]: runs the command, writes the peak of its resident memory in KiB to FILE, and
// exits with its status.
//
// A program that execs counts the peak of the memory that it had until then as its own, and a child that is spawned
// shares its parent's memory until it execs. So a child of a large process would count that process's peak too; a
// child of this small one counts only its own.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fstream>

int main(int argc, char** argv) {
    constexpr int kCannotRun = 127;
    if (argc < 3) return kCannotRun;
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawn(&child, argv[2], nullptr, nullptr, argv + 2, environ) != 0 ||
        wait4(child, &status, 0, &usage) != child) {
        return kCannotRun;
    }
    std::ofstream(argv[1]) << usage.ru_maxrss << '\n';
    return WIFEXITED(status) ? WEXITSTATUS(status) : kCannotRun;
}
