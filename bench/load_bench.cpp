// Loading the library and filling its type tables, in a process that has Qt loaded already.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "runtime/host_app_service.h"

namespace {

// Negative when the library does not load.
double SecondsToLoad() {
    for (const char* qt : {"libQt5Core.so.5", "libQt5Network.so.5", "libQt5Gui.so.5"})
        dlopen(qt, RTLD_NOW | RTLD_GLOBAL);
    const auto start = std::chrono::steady_clock::now();
    void* library = dlopen(DIVOZAZU_LIBRARY, RTLD_NOW);
    if (!library) return -1;
    reinterpret_cast<decltype(&InitJsApiHostService)>(dlsym(library, "InitJsApiHostService"))(nullptr)
        ->InitTypeTables();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A library loads once in a process, so each round has a process of its own.
void LoadAndInitTypeTables(benchmark::State& state) {
    auto* seconds =
        static_cast<double*>(mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    for ([[maybe_unused]] auto round : state) {
        *seconds = -1;
        if (fork() == 0) {
            *seconds = SecondsToLoad();
            _exit(0);
        }
        wait(nullptr);
        if (*seconds < 0) {
            state.SkipWithError("the library did not load");
            break;
        }
        state.SetIterationTime(*seconds);
    }
    munmap(seconds, sizeof(double));
}
BENCHMARK(LoadAndInitTypeTables)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
