// What a transfer costs: processor time while it waits, and memory while it moves a large document.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>
#include <zlib.h>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <thread>

#include "bench/host_program.h"
#include "extended/transfer/http_data.h"

using namespace std::chrono_literals;

namespace {

constexpr size_t kChunkSize = 1 << 20;
constexpr size_t kDocumentSize = 256 * kChunkSize;
// The most of a body that becomes text, counted as in its JSON, where a control character takes up to six and a byte
// that is no part of a character the three of U+FFFD.
constexpr size_t kLargestText = 134'217'723;

// A body of `size` bytes of `fill`, or one that is given compressed, after the header lines given.
struct Reply {
    size_t size = 0;
    char fill = 'x';
    std::string deflated = {};
    std::string headers = {};  // each with its line end
};

// Answers one request on loopback. It keeps neither body, so that the memory measured is the client's.
class OneShotServer {
public:
    explicit OneShotServer(Reply reply, std::chrono::seconds delay = 0s) {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener_, generic, size) != 0 || listen(listener_, 1) != 0) std::abort();
        getsockname(listener_, generic, &size);
        url_ = QString("http://127.0.0.1:%1/").arg(ntohs(address.sin_port));
        thread_ = std::thread([=, this] {
            const int connection = accept(listener_, nullptr, nullptr);
            SkipRequest(connection);
            std::this_thread::sleep_for(delay);
            Respond(connection, reply);
            close(connection);
        });
    }
    ~OneShotServer() {
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    const QString& Url() const { return url_; }

private:
    static void SkipRequest(int connection) {
        std::string head;
        for (char next = 0; !head.ends_with("\r\n\r\n") && recv(connection, &next, 1, 0) == 1;) head += next;
        const std::string_view label = "Content-Length:";
        const size_t position = head.find(label);
        if (position == std::string::npos) return;
        const size_t size = std::stoul(head.substr(position + label.size()));
        if (size != 0) recv(connection, nullptr, size, MSG_TRUNC | MSG_WAITALL);
    }

    static void Respond(int connection, const Reply& reply) {
        const bool isDeflated = !reply.deflated.empty();
        const size_t size = isDeflated ? reply.deflated.size() : reply.size;
        const std::string head = "HTTP/1.1 200 OK\r\n" + reply.headers +
                                 (isDeflated ? "Content-Encoding: deflate\r\n" : "") +
                                 "Content-Length: " + std::to_string(size) + "\r\n\r\n";
        send(connection, head.data(), head.size(), MSG_NOSIGNAL);
        if (isDeflated) {
            send(connection, reply.deflated.data(), size, MSG_NOSIGNAL);
            return;
        }
        const std::string chunk(std::min(size, kChunkSize), reply.fill);
        for (size_t sent = 0; sent < size; sent += chunk.size()) {
            send(connection, chunk.data(), std::min(chunk.size(), size - sent), MSG_NOSIGNAL);
        }
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    QString url_;
    std::thread thread_;
};

// The most memory that the process has held since the last call.
double TakePeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return kibibytes * 1024;
}

// A zlib stream that inflates to `size` zero bytes from a thousandth of that. Once the compressor has been flushed
// whole, the same input always gives the same block, which is repeated. The stream has no end, since the client
// gives up well before it.
std::string MakeBomb(size_t size) {
    z_stream zlib{};
    deflateInit(&zlib, Z_BEST_COMPRESSION);
    std::string zeros(kChunkSize, '\0');
    const auto deflateZeros = [&] {
        std::string block(kChunkSize, '\0');
        zlib.next_in = reinterpret_cast<Bytef*>(zeros.data());
        zlib.avail_in = static_cast<uInt>(zeros.size());
        zlib.next_out = reinterpret_cast<Bytef*>(block.data());
        zlib.avail_out = static_cast<uInt>(block.size());
        deflate(&zlib, Z_FULL_FLUSH);
        block.resize(block.size() - zlib.avail_out);
        return block;
    };
    std::string bomb = deflateZeros();
    const std::string block = deflateZeros();
    if (deflateZeros() != block) std::abort();
    deflateEnd(&zlib);
    for (size_t inflated = kChunkSize; inflated < size; inflated += kChunkSize) bomb += block;
    return bomb;
}

QString MakeDocument(const QString& path) {
    std::vector<quint32> chunk(kChunkSize / sizeof(quint32));
    QRandomGenerator().fillRange(chunk.data(), static_cast<qsizetype>(chunk.size()));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (size_t size = 0; size < kDocumentSize; size += kChunkSize) {
        file.write(reinterpret_cast<const char*>(chunk.data()), kChunkSize);
    }
    return path;
}

bool DownloadToMemory(const QString& url, const QString& /*path*/) {
    QByteArray data;
    QJsonObject result;
    return jsapi::HttpData().DownloadDatoFromServer(url, data, {}, result);
}

