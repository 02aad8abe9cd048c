// The procedure that all transfers share: send, wait, follow redirects, and keep the final reply.
#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <functional>
#include <memory>
#include <utility>

#include "extended/transfer/http_request.h"
#include "extended/transfer/inflater.h"

namespace jsapi {

bool IsWebUrl(const QUrl& url);

class HttpExchange {
public:
    enum class Cookies { Ignored, KeptAcrossRedirects };
    // What the final body is for: a text is held to LargestText(), counted as TextSizeOf counts where it goes into
    // JSON, and other bodies to LargestBody().
    enum class Body { Bytes, Text, JsonText };
    // Makes the request for each URL in turn. None ends the exchange as a failure.
    using Composer = std::function<std::optional<HttpRequest>()>;

    // Both return when the exchange has ended.
    HttpExchange(QUrl url, const Composer& compose, Cookies cookies, Body body = Body::Bytes);
    HttpExchange(QUrl url, const HttpRequest& request, Cookies cookies = Cookies::Ignored, Body body = Body::Bytes);

    // The page of a redirect that was not followed is no success.
    bool Succeeded() const;
    bool WasSent() const { return reply_ != nullptr; }
    bool WasRedirected() const { return redirects_ > 0; }
    const QUrl& FinalUrl() const { return url_; }

    // These three are for an exchange that succeeded.
    QByteArray TakeBody() { return std::exchange(body_, {}); }
    QByteArray ResponseHeader(const QByteArray& name) const { return reply_->rawHeader(name); }
    // Sets the result's "responseHead" when the parameter "isGetResponseHead" asks for it.
    void ReportHeaders(const QJsonObject& parameters, QJsonObject& result) const;

    // "<operation> fail httpcode(404):<Qt's text>", and on a line of its own the body, when it is no longer than
    // LargestText() as text. A reply that was abandoned, its header or its body being too large or its body not
    // inflating, has a text of its own and no body; so has a request that was not sent.
    QString TakeFailureText(const QString& operation);

private:
    enum class Abandoned { No, HeaderTooLarge, TooLarge, Corrupt };

    // A refusal to send, or the empty text.
    static QString Refusal(const QUrl& url, const std::optional<HttpRequest>& request);
    void Send(const HttpRequest& request);
    void AwaitReply();
    void CheckHeader();
    void Collect();
    qint64 CountedSize();
    void CountTheEnd();
    void Abandon(Abandoned reason);
    QString ErrorText() const;
    QVariant RedirectTarget() const;
    bool MoveToRedirectTarget();

    QNetworkAccessManager manager_;
    std::unique_ptr<QNetworkReply> reply_;
    // Taken as it arrives, inflated, and never beyond largest_, as counted by CountedSize.
    QByteArray body_;
    qint64 countedSize_ = 0;
    int countedTo_ = 0;
    bool asksForEncodings_ = false;
    std::optional<Inflater> inflater_;
    Abandoned abandoned_ = Abandoned::No;
    const bool countsEscapes_;
    const qint64 largest_;
    QString refusal_;
    QUrl url_;
    int redirects_ = 0;
    bool hasLeftOrigin_ = false;
};

}  // namespace jsapi
