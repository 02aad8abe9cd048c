/*
 * Sends data to a server in one of two shapes, as a bare octet stream or as a multipart form with
 * fields and one file. The raw path starts from RawUploadOf and adds headers and a digest; the
 * form path gathers fields, and SetFormBody then picks a boundary, joins the parts and derives the
 * headers that depend on them. Either way the finished request goes to an HttpExchange, which is
 * asked whether it succeeded before its body is taken. No state is kept from one upload to the
 * next.
 */
#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <algorithm>

#include "extended/transfer/http_data.h"
#include "extended/transfer/http_exchange.h"

namespace jsapi {
namespace {

using FormFields = QMap<QString, QString>;

// Starting values only, as SetFormBody lengthens a boundary that the content holds. The "--" of a
// delimiter line is not included; buildFormDataBody puts it in front.
constexpr char kDataBoundary[] = "---------------------------1456992029567962774924545351";
constexpr char kFileBoundary[] = "---------------------------713690991551375881941828858";

struct Form {
    FormFields fields;
    QString fileName;
    QByteArray file;

    // Looks in everything that the caller supplies for the body: the file's bytes, its name, and
    // both the keys and the values of the fields. The text must be ASCII, so that comparing it as
    // Latin-1 with a QString finds the same matches as in the UTF-8 that is sent.
    bool Holds(const QByteArray& text) const {
        const QLatin1String wanted(text);
        const auto holds = [wanted](const QString& part) { return part.contains(wanted); };
        return file.contains(text) || holds(fileName) || std::any_of(fields.keyBegin(), fields.keyEnd(), holds) ||
               std::any_of(fields.begin(), fields.end(), holds);
    }
};

// A quote would end the quoted name and a line break would end the header line, so these are
// written as percent codes: a"b becomes "a%22b" within its quotes. A percent sign is left as it
// is.
QByteArray Quoted(const QString& name) {
    return '"' + name.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

// In pieces, so that its size is known before they are joined.
QByteArrayList buildFormDataBody(const Form& form, const QByteArray& boundary) {
    const QByteArray opening = "--" + boundary + "\r\nContent-Disposition: form-data; name=";
    QByteArrayList parts;
    for (auto field = form.fields.begin(); field != form.fields.end(); ++field) {
        // The line break after the value belongs to the next delimiter, which must start on a line
        // of its own.
        parts << opening + Quoted(field.key()) + "\r\n\r\n" << field->toUtf8() << "\r\n";
    }
    parts << opening + "\"file\"; filename=" + Quoted(form.fileName) + "\r\n" +
                 "Content-Type: application/octet-stream\r\n\r\n";
    parts << form.file;
    // The file's bytes have no line break added after them, so the closing delimiter brings the
    // one that it needs.
    parts << "\r\n--" + boundary + "--\r\n";
    return parts;
}

void SetFormBody(HttpRequest& request, const Form& form, QByteArray boundary, const char* epilogue = "") {
    // Content that held the boundary would end its part early.
    while (form.Holds(boundary)) boundary += QByteArray::number(QRandomGenerator::system()->generate());
    // The epilogue follows the closing delimiter but is still part of the body, and so of the
    // length given below.
    request.SetBody(buildFormDataBody(form, boundary) << epilogue);
    // Only now is the boundary final. The header must name the one used in the body, with any
    // digits that the loop added.
    request.AddHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
    request.AddHeader("Content-Length", QString::number(request.BodySize()));
}

FormFields FieldsIn(const QJsonObject& parameters) {
    FormFields fields;
    const QJsonObject custom = parameters["customFromData"].toObject();  // scripts spell it so
    for (auto member = custom.begin(); member != custom.end(); ++member) fields[member.key()] = member->toString();
    // Set last, so that it wins over a member "fileName" of the custom data. A value that is no
    // text becomes an empty field.
    if (parameters.contains("fileName")) fields["fileName"] = parameters["fileName"].toString();
    return fields;
}

// The digest covers the bytes passed in. In a form upload these are the file's content, not the
// whole multipart body.
void AddDigest(HttpRequest& request, const QByteArray& data) {
    request.AddHeader("md5sum", QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

HttpRequest RawUploadOf(const QByteArray& data) {
    // Filled by position, with no headers and then the body. Even empty data sets the optional
    // body, so the request is still a POST.
    HttpRequest request{{}, data};
    request.AddHeader("Content-Type", "application/octet-stream");
    return request;
}

bool UploadRaw(const QUrl& url, const QByteArray& data, const QString& headerList) {
    HttpRequest request = RawUploadOf(data);
    request.AddHeaderList(headerList);
    // Added after the caller's list, so that this digest replaces an "md5sum" given there.
    AddDigest(request, data);
    return HttpExchange(url, request).Succeeded();
}

// Up to the body's first NUL.
QString TakeResponseText(HttpExchange& exchange) {
    // A failed exchange gives a null string, and its body is not taken.
    return exchange.Succeeded() ? QString::fromUtf8(exchange.TakeBody()) : QString();
}

}  // namespace

bool HttpData::UploadFile(QUrl url, QString localPath, QString headerList) {
    QByteArray data;
    // A file that cannot be read ends the call before a request is made. An empty file is sent,
    // whereas UploadFileFromMem refuses empty data.
    return ReadBufferFromLocalFile(localPath, data) && UploadRaw(url, data, headerList);
}

bool HttpData::UploadFileFromMem(QUrl url, const QByteArray& data, const QString& headerList) {
    return !data.isEmpty() && UploadRaw(url, data, headerList);
}

QString HttpData::UploadFileAndGetData(QUrl url, QString localPath, QString headerText) {
    QByteArray data;
    if (!ReadBufferFromLocalFile(localPath, data)) return {};
    HttpRequest request = RawUploadOf(data);
    AddDigest(request, data);
    const QJsonDocument json = QJsonDocument::fromJson(headerText.toUtf8());
    // Text that does not parse as JSON gives a null document and is read as a comma-separated
    // list: {"a":"b"} takes the JSON way, a,b the list. A JSON array is not null but has no
    // object, so it adds no headers.
    json.isNull() ? request.AddHeaderList(headerText) : request.AddHeaders(json.object());
    HttpExchange exchange(url, request, HttpExchange::Cookies::Ignored, HttpExchange::Body::Text);
    return TakeResponseText(exchange);
}

bool HttpData::UploadDataToServer(QUrl url, QByteArray data, QJsonObject parameters, QJsonObject& result) {
    HttpRequest request;
    AddDigest(request, data);
    request.AddCustomHeaders(parameters);
    const FormFields fields = FieldsIn(parameters);
    // Comes after the custom headers, so that the Content-Type and Content-Length that fit this
    // body replace any given there. The file name is sent twice when it is given, as a field and
    // as the name of the file part; when it is missing, the part's name is empty.
    SetFormBody(request, {fields, fields.value("fileName"), data}, kDataBoundary);

    const bool wantsBody = parameters.value("isGetBodyResult").toBool();
    HttpExchange exchange(url, request, HttpExchange::Cookies::KeptAcrossRedirects,
                          wantsBody ? HttpExchange::Body::JsonText : HttpExchange::Body::Bytes);
    const bool succeeded = exchange.Succeeded();
    if (succeeded) {
        if (wantsBody) result["responseBody"] = TakeResponseText(exchange);
        exchange.ReportHeaders(parameters, result);
    } else {
        result["errorMsg"] = exchange.TakeFailureText("UploadData");
    }
    // Written on success and on failure alike, so a script can read the outcome from the object.
    // "responseBody" is there only after a success for which it was asked, "errorMsg" only after a
    // failure.
    result["result"] = succeeded;
    return succeeded;
}

QString HttpData::FormDataUploadFile(QUrl url, QString filePath, QString fileName) {
    if (fileName.isEmpty()) fileName = QFileInfo(filePath).fileName();
    // Gives the exchange a way to make the request instead of a finished one, and reads the file
    // anew each time it is called. It refers to this method's parameters, which outlive the
    // exchange because that is a local. No request results when the file cannot be read.
    const auto compose = [&]() -> std::optional<HttpRequest> {
        Form form{{{"filename", fileName}}, fileName, {}};
        if (!ReadBufferFromLocalFile(filePath, form.file)) return std::nullopt;
        HttpRequest request;
        SetFormBody(request, form, kFileBoundary, "\r\n\n");
        return request;
    };
    HttpExchange exchange(url, compose, HttpExchange::Cookies::KeptAcrossRedirects, HttpExchange::Body::Text);
    return TakeResponseText(exchange);
}

}  // namespace jsapi