bool DownloadToFile(const QString& url, const QString& path) {
    return !jsapi::HttpData().DownloadFile(url, path).isEmpty();
}

bool UploadRaw(const QString& url, const QString& path) {
    return jsapi::HttpData().UploadFile(url, path, "book.xlsx");
}

bool UploadForm(const QString& url, const QString& path) {
    QByteArray data;
    QJsonObject result;
    return jsapi::HttpData::ReadBufferFromLocalFile(path, data) &&
           jsapi::HttpData().UploadDataToServer(url, data, {}, result);
}

// Target: "core_percent", which counts every thread of the process, below 5.
void WaitForSlowServer(benchmark::State& state) {
    constexpr std::chrono::seconds kDelay = 3s;
    const OneShotServer server({.size = 1}, kDelay);
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        if (!DownloadToMemory(server.Url(), {})) state.SkipWithError("the download failed");
    }
    state.counters["core_percent"] =
        100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kDelay.count();
}

// Target: "peak_per_size", the whole process's peak over the 256 MiB of the document, below 3.5.
void Move(benchmark::State& state, decltype(&UploadRaw) transfer, size_t responseSize) {
    const QTemporaryDir folder;
    const QString path = MakeDocument(folder.filePath("document"));
    const OneShotServer server({.size = responseSize});
    TakePeakMemory();
    for (auto _ : state) {
        if (!transfer(server.Url(), path)) state.SkipWithError("the transfer failed");
    }
    state.counters["peak_per_size"] = TakePeakMemory() / kDocumentSize;
}

// Target: "peak_gib", the whole process's peak while a body that inflates to 4 GiB passes the 2 GiB limit, below 2.6.
void AbandonBomb(benchmark::State& state) {
    const OneShotServer server({.deflated = MakeBomb(size_t{4} << 30)});
    TakePeakMemory();
    for (auto _ : state) {
        if (DownloadToMemory(server.Url(), {})) state.SkipWithError("the bomb was taken");
    }
    state.counters["peak_gib"] = TakePeakMemory() / (1 << 30);
}

// The peak of the stand-in host, with the transfers of files allowed, while it runs a script that must not fail.
// `%1` in the script stands for the server's URL, `%2` for a file in a folder of its own.
void RunScript(benchmark::State& state, const OneShotServer& server, const QString& script) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("file");
    std::ofstream(file.toStdString()) << "abc";
    const double peak = RunHostProgram(state, script.arg(server.Url(), file), {"--enable", "SupportUnsafeFunc"});
    state.counters["peak_gib"] = peak / 1024;
}

// Target: "peak_gib" below 2.6. Qt reads a header one byte at a time, which takes about a second a MiB.
void RefuseALargeHeader(benchmark::State& state) {
    const OneShotServer server({.size = 5, .headers = "X-Large: " + std::string(8 << 20, '\x01') + "\r\n"});
    RunScript(state, server, R"(
        const answer = JSON.parse(Office.DownloadFileFromServer("%1", "%2.copy", '{"isGetResponseHead": true}'));
        if (answer.result || !answer.errorMsg.includes("The header is larger")) throw new Error(answer.errorMsg);
    )");
}

// Target: "peak_gib" below 2.6, for the text that is largest in bytes and for those that grow most in JSON.
void AnswerAText(benchmark::State& state, char fill, size_t size) {
    const OneShotServer server({.size = size, .fill = fill, .headers = "Content-Type: text/plain\r\n"});
    RunScript(state, server,
              QString(R"(
        const answer = JSON.parse(Office.UploadFileToServer("%1", "%2", '{"isGetBodyResult": true}'));
        if (answer.responseBody?.length !== %3) throw new Error(answer.errorMsg);
    )")
                  .replace("%3", QString::number(size)));
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(WaitForSlowServer)->Apply(Once);
BENCHMARK_CAPTURE(Move, DownloadToMemory, DownloadToMemory, kDocumentSize)->Apply(Once);
BENCHMARK_CAPTURE(Move, DownloadToFile, DownloadToFile, kDocumentSize)->Apply(Once);
BENCHMARK_CAPTURE(Move, UploadRaw, UploadRaw, 0)->Apply(Once);
BENCHMARK_CAPTURE(Move, UploadForm, UploadForm, 0)->Apply(Once);
BENCHMARK(AbandonBomb)->Apply(Once);
BENCHMARK(RefuseALargeHeader)->Apply(Once);
BENCHMARK_CAPTURE(AnswerAText, Letters, 'x', kLargestText)->Apply(Once);
BENCHMARK_CAPTURE(AnswerAText, ControlCharacters, '\x01', kLargestText / 6)->Apply(Once);
BENCHMARK_CAPTURE(AnswerAText, NoCharacters, '\xff', kLargestText / 3)->Apply(Once);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
