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

// QUrl keeps schemes and hosts in lower case.
bool IsSecure(const QUrl& url) {
    return url.scheme() == u"https";
}

auto OriginOf(const QUrl& url) {
    return std::tuple(url.scheme(), url.host(), url.port(IsSecure(url) ? 443 : 80));
}

}  // namespace

bool IsWebUrl(const QUrl& url) {
    return url.scheme() == u"http" || IsSecure(url);
}

HttpExchange::HttpExchange(QUrl url, const Composer& compose, Cookies cookies) : url_(std::move(url)) {
    if (cookies == Cookies::Ignored) manager_.setCookieJar(nullptr);
    do {
        reply_.reset();
        std::optional<HttpRequest> request = compose();
        if (!request || !request->HasSoundHeaders()) return;
        if (hasLeftOrigin_) request->DropCredentials();
        Send(*request);
        AwaitReply();
    } while (MoveToRedirectTarget());
}

HttpExchange::HttpExchange(QUrl url, const HttpRequest& request, Cookies cookies)
    : HttpExchange(
          std::move(url), [&request] { return request; }, cookies) {}

void HttpExchange::Send(const HttpRequest& request) {
    QNetworkRequest message(url_);
    message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.headers) message.setRawHeader(name, value);
    if (IsSecure(url_)) {
        QSslConfiguration tls = message.sslConfiguration();
        tls.setProtocol(QSsl::AnyProtocol);
        message.setSslConfiguration(tls);
    }
    reply_.reset(request.body ? manager_.post(message, *request.body) : manager_.get(message));
}

// QEventLoop::exec would not do: it returns at once while the application is quitting.
void HttpExchange::AwaitReply() const {
    QEventLoop loop;
    QObject::connect(reply_.get(), &QNetworkReply::finished, &loop, [&loop] { loop.wakeUp(); });
    // A wait nested in this one may use up that wake-up.
    QTimer alarm;
    alarm.start(kLongestSleep);
    while (!reply_->isFinished()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

// Not valid unless the reply is a redirect.
QVariant HttpExchange::RedirectTarget() const {
    return reply_->attribute(QNetworkRequest::RedirectionTargetAttribute);
}

bool HttpExchange::MoveToRedirectTarget() {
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

bool HttpExchange::Succeeded() const {
    return reply_ && reply_->error() == QNetworkReply::NoError && !RedirectTarget().isValid();
}

QByteArray HttpExchange::TakeBody() {
    return ReadExactly(*reply_, reply_->bytesAvailable()).value_or(QByteArray());
}

void HttpExchange::ReportHeaders(const QJsonObject& parameters, QJsonObject& result) const {
    if (!parameters["isGetResponseHead"].toBool()) return;
    QJsonObject headers;
    for (const auto& [name, value] : reply_->rawHeaderPairs())
        headers[QString::fromUtf8(name)] = QString::fromUtf8(value);
    result["responseHead"] = headers;
}

QString HttpExchange::TakeFailureText(const QString& operation) {
    const QString form = operation + " fail httpcode(%1):%2\r\n%3";
    if (!reply_) return form.arg("0", "A header holds a line break or a NUL", "");
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // All at once, so that a marker inside one text is not taken for the place of the next.
    return form.arg(QString::number(status), reply_->errorString(), QString::fromUtf8(TakeBody()));
}

}  // namespace jsapi
