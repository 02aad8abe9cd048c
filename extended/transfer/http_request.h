// What a transfer sends, whichever URL it goes to.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QJsonObject>
#include <optional>
#include <vector>

namespace jsapi {

bool IsReservedHeader(const QString& name);

struct HttpRequest {
    struct Header {
        QByteArray name;
        QByteArray value;
    };

    // A header takes the place of an earlier one of its name, in whatever case, so that the headers go out in the
    // order in which their names were first added.
    void AddHeader(const QString& name, const QString& value);
    // One header for each member. A member that is no text has the empty value.
    void AddHeaders(const QJsonObject& members);
    // The members of the parameter "customHeadData", but for the reserved names.
    void AddCustomHeaders(const QJsonObject& parameters);
    // One item is the header "filename" and an even number are names and values; any other list adds nothing.
    void AddHeaderList(const QString& commaSeparated);

    // Joins the parts into the body, unless together they would pass LargestBody(), as a byte array cannot grow
    // beyond that. Then only the size is kept, and the request is refused.
    void SetBody(const QByteArrayList& parts);
    // That of the body, or of one that was too large to be made.
    qint64 BodySize() const { return body ? body->size() : unmadeBodySize; }

    // False when a header could end its line, and so add headers or requests of its own.
    bool HasSoundHeaders() const;
    void DropCredentials();

    std::vector<Header> headers;
    std::optional<QByteArray> body;  // makes the request a POST
    qint64 unmadeBodySize = 0;
};

}  // namespace jsapi
