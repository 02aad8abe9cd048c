/*
 * Downloads a document into memory or into a file, with a local file as the second source. Each
 * download is one HttpExchange, which has already ended when its constructor returns, so the code
 * after it only sorts the outcome. DownloadFile rests on DownloadFileToMem and that on
 * DownloadFile_Base, while DownloadDatoFromServer stands apart and fills a JSON result with a
 * name, headers or an error text.
 */
#include <QDir>
#include <QSaveFile>

#include "extended/transfer/http_data.h"
#include "extended/transfer/http_exchange.h"
#include "extended/transfer/local_files.h"

namespace jsapi {
namespace {

constexpr char kBodyKey[] = "filedata";
constexpr char kRedirectKey[] = "redirectionUrl";

// A web server's refusal must never be answered with a file of this machine.
bool MayFallBackOn(const QString& path, const QUrl& callersUrl) {
    return !IsWebUrl(callersUrl) && QFile::exists(path);
}

// All of the text when the marker is not in it.
QString AfterLast(const QString& text, const QString& marker) {
    const int position = text.lastIndexOf(marker);
    return position < 0 ? text : text.mid(position + marker.size());
}

// Scripts get the header's text as it stands, with its quotes, escapes and later parameters.
QString FileNameIn(const HttpExchange& exchange) {
    const QString disposition = QString::fromUtf8(exchange.ResponseHeader("Content-disposition"));
    // Tested first, because "filename" is also found in "filename*". The value UTF-8''a%20b.txt
    // gives a%20b.txt, still escaped.
    if (disposition.contains("filename*")) return AfterLast(disposition, "''");
    if (disposition.contains("filename")) return AfterLast(disposition, "filename=");
    return QFileInfo(exchange.FinalUrl().path()).fileName();
}

bool TakeDocument(HttpExchange& exchange, QByteArray& data, const QJsonObject& parameters, QJsonObject& result) {
    // This empties the exchange and replaces the caller's data, even when the body is empty and
    // the call fails.
    data = exchange.TakeBody();
    if (data.isEmpty()) return false;
    result["fileName"] = FileNameIn(exchange);
    exchange.ReportHeaders(parameters, result);
    return true;
}

bool TakeLocalDocument(const QString& path, const QUrl& url, QByteArray& data, QJsonObject& result) {
    QString why;
    std::optional<QByteArray> content = ReadWholeFile(path, &why);
    // Only a missing value fails here; empty content passes, unlike an empty body in TakeDocument.
    if (!content) {
        result["errorMsg"] = why;
        return false;
    }
    data = std::move(*content);
    result["fileName"] = url.fileName();
    return true;
}

// The download takes the place of what is at the path, which a device or a pipe must not lose.
bool MayBeReplaced(const QFileInfo& target) {
    return !target.exists() || target.isFile();
}

// Answers the name that the file has afterwards: its old one when the new one is taken.
QString RenameFor(const QString& redirectTarget, const QString& path) {
    const QString name = LocalNameOf(redirectTarget);
    const QString renamed = QFileInfo(path).absolutePath() + QDir::separator() + name;
    // QFile::rename never overwrites, so a failed rename leaves the download at its old path,
    // which is then the true answer.
    return !name.isEmpty() && QFile::rename(path, renamed) ? renamed : path;
}

}  // namespace

bool HttpData::DownloadDatoFromServer(QUrl url, QByteArray& data, QJsonObject parameters, QJsonObject& result) {
    HttpRequest request;
    request.AddCustomHeaders(parameters);
    HttpExchange exchange(url, request);

    bool succeeded = false;
    if (exchange.Succeeded()) {
        succeeded = TakeDocument(exchange, data, parameters, result);
    } else if (const QString path = url.path(); exchange.WasSent() && MayFallBackOn(path, url)) {
        // Only a request that was sent gets here. One refused beforehand, say for a line break in
        // a header, ends in the error text even if the file exists.
        succeeded = TakeLocalDocument(path, url, data, result);
    } else {
        result["errorMsg"] = exchange.TakeFailureText("DownloadFile");
    }
    result["result"] = succeeded;
    return succeeded;
}

bool HttpData::DownloadFile_Base(QString url, QMap<QString, QByteArray>& download) {
    const QUrl parsed(url, QUrl::TolerantMode);
    HttpExchange exchange(parsed, HttpRequest{});
    // Recorded before the outcome is known, so a failed download can leave this entry too.
    if (exchange.WasRedirected()) download[kRedirectKey] = exchange.FinalUrl().toString().toUtf8();
    if (exchange.Succeeded()) {
        download[kBodyKey] = exchange.TakeBody();
        return !download[kBodyKey].isEmpty();
    }
    // The text is used as the path just as it was passed: "/tmp/a.txt" has no scheme, so the
    // exchange fails and the file is read here.
    std::optional<QByteArray> content = MayFallBackOn(url, parsed) ? ReadWholeFile(url) : std::nullopt;
    if (content) download[kBodyKey] = std::move(*content);
    return content.has_value();
}

bool HttpData::DownloadFileToMem(QString url, QByteArray& data, QString& redirectTarget) {
    redirectTarget.clear();
    QMap<QString, QByteArray> download;
    if (!DownloadFile_Base(url, download)) return false;
    data = download.value(kBodyKey);
    redirectTarget = QString::fromUtf8(download.value(kRedirectKey));
    return true;
}

QString HttpData::DownloadFile(QString url, QString path) {
    if (path.isEmpty()) {
        path = getTmpFilepath();
    } else if (!EnsureFolderOf(path)) {
        return {};
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit. Each return
    // before that discards the temporary file, and opening it first means that an unwritable path
    // fails before anything is downloaded.
    QSaveFile file(path);
    if (!MayBeReplaced(QFileInfo(path)) || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return {};

    QByteArray data;
    QString redirectTarget;
    if (!DownloadFileToMem(url, data, redirectTarget) || file.write(data) != data.size() || !file.commit()) return {};
    return RenameFor(redirectTarget, path);
}

}  // namespace jsapi
