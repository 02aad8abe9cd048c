// An HTTP server on loopback. It runs on the test's own thread, inside the wait of the transfer that calls it.
#pragma once

#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <functional>
#include <vector>

class TestServer : private QTcpServer {
public:
    struct Request {
        QByteArray method;
        QByteArray target;
        QMap<QByteArray, QByteArray> headers;  // by lower-case name
        QByteArrayList names;                  // of the headers, as they came
        QByteArray body;
    };
    struct Response {
        int status = 200;
        QByteArray body = {};
        QByteArray headers = {};  // each with its line end
        int missingBytes = 0;     // promised, and never sent
        bool isEndless = false;   // no length: the body is sent again and again until the client leaves
    };
    using Handler = std::function<Response(const Request&)>;

    TestServer();
    // Speaks TLS.
    TestServer(QSslCertificate certificate, QSslKey key);

    // Both answer the URL. A target that nobody serves gets 404.
    QString Serve(const QByteArray& target, Handler handler);
    QString Serve(const QByteArray& target, const Response& response);
    QString Redirect(const QByteArray& target, const QString& location, const QByteArray& headers = {});
    QString Url(const QByteArray& target) const;

    std::vector<Request> requests;

private:
    void incomingConnection(qintptr descriptor) override;
    Response Answer(Request request);

    QMap<QByteArray, Handler> handlers_;
    QSslCertificate certificate_;
    QSslKey key_;
};

// The content of the part named "file" in a multipart request.
QByteArray FilePartOf(const TestServer::Request& request);
