// What the transfer tests share: a server, a scratch folder, and short ways to files and JSON.
#pragma once

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <QDirIterator>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <csignal>

#include "extended/transfer/http_data.h"
#include "extended/transfer/local_files.h"
#include "tests/transfer/test_server.h"

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}
inline void PrintTo(const QString& text, std::ostream* out) {
    PrintTo(text.toUtf8(), out);
}
inline void PrintTo(const QJsonObject& object, std::ostream* out) {
    *out << QJsonDocument(object).toJson(QJsonDocument::Compact).constData();
}

inline QJsonObject Json(const QString& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    EXPECT_TRUE(document.isObject()) << qPrintable(text);
    return document.object();
}

inline QByteArray ContentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "(no file)";
}

// Makes its folder too, and answers the path.
inline QString MakeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    return path;
}

// While it lasts, no file grows beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit small{4, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }

private:
    void (*usualHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual_{};
};

// How much more memory the process has held at its peak than when this was made.
class PeakMemory {
public:
    PeakMemory() {
        QFile clear("/proc/self/clear_refs");
        clear.open(QIODevice::WriteOnly);
        clear.write("5");
        clear.close();
        start_ = Read("VmRSS:");
    }
    qint64 Growth() const { return Read("VmHWM:") - start_; }

private:
    static qint64 Read(const QByteArray& label) {
        QFile status("/proc/self/status");
        status.open(QIODevice::ReadOnly);
        const QByteArray text = status.readAll();
        const int start = text.indexOf(label) + label.size();
        return text.mid(start, text.indexOf(" kB", start) - start).trimmed().toLongLong() * 1024;
    }

    qint64 start_ = 0;
};

// While it lasts, a limit of the transfers is `size` bytes.
template <qint64 (*Get)(), void (*Set)(qint64)>
class Limit {
public:
    explicit Limit(qint64 size) { Set(size); }
    ~Limit() { Set(usual_); }
    Limit(const Limit&) = delete;
    Limit& operator=(const Limit&) = delete;

private:
    qint64 usual_ = Get();
};
// Of a body or of a file.
using BodyLimit = Limit<jsapi::LargestBody, jsapi::SetLargestBody>;
// Of a reply's header lines together.
using HeaderLimit = Limit<jsapi::LargestHeader, jsapi::SetLargestHeader>;

// The scratch folder's "tmp" is the temporary folder of the transfers.
class TransferTest : public testing::Test {
protected:
    TransferTest() {
        QDir().mkdir(Path("tmp"));
        jsapi::HttpData::setTmpFilepath(Path("tmp"));
    }
    ~TransferTest() override { jsapi::HttpData::setTmpFilepath({}); }

    QString Path(const QString& name) const { return scratch.filePath(name); }

    // Every file in the scratch folder, by its relative path.
    QStringList Files() const {
        QStringList files;
        QDirIterator entries(scratch.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (entries.hasNext()) files << QDir(scratch.path()).relativeFilePath(entries.next());
        files.sort();
        return files;
    }

    const TestServer::Request& LastRequest() const { return server.requests.at(server.requests.size() - 1); }

    QTemporaryDir scratch;
    TestServer server;
    jsapi::HttpData http;
};
