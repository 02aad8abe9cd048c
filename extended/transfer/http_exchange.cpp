#include "extended/transfer/http_exchange.h"

#include <QEventLoop>
#include <QSslConfiguration>
#include <QTimer>
#include <chrono>

#include "extended/transfer/local_files.h"

namespace jsapi {
namespace {

constexpr int kMaxRedirects = 20;
constexpr std::chrono::milliseconds kLongestSleep(100);
// How far Qt reads ahead of the body taken so far.
constexpr qint64 kReadAhead = 1 << 20;
constexpr char kAcceptEncoding[] = "Accept-Encoding";
constexpr char kContentLength[] = "Content-Length";

// QUrl keeps schemes and hosts in lower case.
bool IsSecure(const QUrl& url) {
    return url.scheme() == u"https";
}

auto OriginOf(const QUrl& url) {
    return std::tuple(url.scheme(), url.host(), url.port(IsSecure(url) ? 443 : 80));
}

// The encodings that Qt would ask for and inflate.
bool IsCompressed(const QNetworkReply& reply) {
    const QByteArray encoding = reply.rawHeader("Content-Encoding");
    return encoding.compare("gzip", Qt::CaseInsensitive) == 0 || encoding.compare("deflate", Qt::CaseInsensitive) == 0;
}

}  // namespace

bool IsWebUrl(const QUrl& url) {
    return url.scheme() == u"http" || IsSecure(url);
}

HttpExchange::HttpExchange(QUrl url, const Composer& compose, Cookies cookies, Body body)
    : countsEscapes_(body == Body::JsonText),
      largest_(body == Body::Bytes ? LargestBody() : LargestText()),
      url_(std::move(url)) {
    if (cookies == Cookies::Ignored) manager_.setCookieJar(nullptr);
    do {
        reply_.reset();
        std::optional<HttpRequest> request = compose();
        refusal_ = Refusal(url_, request);
        if (!request || !refusal_.isEmpty()) return;
        if (hasLeftOrigin_) request->DropCredentials();
        Send(*request);
        AwaitReply();
    } while (MoveToRedirectTarget());
}

HttpExchange::HttpExchange(QUrl url, const HttpRequest& request, Cookies cookies, Body body)
    : HttpExchange(
          std::move(url), [&request] { return request; }, cookies, body) {}

QString HttpExchange::Refusal(const QUrl& url, const std::optional<HttpRequest>& request) {
    if (request && !request->HasSoundHeaders()) return "A header holds a line break or a NUL";
    if (request && request->BodySize() > LargestBody()) {
        return "The request body is larger than " + QString::number(LargestBody()) + " bytes";
    }
    if (!url.isLocalFile()) return {};
    // Qt takes "localhost" for this machine and refuses any other host.
    QUrl file = url;
    if (file.host() == u"localhost") file.setHost({});
    if (!file.host().isEmpty()) return "The URL names a file of another machine";
    // Qt would open it at once, and a pipe would block until somebody writes to it. Qt would open the part of a path
    // before a NUL.
    const QString path = file.toLocalFile();
    if (HoldsNul(path) || IsSpecialEntry(path)) return "The URL names no plain file";
    return {};
}

void HttpExchange::Send(const HttpRequest& request) {
    QNetworkRequest message(url_);
    message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.headers) message.setRawHeader(name, value);
    // Qt would ask for these itself and then inflate all of the body that has come in one piece, however large that
    // makes it. So they are asked for here and inflated by Collect. A request that names encodings of its own gets
    // the bytes as they come, as it would from Qt.
    asksForEncodings_ = message.rawHeader(kAcceptEncoding).isEmpty();
    if (asksForEncodings_) message.setRawHeader(kAcceptEncoding, "gzip, deflate");
    if (IsSecure(url_)) {
        QSslConfiguration tls = message.sslConfiguration();
        tls.setProtocol(QSsl::AnyProtocol);
        message.setSslConfiguration(tls);
    }
    body_ = QByteArray();
    countedSize_ = 0;
    countedTo_ = 0;
    inflater_.reset();
    abandoned_ = Abandoned::No;
    reply_.reset(request.body ? manager_.post(message, *request.body) : manager_.get(message));
    reply_->setReadBufferSize(kReadAhead);
    QObject::connect(reply_.get(), &QNetworkReply::metaDataChanged, [this] { CheckHeader(); });
    QObject::connect(reply_.get(), &QNetworkReply::readyRead, [this] { Collect(); });
}

// QEventLoop::exec would not do: it returns at once while the application is quitting.
void HttpExchange::AwaitReply() {
    QEventLoop loop;
    QObject::connect(reply_.get(), &QNetworkReply::finished, &loop, [&loop] { loop.wakeUp(); });
    // A wait nested in this one may use up that wake-up.
    QTimer alarm;
    alarm.start(kLongestSleep);
    while (!reply_->isFinished()) loop.processEvents(QEventLoop::WaitForMoreEvents);
    Collect();
    CountTheEnd();
}

