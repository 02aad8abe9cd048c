#include <QMetaMethod>
#include <QProcess>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QTimer>

#include "tests/transfer/fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Download : public TransferTest {
protected:
    QJsonObject Fetch(const QString& url, const QString& parameters = "{}") {
        QJsonObject result;
        const bool succeeded = http.DownloadDatoFromServer(QUrl(url), data, Json(parameters), result);
        EXPECT_EQ(result.value("result"), QJsonValue(succeeded));
        return result;
    }
    bool Succeeds(const QString& url, const QString& parameters = "{}") {
        return Fetch(url, parameters).value("result").toBool();
    }
    std::string ErrorOf(const QString& url, const QString& parameters = "{}") {
        return Fetch(url, parameters).value("errorMsg").toString().toStdString();
    }

    QByteArray data;
};

TEST_F(Download, ReportsTheServersFileNameAsItStands) {
    const std::pair<QByteArray, QString> cases[] = {
        {"", "a bü.xlsx"},
        {"Content-Disposition: inline\r\n", "a bü.xlsx"},
        {"content-disposition: attachment; filename=\"é.csv\"; size=3\r\n", "\"é.csv\"; size=3"},
        {"Content-Disposition: attachment; filename=x; filename*=UTF-8''a%20b.csv\r\n", "a%20b.csv"},
        {"Content-Disposition: filename*=plain\r\n", "filename*=plain"},
    };
    for (const auto& [header, name] : cases) {
        const QString url = server.Serve("/a%20b%C3%BC.xlsx?v=1", {200, QByteArray("a\0b", 3), header});
        EXPECT_EQ(Fetch(url), (QJsonObject{{"fileName", name}, {"result", true}}));
        EXPECT_EQ(data, QByteArray("a\0b", 3));
    }
}

TEST_F(Download, SendsCustomHeadersButForTheReservedNamesAndReportsTheServers) {
    const QJsonObject result = Fetch(server.Serve("/", {200, "x", "X-Owner: Zoë\r\n"}), R"({"isGetResponseHead": true,
        "customHeadData": {"Host": "a", "accept-language": "b", "X-Trace": "ü", "X-Number": 1}})");
    EXPECT_EQ(result["responseHead"]["X-Owner"].toString(), "Zoë");
    const auto& headers = LastRequest().headers;
    EXPECT_TRUE(headers["host"].startsWith("127.0.0.1"));
    EXPECT_EQ(headers["accept-language"], "b");
    EXPECT_EQ(headers["x-trace"], "ü");
    EXPECT_EQ(headers.value("x-number", "absent"), "");
    EXPECT_TRUE(http.isStandardHttpHeadKey("md5sum"));
    EXPECT_FALSE(http.isStandardHttpHeadKey("host"));
}

