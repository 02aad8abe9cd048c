/*
 * Builds the headers and the body that HttpExchange sends. The other header methods all add
 * through AddHeader, which keeps one entry per name, so a later value wins. Before sending,
 * HttpExchange asks HasSoundHeaders and checks the body's size, and it calls DropCredentials once
 * redirects have led to another origin.
 */
#include "extended/transfer/http_request.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

#include "extended/transfer/local_files.h"

namespace jsapi {
namespace {

constexpr const char* kReservedHeaders[] = {"md5sum",     "User-Agent",      "Content-Type",    "Content-Length",
                                            "Connection", "Accept-Encoding", "Accept-Language", "Host"};
constexpr const char* kCredentialHeaders[] = {"Authorization", "Proxy-Authorization", "Cookie"};

bool BreaksLine(const QByteArray& text) {
    // A line break would end the header early and turn the rest of the text into a header of its
    // own.
    return text.contains('\r') || text.contains('\n') || text.contains('\0');
}

}  // namespace

bool IsReservedHeader(const QString& name) {
    return std::ranges::any_of(kReservedHeaders, [&](const char* reserved) { return name == QLatin1String(reserved); });
}

void HttpRequest::AddHeader(const QString& name, const QString& value) {
    // Qt takes a null value for the wish to remove the header.
    Header header{name.toUtf8(), value.isEmpty() ? QByteArray("") : value.toUtf8()};
    // Adding "Accept" and then "accept" leaves one entry, in the first one's position but with the
    // second one's spelling and value.
    const auto earlier = std::ranges::find_if(
        headers, [&](const Header& other) { return other.name.compare(header.name, Qt::CaseInsensitive) == 0; });
    if (earlier == headers.end()) {
        headers.push_back(std::move(header));
    } else {
        *earlier = std::move(header);
    }
}

void HttpRequest::AddHeaders(const QJsonObject& members) {
    // A member that is not a string gives an empty text, so its header is sent with an empty
    // value.
    for (auto member = members.begin(); member != members.end(); ++member) AddHeader(member.key(), member->toString());
}

void HttpRequest::AddCustomHeaders(const QJsonObject& parameters) {
    QJsonObject custom = parameters["customHeadData"].toObject();
    // Removed before anything is added, since AddHeader would let them overwrite headers set
    // earlier.
    for (const char* reserved : kReservedHeaders) custom.remove(QLatin1String(reserved));
    AddHeaders(custom);
}

void HttpRequest::AddHeaderList(const QString& commaSeparated) {
    const QStringList items = commaSeparated.split(u',');
    // "a,1,b,2" adds two headers. A single item becomes "filename" and then leaves at the next
    // line, as does any other odd count, which adds nothing.
    if (items.size() == 1) AddHeader("filename", items[0]);
    if (items.size() % 2 != 0) return;
    for (int i = 0; i < items.size(); i += 2) AddHeader(items[i], items[i + 1]);
}

void HttpRequest::SetBody(const QByteArrayList& parts) {
    // Summed in 64 bits, because the parts together may exceed what an int holds.
    const qint64 size = std::transform_reduce(parts.begin(), parts.end(), qint64{0}, std::plus<>(),
                                              [](const QByteArray& part) { return qint64{part.size()}; });
    const bool isMade = size <= LargestBody();
    unmadeBodySize = isMade ? 0 : size;
    body.reset();
    if (!isMade) return;
    // Even an empty list of parts makes a body, so that the request is a POST and not a GET.
    body.emplace().reserve(static_cast<int>(size));
    for (const QByteArray& part : parts) body->append(part);
}

bool HttpRequest::HasSoundHeaders() const {
    return std::ranges::none_of(
        headers, [](const Header& header) { return BreaksLine(header.name) || BreaksLine(header.value); });
}

// The exchange calls this for each later request too, even if a redirect leads back to the first
// origin.
void HttpRequest::DropCredentials() {
    for (const char* credential : kCredentialHeaders) {
        std::erase_if(headers,
                      [=](const Header& header) { return header.name.compare(credential, Qt::CaseInsensitive) == 0; });
    }
}

}  // namespace jsapi