// Qt has read the whole header by now, and nothing has been made of it yet.
void HttpExchange::CheckHeader() {
    qint64 size = 0;
    for (const auto& [name, value] : reply_->rawHeaderPairs()) size += name.size() + value.size() + 4;  // ": ", CR LF
    if (size > LargestHeader()) return Abandon(Abandoned::HeaderTooLarge);
    if (asksForEncodings_ && !inflater_ && IsCompressed(*reply_)) inflater_.emplace();
}

// A reply that would pass the limit is abandoned at once, so that no more of it is held than the limit and a read
// buffer.
void HttpExchange::Collect() {
    while (abandoned_ == Abandoned::No && reply_->bytesAvailable() > 0) {
        if (!inflater_) {
            if (countedSize_ + reply_->bytesAvailable() > largest_) return Abandon(Abandoned::TooLarge);
            AppendFrom(*reply_, body_, reply_->bytesAvailable());
        } else {
            switch (inflater_->Inflate(reply_->read(kReadAhead), body_, largest_)) {
                case Inflater::Result::Inflating:
                    break;
                case Inflater::Result::TooLarge:
                    return Abandon(Abandoned::TooLarge);
                case Inflater::Result::Corrupt:
                    return Abandon(Abandoned::Corrupt);
            }
        }
        countedSize_ += CountedSize();
        if (countedSize_ > largest_) return Abandon(Abandoned::TooLarge);
    }
}

// Of what has come of the body since the last count. A character of a text that the body's end cuts short waits for
// the rest of it.
qint64 HttpExchange::CountedSize() {
    if (!countsEscapes_) return body_.size() - std::exchange(countedTo_, body_.size());
    const TextCount count = CountTextSoFar(body_, countedTo_);
    countedTo_ = count.end;
    return count.size;
}

// Once the reply has ended, what is left of a character that was cut short counts as bytes that are no part of one.
void HttpExchange::CountTheEnd() {
    if (abandoned_ != Abandoned::No || !countsEscapes_) return;
    countedSize_ += TextSizeOf(body_, countedTo_);
    if (countedSize_ > largest_) Abandon(Abandoned::TooLarge);
}

void HttpExchange::Abandon(Abandoned reason) {
    abandoned_ = reason;
    body_ = QByteArray();
    reply_->abort();
}

// Not valid unless the reply is a redirect.
QVariant HttpExchange::RedirectTarget() const {
    return reply_->attribute(QNetworkRequest::RedirectionTargetAttribute);
}

bool HttpExchange::MoveToRedirectTarget() {
    if (abandoned_ == Abandoned::HeaderTooLarge) return false;
    QUrl target = RedirectTarget().toUrl();
    if (!target.isValid() || redirects_ == kMaxRedirects) return false;
    if (target.isRelative()) target = url_.resolved(target);
    // Any other scheme would let the server read this machine's files.
    if (!target.isValid() || !IsWebUrl(target)) return false;
    hasLeftOrigin_ |= OriginOf(target) != OriginOf(url_);
    url_ = target;
    ++redirects_;
    return true;
}

// A reply that has finished is not aborted, so it does not tell that it was abandoned.
bool HttpExchange::Succeeded() const {
    return reply_ && abandoned_ == Abandoned::No && reply_->error() == QNetworkReply::NoError &&
           !RedirectTarget().isValid();
}

void HttpExchange::ReportHeaders(const QJsonObject& parameters, QJsonObject& result) const {
    if (!parameters["isGetResponseHead"].toBool()) return;
    QJsonObject headers;
    for (const auto& [name, value] : reply_->rawHeaderPairs()) {
        // As Qt does when it inflates: the length is that of the compressed body.
        if (inflater_ && name.compare(kContentLength, Qt::CaseInsensitive) == 0) continue;
        headers[QString::fromUtf8(name)] = QString::fromUtf8(value);
    }
    result["responseHead"] = headers;
}

QString HttpExchange::TakeFailureText(const QString& operation) {
    const QString form = operation + " fail httpcode(%1):%2\r\n%3";
    if (!reply_) return form.arg("0", refusal_, "");
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = TakeBody();
    const QString page = TextSizeOf(body) <= LargestText() ? QString::fromUtf8(body) : QString();
    // All at once, so that a marker inside one text is not taken for the place of the next.
    return form.arg(QString::number(status), ErrorText(), page);
}

QString HttpExchange::ErrorText() const {
    switch (abandoned_) {
        case Abandoned::HeaderTooLarge:
            return "The header is larger than " + QString::number(LargestHeader()) + " bytes";
        case Abandoned::TooLarge:
            return "The body is larger than " + QString::number(largest_) + " bytes";
        case Abandoned::Corrupt:
            return "Data corrupted";  // Qt's own text
        case Abandoned::No:
            break;
    }
    return reply_->errorString();
}

}  // namespace jsapi
