// The library as a script meets it, through the stand-in host.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "bench/host_program.h"
#include "standin/host/script_host.h"

namespace {

standin::ScriptEngine& Engine() {
    static standin::ScriptHost host(standin::LoadLibrary());
    return host.Engine();
}

// A script function that evaluates the expression as many times as it is told.
standin::ProtectedValue MakeLoop(const QString& expression) {
    const QString source = "(range => count => { for (let i = 0; i < count; ++i) %1; })(Range('B2'))";
    return {Engine(), Engine().Evaluate(source.arg(expression))};
}

void Repeat(benchmark::State& state, const QString& expression) {
    constexpr int kBatch = 10'000;
    const standin::ProtectedValue loop = MakeLoop(expression);
    while (state.KeepRunningBatch(kBatch)) Engine().Call(loop.Object(), {Engine().MakeNumber(kBatch)});
}

// The least that a call from a script into C++ costs.
void BareCallback(benchmark::State& state) {
    const auto answerTwo = [](JSContextRef context, JSObjectRef, JSObjectRef, size_t, const JSValueRef[], JSValueRef*) {
        return JSValueMakeNumber(context, 2);
    };
    Engine().Set(Engine().Global(), "bare", JSObjectMakeFunctionWithCallback(Engine().Context(), nullptr, answerTwo));
    Repeat(state, "bare()");
}
BENCHMARK(BareCallback);

// Target: at most 3 times BareCallback.
void ReadRow(benchmark::State& state) {
    Repeat(state, "range.Row");
}
BENCHMARK(ReadRow);

double ResidentMebibytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Target: the memory stays level from one million to the next.
void MakeAMillionRanges(benchmark::State& state) {
    const standin::ProtectedValue loop = MakeLoop("range.Offset(i, 0)");
    int millions = 0;
    for (auto _ : state) {
        Engine().Call(loop.Object(), {Engine().MakeNumber(1'000'000)});
        state.counters["MiB_after_" + std::to_string(++millions)] = ResidentMebibytes();
    }
}
BENCHMARK(MakeAMillionRanges)->Iterations(5)->Unit(benchmark::kMillisecond);

// Target: a peak under 600 MB, as each binary string keeps a section of about 200 kB until it is collected. The host
// runs in a process of its own, which the benchmarks before this one have left nothing in.
void DropBinaryStrings(benchmark::State& state) {
    state.counters["MiB_peak"] = RunHostProgram(state, R"(
        Range("A1").Value2 = "x".repeat(100000);
        for (let i = 0; i < 20000; ++i) ActiveWorkbook.SaveAsBinaryString();
    )");
}
BENCHMARK(DropBinaryStrings)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
