/*
 * Parses HTTP requests by hand and answers them from a table of handlers keyed by target, so that
 * a test can also shape broken or endless responses. Bytes gather per connection until a request
 * is complete; it is then recorded, handed to its handler and answered, and the connection closes
 * unless the response is endless. Socket signals drive all of this, so the owning thread must
 * process events.
 */
#include "tests/transfer/test_server.h"

#include <gtest/gtest.h>

#include <QSslSocket>
#include <optional>

namespace {

// None until all of it has come.
std::optional<TestServer::Request> Parse(const QByteArray& received) {
    const int headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0) return std::nullopt;
    QByteArrayList lines = received.left(headEnd).split('\n');
    const QByteArrayList words = lines.takeFirst().split(' ');
    TestServer::Request request{words.value(0), words.value(1), {}, {}, received.mid(headEnd + 4)};
    for (const QByteArray& line : lines) {
        const int colon = line.indexOf(':');
        request.names << line.left(colon);
        // A repeated header overwrites the earlier value here, while names keeps both.
        request.headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }
    // Without a content-length the value is empty and reads as 0, so the request is complete once
    // its head is.
    if (request.body.size() < request.headers.value("content-length").toInt()) return std::nullopt;
    return request;
}

}  // namespace

TestServer::TestServer() : TestServer(QSslCertificate(), QSslKey()) {}

TestServer::TestServer(QSslCertificate certificate, QSslKey key)
    : certificate_(std::move(certificate)), key_(std::move(key)) {
    EXPECT_TRUE(listen(QHostAddress::LocalHost));
}

QString TestServer::Serve(const QByteArray& target, Handler handler) {
    handlers_[target] = std::move(handler);
    return Url(target);
}

QString TestServer::Serve(const QByteArray& target, const Response& response) {
    return Serve(target, [response](const Request&) { return response; });
}

QString TestServer::Redirect(const QByteArray& target, const QString& location, const QByteArray& headers) {
    return Serve(target, {302, "moved", "Location: " + location.toUtf8() + "\r\n" + headers});
}

QString TestServer::Url(const QByteArray& target) const {
    return QString("%1://127.0.0.1:%2").arg(key_.isNull() ? "http" : "https").arg(serverPort()) + target;
}

void TestServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    connect(socket, &QSslSocket::readyRead, this, [this, socket, received = QByteArray()]() mutable {
        received += socket->readAll();
        std::optional<Request> request = Parse(received);
        if (!request) return;
        const Response response = Answer(std::move(*request));
        // With a body of 3 bytes and missingBytes of 5 the header promises 8, and the client sees
        // the connection end early.
        const QByteArray length =
            response.isEndless
                ? QByteArray()
                : "Content-Length: " + QByteArray::number(response.body.size() + response.missingBytes) + "\r\n";
        socket->write("HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\nConnection: close\r\n" + length +
                      response.headers + "\r\n" + response.body);
        if (!response.isEndless) return socket->disconnectFromHost();
        // Another body is queued only when less than one is waiting, which keeps the buffer
        // bounded when the client reads slowly.
        connect(socket, &QSslSocket::bytesWritten, socket, [socket, body = response.body] {
            if (socket->bytesToWrite() < body.size()) socket->write(body);
        });
    });
    if (key_.isNull()) return;
    // Both must be set before the handshake starts.
    socket->setLocalCertificate(certificate_);
    socket->setPrivateKey(key_);
    socket->startServerEncryption();
}

TestServer::Response TestServer::Answer(Request request) {
    requests.push_back(request);
    // A copy, so a handler may replace its own entry while it runs.
    const Handler handler = handlers_.value(request.target);
    return handler ? handler(request) : Response{404, "no such page"};
}

QByteArray FilePartOf(const TestServer::Request& request) {
    const QByteArray opening = "application/octet-stream\r\n\r\n";
    const int first = request.body.indexOf(opening) + opening.size();
    // The last boundary line closes the form, so the content may itself hold line breaks followed
    // by dashes. The file has to be the last part.
    return request.body.mid(first, request.body.lastIndexOf("\r\n--") - first);
}
