// The procedure that all transfers share: send, wait, follow redirects, and keep the final reply.
#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <functional>
#include <memory>

#include "extended/transfer/http_request.h"

namespace jsapi {

bool IsWebUrl(const QUrl& url);

class HttpExchange {
public:
    enum class Cookies { Ignored, KeptAcrossRedirects };
    // Makes the request for each URL in turn. None ends the exchange as a failure.
    using Composer = std::function<std::optional<HttpRequest>()>;

    // Both return when the exchange has ended.
    HttpExchange(QUrl url, const Composer& compose, Cookies cookies);
    HttpExchange(QUrl url, const HttpRequest& request, Cookies cookies = Cookies::Ignored);

    // The page of a redirect that was not followed is no success.
    bool Succeeded() const;
    bool WasSent() const { return reply_ != nullptr; }
    bool WasRedirected() const { return redirects_ > 0; }
    const QUrl& FinalUrl() const { return url_; }

    // These three are for an exchange that succeeded.
    // Empty when it is too large for a byte array.
    QByteArray TakeBody();
    QByteArray ResponseHeader(const QByteArray& name) const { return reply_->rawHeader(name); }
    // Sets the result's "responseHead" when the parameter "isGetResponseHead" asks for it.
    void ReportHeaders(const QJsonObject& parameters, QJsonObject& result) const;

    // "<operation> fail httpcode(404):<Qt's text>", and on a line of its own the body.
    QString TakeFailureText(const QString& operation);

private:
    void Send(const HttpRequest& request);
    void AwaitReply() const;
    QVariant RedirectTarget() const;
    bool MoveToRedirectTarget();

    QNetworkAccessManager manager_;
    std::unique_ptr<QNetworkReply> reply_;
    QUrl url_;
    int redirects_ = 0;
    bool hasLeftOrigin_ = false;
};

}  // namespace jsapi