TEST_F(Download, SendsNothingWhenAHeaderCouldBreakItsLine) {
    for (const QString member : {R"("A": "1\r2")", R"("A": "1\nB: 2")", R"("A": "1\u00002")", R"("A\nB": "1")"}) {
        EXPECT_THAT(ErrorOf(server.Serve("/", {200, "x"}), "{\"customHeadData\": {" + member + "}}"),
                    testing::StartsWith("DownloadFile fail httpcode(0):"));
    }
    EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(Download, FailsForAnErrorAnEmptyBodyAndABodyCutShort) {
    EXPECT_THAT(ErrorOf(server.Serve("/%2F%3F", {500, "100%1 broken"})),
                testing::MatchesRegex("DownloadFile fail httpcode\\(500\\):.*/%2F%3F.*\r\n100%1 broken"));
    EXPECT_FALSE(Succeeds(server.Serve("/short", {.body = "half", .missingBytes = 4})));

    data = "before";
    EXPECT_EQ(Fetch(server.Serve("/empty", TestServer::Response{})), Json(R"({"result": false})"));
    EXPECT_EQ(data, "");
    QMap<QString, QByteArray> download;
    EXPECT_FALSE(http.DownloadFile_Base(server.Url("/empty"), download));
    EXPECT_THAT(download.keys(), ElementsAre("filedata"));
}

TEST_F(Download, FollowsAbsoluteAndRelativeRedirectsWithoutCookies) {
    server.Redirect("/b/second", "../c/last.csv?v=2");
    const QString last = server.Serve("/c/last.csv?v=2", {200, "cells"});
    const QString first = server.Redirect("/first", server.Url("/b/second"), "Set-Cookie: id=1; Path=/\r\n");

    QString target;
    EXPECT_TRUE(http.DownloadFileToMem(first, data, target));
    EXPECT_EQ(data, "cells");
    EXPECT_EQ(target, last);
    EXPECT_FALSE(LastRequest().headers.contains("cookie"));

    EXPECT_EQ(http.DownloadFile(first, Path("new/deep/x")), Path("new/deep/last.csv?v=2"));
    EXPECT_EQ(http.DownloadFile(first, Path("new/deep/y")), Path("new/deep/y")) << "the other name is taken";
    EXPECT_THAT(Files(), ElementsAre("new/deep/last.csv?v=2", "new/deep/y"));
}

TEST_F(Download, FailsForARedirectThatItDoesNotFollow) {
    const auto expectRefusal = [&](const QString& location) {
        EXPECT_THAT(ErrorOf(server.Redirect("/go", location)),
                    testing::MatchesRegex("DownloadFile fail httpcode\\(302\\):.*\r\nmoved"))
            << qPrintable(location);
    };
    expectRefusal("/go");
    EXPECT_EQ(server.requests.size(), 21U);
    for (const QString& location :
         {"file://" + MakeFile(Path("secret"), "x"), QString("data:,x"), QString("http://[bad"), QString()}) {
        expectRefusal(location);
    }
}

TEST_F(Download, DropsCredentialsOnceARedirectLeavesTheOrigin) {
    TestServer other;
    server.Redirect("/near", other.Redirect("/far", server.Serve("/back", {200, "x"})));
    EXPECT_TRUE(Succeeds(server.Redirect("/", "/near"), R"({"customHeadData":
        {"authorization": "a", "Proxy-Authorization": "b", "COOKIE": "c", "X-Trace": "d"}})"));

    const auto sent = [](const TestServer::Request& request) {
        const auto& headers = request.headers;
        return headers["authorization"] + headers["proxy-authorization"] + headers["cookie"] + headers["x-trace"];
    };
    EXPECT_EQ(sent(server.requests.at(1)), "abcd");
    EXPECT_EQ(sent(other.requests.at(0)), "d");
    EXPECT_EQ(sent(server.requests.at(2)), "d");
}

TEST_F(Download, ReadsALocalFileOnlyWhenTheCallerNamesOne) {
    const QString path = MakeFile(Path("a b.csv"), "local");
    EXPECT_FALSE(Succeeds(server.Url(path.toUtf8())));
    EXPECT_FALSE(Succeeds(server.Redirect("/", path)));
    EXPECT_EQ(data, "");

    EXPECT_EQ(Fetch(path), Json(R"({"fileName": "a b.csv", "result": true})"));
    EXPECT_EQ(data, "local");
    EXPECT_EQ(ContentOf(http.DownloadFile(path, {})), "local");
    EXPECT_THAT(
        Files(),
        ElementsAre("a b.csv", testing::Truly([](const QString& name) { return name.startsWith("tmp/qt_temp{"); })));
}

TEST_F(Download, ReplacesAFileOnlyWithAWholeDocument) {
    const QString path = MakeFile(Path("book.csv"), "old");
    const QString url = server.Serve("/", {200, "new content"});
    EXPECT_EQ(http.DownloadFile(server.Url("/missing"), path), "");
    EXPECT_EQ(http.DownloadFile(server.Url("/missing"), Path("other.csv")), "");
    EXPECT_EQ((FullDisk(), http.DownloadFile(url, path)), "");
    EXPECT_THAT(Files(), ElementsAre("book.csv"));
    EXPECT_EQ(ContentOf(path), "old");

    server.requests.clear();
    EXPECT_EQ(http.DownloadFile(url, path + "/below/a/file"), "");
    EXPECT_EQ(http.DownloadFile(url, Path("tmp")), "");
    EXPECT_THAT(server.requests, IsEmpty());

    EXPECT_EQ(http.DownloadFile(url, path), path);
    EXPECT_EQ(ContentOf(path), "new content");
}

TEST_F(Download, RunsPostedWorkAndOtherTransfersWhileItWaits) {
    QByteArray inner;
    QString target;
    const QString innerUrl = server.Serve("/inner", {200, "inner"});
    QTimer::singleShot(0, &http, [&] { http.DownloadFileToMem(innerUrl, inner, target); });
    EXPECT_TRUE(Succeeds(server.Serve("/outer", {200, "outer"})));
    EXPECT_EQ(inner + data, "innerouter");
}

TEST_F(Download, VerifiesTheServersCertificate) {
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                              "-subj", "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", Path("key"),
                              "-out", Path("certificate")});
    ASSERT_TRUE(openssl.waitForFinished(-1) && openssl.exitCode() == 0);
    const QSslCertificate certificate(ContentOf(Path("certificate")));
    TestServer secure(certificate, QSslKey(ContentOf(Path("key")), QSsl::Ec));
    const QString url = secure.Serve("/", {200, "x"}).replace("https", "HTTPS");

    EXPECT_THAT(ErrorOf(url), testing::HasSubstr("SSL handshake failed"));
    EXPECT_THAT(secure.requests, IsEmpty());

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    const QScopeGuard restore([&] { QSslConfiguration::setDefaultConfiguration(usual); });
    QSslConfiguration trusting = usual;
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_TRUE(Succeeds(url));
}

TEST_F(Download, HasItsMetaObjectAndLogsProgress) {
    const QMetaObject& meta = *http.metaObject();
    EXPECT_STREQ(meta.className(), "jsapi::HttpData");
    QByteArrayList methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        methods << meta.method(i).methodSignature() + meta.method(i).parameterNames().join();
    }
    EXPECT_THAT(methods,
                ElementsAre("DownloadFinish(QString)", "HttpReadyRead()", "LoadProgress(qlonglong,qlonglong)"));

    static QString logged;
    const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { logged = text; });
    http.LoadProgress(5, 10);
    qInstallMessageHandler(usual);
    EXPECT_EQ(logged, "5" + QString(10, u' ') + "10");
}

}  // namespace
