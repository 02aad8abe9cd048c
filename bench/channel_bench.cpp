// What the development environment's channel costs, with the application in a second process.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <ctime>
#include <thread>

#include "examples/ide_peer/connection.h"
#include "ide/channel/ipc_server.h"
#include "ide/ide_host.h"
#include "runtime/classes.h"
#include "runtime/qt_text.h"

namespace {

using Clock = std::chrono::steady_clock;
using Microseconds = std::chrono::duration<double, std::micro>;

// A range that does as little as it can, so that the channel is what is measured.
struct Range {
    static constexpr size_t kAddRef = 1, kRelease = 2, kRow = 146;

    Range() {
        entries[kAddRef] = entries[kRelease] = reinterpret_cast<void*>(+[](Range*) { return 1U; });
        entries[kRow] = reinterpret_cast<void*>(+[](Range*, int32_t* row) { return *row = 1, S_OK; });
    }

    void** virtualTable = entries.data();
    std::array<void*, kRow + 1> entries{};
};

// A second process, which ends when its work is done and is waited for.
class Child {
public:
    template <class Work>
    explicit Child(Work work) : id_(fork()) {
        if (id_ != 0) return;
        work();
        _exit(EXIT_SUCCESS);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { waitpid(id_, nullptr, 0); }

    Microseconds ProcessorTime() const {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(id_, &clock);
        clock_gettime(clock, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

private:
    const pid_t id_;
};

// An exchange that is open for as long as this object lives, with a range as its root.
struct Exchange {
    Exchange() {
        connection.AwaitHello();
        introduced.Signal();
    }
    ~Exchange() { connection.End(); }

    void RunApplication() const {
        Range range;
        CmnJdeIpcHost host(nullptr);
        host.Connect(WideView(connection.ConnectString()).data(), u"sht", NjShtRange::GetProperties,
                     reinterpret_cast<IUnknown*>(&range));
        introduced.Await();
        NJdeIpcServer::Instance().CurrentChannel()->Serve();
    }

    peer::Connection connection{getpid(), 1};
    const peer::Event introduced{QStringLiteral("introduced %1").arg(getpid())};
    const Child application{[this] { RunApplication(); }};
};

template <class Step>
Microseconds TimeOf(int count, Step step) {
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) step();
    return Clock::now() - start;
}

// The two take turns, so that the load of the machine weighs on both alike. The ratio should stay below 1.5.
void PropertyGetBesideBareRoundTrip(benchmark::State& state) {
    constexpr int kBatch = 100;
    const int64_t trips = state.max_iterations * kBatch;
    const peer::Event ping(QStringLiteral("ping %1").arg(getpid()));
    const peer::Event pong(QStringLiteral("pong %1").arg(getpid()));
    const Child echo([&] {
        for (int64_t i = 0; i < trips; ++i) ping.Await(), pong.Signal();
    });

    Exchange exchange;
    const auto range = peer::RemoteObject::Root(exchange.connection);
    if (range.Get(u"Row") != peer::Int32(1)) std::abort();
    const std::string request = peer::Encode({peer::kRequest, range.RequestFor(peer::kGet, u"Row")});

    Microseconds bare{}, get{};
    for (auto _ : state) {
        bare += TimeOf(kBatch, [&] { ping.Signal(), pong.Await(); });
        get += TimeOf(kBatch, [&] { benchmark::DoNotOptimize(exchange.connection.Exchange(request)); });
    }
    state.counters["bare_us"] = bare.count() / static_cast<double>(trips);
    state.counters["get_us"] = get.count() / static_cast<double>(trips);
    state.counters["ratio"] = get / bare;
}
BENCHMARK(PropertyGetBesideBareRoundTrip)->Iterations(500)->UseRealTime()->Unit(benchmark::kMillisecond);

// Long enough for the application to look once whether its peer still lives.
void IdleConnection(benchmark::State& state) {
    constexpr std::chrono::seconds kPause{4};
    Exchange exchange;
    peer::RemoteObject::Root(exchange.connection);
    const Microseconds before = exchange.application.ProcessorTime();
    for (auto _ : state) std::this_thread::sleep_for(kPause);
    state.counters["cpu_percent"] = 100 * ((exchange.application.ProcessorTime() - before) / kPause);
}
BENCHMARK(IdleConnection)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
