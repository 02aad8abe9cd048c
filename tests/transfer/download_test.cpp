/*
 * Tests transfers over HTTP, HTTPS and file URLs against servers that run within the test. Most
 * tests set up a reply with Serve or Redirect, start a transfer on the fixture's http object, and
 * then compare the JSON answer, the received bytes, the requests that reached the server and the
 * files left on disk. Downloads mostly go through Fetch, which leaves the body in a member that
 * the next download overwrites, so a test has to check it before it fetches again. Uploads appear
 * where they share the limits on a reply's size.
 */
#include <sys/stat.h>
#include <zlib.h>

#include <QMetaMethod>
#include <QProcess>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QTimer>
#include <QtEndian>

#include "tests/transfer/fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Fetch checks on each download that the returned flag equals "result" in the JSON, so Succeeds
// and ErrorOf can rely on the JSON alone. ErrorOf gives an empty string when there is no message.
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

// The forms in which a server may send a compressed body.
QByteArray Zlib(const QByteArray& bytes) {
    return qCompress(bytes).mid(4);  // without the length that qCompress puts first
}
// Drops the two-byte zlib header and the four-byte checksum at the end, which leaves the bare
// deflate stream.
QByteArray RawDeflate(const QByteArray& bytes) {
    return Zlib(bytes).mid(2).chopped(4);
}
// A gzip body is a ten-byte header, the bare deflate stream and an eight-byte trailer. The trailer
// holds the CRC-32 of the uncompressed bytes and then their count, both little-endian whatever the
// machine's own order is.
QByteArray Gzip(const QByteArray& bytes) {
    QByteArray trailer(8, '\0');
    qToLittleEndian(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size())),
                    trailer.data());
    qToLittleEndian(static_cast<quint32>(bytes.size()), trailer.data() + 4);
    return QByteArray::fromHex("1f8b0800000000000003") + RawDeflate(bytes) + trailer;
}

TEST_F(Download, ReportsTheServersFileNameAsItStands) {
    // Without a file name in the header, the name is the last part of the URL's path, decoded and
    // without the query. Otherwise the text after "filename=" is taken to its end, with quotes and
    // further parameters, and the UTF-8 form wins over the plain one but keeps its percent
    // escapes.
    const std::pair<QByteArray, QString> cases[] = {
        {"", "a bü.xlsx"},
        {"Content-Disposition: inline\r\n", "a bü.xlsx"},
        {"content-disposition: attachment; filename=\"é.csv\"; size=3\r\n", "\"é.csv\"; size=3"},
        {"Content-Disposition: attachment; filename=x; filename*=UTF-8''a%20b.csv\r\n", "a%20b.csv"},
        {"Content-Disposition: filename*=plain\r\n", "filename*=plain"},
    };
    for (const auto& [header, name] : cases) {
        // The NUL in the middle shows that the body is handled by its length and not as a C
        // string.
        const QString url = server.Serve("/a%20b%C3%BC.xlsx?v=1", {200, QByteArray("a\0b", 3), header});
        EXPECT_EQ(Fetch(url), (QJsonObject{{"fileName", name}, {"result", true}}));
        EXPECT_EQ(data, QByteArray("a\0b", 3));
    }
}

TEST_F(Download, SendsCustomHeadersButForTheReservedNamesAndReportsTheServers) {
    // Host is the reserved name here: the server must still see its own address. X-Number is no
    // JSON string, so its value is sent as empty.
    const QJsonObject result = Fetch(server.Serve("/", {200, "x", "X-Owner: Zoë\r\n"}), R"({"isGetResponseHead": true,
        "customHeadData": {"Host": "a", "accept-language": "b", "X-Trace": "ü", "X-Number": 1}})");
    EXPECT_EQ(result["responseHead"]["X-Owner"].toString(), "Zoë");
    const auto& headers = LastRequest().headers;
    EXPECT_TRUE(headers["host"].startsWith("127.0.0.1"));
    EXPECT_EQ(headers["accept-language"], "b");
    EXPECT_EQ(headers["x-trace"], "ü");
    // The default tells a header that was sent empty from one that was not sent.
    EXPECT_EQ(headers.value("x-number", "absent"), "");
    EXPECT_TRUE(http.isStandardHttpHeadKey("md5sum"));
    EXPECT_FALSE(http.isStandardHttpHeadKey("host"));
}

TEST_F(Download, SendsNothingWhenAHeaderCouldBreakItsLine) {
    // These are raw strings, so the escapes reach the JSON parser, which turns them into a real
    // CR, LF or NUL within a value, or an LF within a name.
    for (const QString member : {R"("A": "1\r2")", R"("A": "1\nB: 2")", R"("A": "1\u00002")", R"("A\nB": "1")"}) {
        EXPECT_THAT(ErrorOf(server.Serve("/", {200, "x"}), "{\"customHeadData\": {" + member + "}}"),
                    testing::StartsWith("DownloadFile fail httpcode(0):"));
    }
    // The transfer is refused before anything goes out, which is also why the status in the
    // message is 0.
    EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(Download, FailsForAnErrorAnEmptyBodyAndABodyCutShort) {
    // The escapes in the path must survive in the message, for "%2F" decoded would name another
    // path. The "%1" in the page would be replaced if the message went through another
    // QString::arg after the page was put in.
    EXPECT_THAT(ErrorOf(server.Serve("/%2F%3F", {500, "100%1 broken"})),
                testing::MatchesRegex("DownloadFile fail httpcode\\(500\\):.*/%2F%3F.*\r\n100%1 broken"));
    EXPECT_FALSE(Succeeds(server.Serve("/short", {.body = "half", .missingBytes = 4})));

    // The old content shows that a failed download empties the buffer instead of leaving what was
    // there. An empty body fails without an errorMsg, so the whole answer is the false result.
    data = "before";
    EXPECT_EQ(Fetch(server.Serve("/empty", TestServer::Response{})), Json(R"({"result": false})"));
    EXPECT_EQ(data, "");
    QMap<QString, QByteArray> download;
    EXPECT_FALSE(http.DownloadFile_Base(server.Url("/empty"), download));
    EXPECT_THAT(download.keys(), ElementsAre("filedata"));
}

TEST_F(Download, InflatesACompressedBodyAsQtWould) {
    const QByteArray content = QByteArray("cells ").repeated(1000);
    // The name deflate is used both for a zlib stream and for a bare one, so both have to be
    // inflated, and the encoding's name may come in capitals.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {Gzip(content), "gzip"}, {Zlib(content), "deflate"}, {RawDeflate(content), "DEFLATE"}};
    for (const auto& [body, encoding] : cases) {
        // Bytes that follow the end of the compressed stream are ignored and do not make the
        // download fail.
        const QJsonObject result =
            Fetch(server.Serve("/", {200, body + "after the end", "Content-Encoding: " + encoding + "\r\n"}),
                  R"({"isGetResponseHead": true})");
        EXPECT_EQ(data, content) << encoding.constData();
        EXPECT_EQ(result["responseHead"]["Content-Encoding"].toString(), encoding);
        // The length that the server sent counts the compressed bytes and would not fit the
        // inflated data.
        EXPECT_FALSE(result["responseHead"].toObject().contains("Content-Length"));
        EXPECT_EQ(LastRequest().headers["accept-encoding"], "gzip, deflate");
    }
    EXPECT_EQ(ErrorOf(server.Serve("/", {200, "not compressed", "Content-Encoding: gzip\r\n"})),
              "DownloadFile fail httpcode(200):Data corrupted\r\n");
    // An encoding that was not asked for is passed through: the body arrives as it was sent, still
    // in gzip form, and this counts as a success.
    EXPECT_TRUE(Succeeds(server.Serve("/", {200, Gzip(content), "Content-Encoding: br\r\n"})));
    EXPECT_EQ(data, Gzip(content));
}

// A body that has passed the limit is dropped at once, however it comes.
TEST_F(Download, AbandonsABodyThatPassesTheLimitWhileItArrives) {
    const BodyLimit limit(64 << 10);
    // The limit is 65536 bytes and this is 65537. Compressed it is far smaller, so the second
    // reply only fails if inflated bytes are counted, and the third never ends by itself, so it
    // has to be cut off while it arrives.
    const QByteArray tooLarge = QByteArray((64 << 10) + 1, 'x');
    const TestServer::Response replies[] = {
        {200, tooLarge},
        {200, Gzip(tooLarge), "Content-Encoding: gzip\r\n"},
        {.body = QByteArray(1000, 'x'), .isEndless = true},
    };
    const QString target = MakeFile(Path("book.csv"), "old");
    const QString file = MakeFile(Path("tmp/upload"), "abc");
    // The placeholder takes the limit that applies: 65536 for a download, and a sixteenth of it,
    // 4096, for an upload whose answer becomes text.
    const QString failure = "fail httpcode(200):The body is larger than %1 bytes\r\n";
    for (const TestServer::Response& reply : replies) {
        const QString url = server.Serve("/large", reply);
        EXPECT_EQ(Fetch(url), (QJsonObject{{"errorMsg", "DownloadFile " + failure.arg(65536)}, {"result", false}}));
        QString redirect;
        EXPECT_FALSE(http.DownloadFileToMem(url, data, redirect));
        EXPECT_EQ(http.DownloadFile(url, target), "");
        // Without a target the download goes to a temporary file, which must be gone after the
        // failure; the list of files below would show it.
        EXPECT_EQ(http.DownloadFile(url, {}), "");

        QJsonObject result;
        EXPECT_FALSE(http.UploadDataToServer(url, "abc", {{"isGetBodyResult", true}}, result));
        EXPECT_EQ(result, (QJsonObject{{"errorMsg", "UploadData " + failure.arg(4096)}, {"result", false}}));
        EXPECT_EQ(http.UploadFileAndGetData(url, file, ""), "");
        EXPECT_EQ(http.FormDataUploadFile(url, file, ""), "");
    }
    EXPECT_THAT(Files(), ElementsAre("book.csv", "tmp/upload"));
    EXPECT_EQ(ContentOf(target), "old");

    // Exactly 65536 bytes still pass, both plain and after inflating.
    const QByteArray largest = tooLarge.chopped(1);
    for (const TestServer::Response& reply :
         {TestServer::Response{200, largest},
          TestServer::Response{200, Zlib(largest), "Content-Encoding: deflate\r\n"}}) {
        EXPECT_TRUE(Succeeds(server.Serve("/largest", reply)));
        EXPECT_EQ(data, largest);
    }
}

// Its forms as text, in JSON and as a BSTR, take many times a body's size.
TEST_F(Download, TakesASixteenthOfTheLimitForABodyThatBecomesText) {
    const BodyLimit limit(64 << 10);
    // One byte more than 65536 / 16 = 4096.
    const QByteArray body(4097, 'x');
    const QString url = server.Serve("/", {200, body});
    const QString file = MakeFile(Path("upload"), "abc");
    EXPECT_EQ(http.UploadFileAndGetData(url, file, ""), "");
    EXPECT_EQ(http.FormDataUploadFile(url, file, ""), "");
    QJsonObject result;
    EXPECT_FALSE(http.UploadDataToServer(url, "abc", {{"isGetBodyResult", true}}, result));
    // When the body is not asked for, it does not become text and the sixteenth does not apply.
    // The same holds for UploadFile and for a download into bytes.
    EXPECT_TRUE(http.UploadDataToServer(url, "abc", {}, result));
    EXPECT_TRUE(http.UploadFile(url, file, ""));
    EXPECT_TRUE(Succeeds(url));
    EXPECT_EQ(data, body);

    // The pattern has to match the whole message, so it ends at the line break: an error page over
    // the limit is left out, but the error itself is still reported.
    EXPECT_THAT(ErrorOf(server.Serve("/", {404, body})),
                testing::MatchesRegex("DownloadFile fail httpcode\\(404\\):.*\r\n"));
    EXPECT_EQ(http.UploadFileAndGetData(server.Serve("/", {200, body.chopped(1)}), file, ""), body.chopped(1));
}

// A control character is escaped in six in JSON, a byte that is no part of a character becomes U+FFFD, three bytes,
// and the answer's text in UTF-16 takes at most twice what the JSON does.
TEST_F(Download, CountsATextThatGoesIntoJsonAsItsEscapesGrow) {
    const BodyLimit limit(64 << 10);
    const QString file = MakeFile(Path("upload"), "abc");
    const QJsonObject wantsBody{{"isGetBodyResult", true}};
    const std::pair<char, int> cases[] = {{'\x01', 6}, {'\n', 2}, {'"', 2}, {'\x7f', 1}, {'\xff', 3}};
    for (const auto& [character, size] : cases) {
        // The most characters that fit: for size 6 it is 4096 / 6 = 682, which take 4092 bytes,
        // and one more makes 4098. For size 1 it is 4096, and one more makes 4097.
        const QByteArray largest(4096 / size, character);
        QJsonObject result;
        EXPECT_TRUE(http.UploadDataToServer(server.Serve("/", {200, largest}), "abc", wantsBody, result));
        EXPECT_EQ(result["responseBody"], QString::fromUtf8(largest));
        const QString url = server.Serve("/", {200, largest + character});
        EXPECT_FALSE(http.UploadDataToServer(url, "abc", wantsBody, result)) << int(character);
        EXPECT_EQ(result["errorMsg"], "UploadData fail httpcode(200):The body is larger than 4096 bytes\r\n");
        // A text that is answered as it stands counts its bytes.
        EXPECT_EQ(http.UploadFileAndGetData(url, file, ""), size == 1 ? "" : largest + character);
        // An error page ends up in the JSON message, so it is counted by its escapes too, and it
        // is dropped where the text would pass the limit.
        EXPECT_THAT(ErrorOf(server.Serve("/", {404, largest + character})),
                    testing::MatchesRegex("DownloadFile fail httpcode\\(404\\):[^\r]*\r\n"))
            << "no page";
    }
}

// As the whole body is decoded, however its reads cut it: a character counts its own bytes, and what is left of one at
// the end counts as bytes that are no part of one.
TEST_F(Download, CountsATextThatGoesIntoJsonAsItIsDecodedWhole) {
    const BodyLimit limit(16 << 20);
    const qint64 largest = jsapi::LargestText();  // of 1 MiB, which comes in many reads
    QByteArray euros;
    while (euros.size() + 3 <= largest) euros += "\xe2\x82\xac";
    // 349525 euro signs take 1048575 bytes, and one x fills the last place. A sign split between
    // two reads must still count three bytes; counted as broken pieces it would push the body over
    // the limit.
    euros += QByteArray(largest - euros.size(), 'x');
    // The two bytes left of a euro sign count three each, as U+FFFD does, so six places are kept
    // free and the text comes to exactly the limit.
    const QByteArray cutShort = QByteArray(largest - 6, 'x') + "\xe2\x82";
    const QJsonObject wantsBody{{"isGetBodyResult", true}};
    for (const QByteArray& body : {euros, cutShort}) {
        QJsonObject result;
        EXPECT_TRUE(http.UploadDataToServer(server.Serve("/", {200, body}), "abc", wantsBody, result));
        EXPECT_EQ(result["responseBody"], QString::fromUtf8(body));
        // One more x is one byte too many, and it also moves the place where reads cut the
        // characters.
        EXPECT_FALSE(http.UploadDataToServer(server.Serve("/", {200, 'x' + body}), "abc", wantsBody, result));
        EXPECT_EQ(result["errorMsg"], "UploadData fail httpcode(200):The body is larger than 1048576 bytes\r\n");
    }
}

// Common clients refuse a header well before this, and its answer takes several times its size.
TEST_F(Download, AbandonsAReplyWhoseHeaderPassesTheLimit) {
    const HeaderLimit limit(1000);
    // The value alone has 1000 bytes, so with its name the header is over the limit while the body
    // is tiny.
    const QString url = server.Serve("/", {200, "hello", "X-Large: " + QByteArray(1000, '\x01') + "\r\n"});
    EXPECT_EQ(Fetch(url, R"({"isGetResponseHead": true})"),
              (QJsonObject{{"errorMsg", "DownloadFile fail httpcode(200):The header is larger than 1000 bytes\r\n"},
                           {"result", false}}));
    EXPECT_EQ(http.DownloadFile(url, Path("a")), "");
    // The limit holds for the redirecting reply itself, hence the 302. The three requests are the
    // two downloads before and this one; following the redirect would have made a fourth.
    EXPECT_EQ(ErrorOf(server.Redirect("/go", url, "X-Large: " + QByteArray(1000, 'x') + "\r\n")),
              "DownloadFile fail httpcode(302):The header is larger than 1000 bytes\r\n");
    EXPECT_THAT(server.requests, testing::SizeIs(3)) << "the redirect is not followed";
    EXPECT_THAT(Files(), IsEmpty());

    // Counted as Qt gathers them: a name, ": ", a value and a line end each.
    const QString fitting = server.Serve("/", {200, "hello", "X-Large: " + QByteArray(800, 'x') + "\r\n"});
    const QJsonObject headers = Fetch(fitting, R"({"isGetResponseHead": true})")["responseHead"].toObject();
    qint64 size = 0;
    for (auto header = headers.begin(); header != headers.end(); ++header) {
        size += header.key().size() + header->toString().size() + 4;
    }
    {
        // A header of exactly the limit passes, and one byte less of room makes the same reply
        // fail.
        const HeaderLimit exact(size);
        EXPECT_TRUE(Succeeds(fitting));
    }
    const HeaderLimit under(size - 1);
    EXPECT_FALSE(Succeeds(fitting));
}

// Qt opens the file of a URL as soon as it is asked to, and a pipe would block until somebody writes to it.
TEST_F(Download, RefusesAUrlOfAFileThatIsNotPlainOrNotOnThisMachine) {
    const QString pipe = Path("pipe");
    ASSERT_EQ(mkfifo(qPrintable(pipe), 0600), 0);
    // An empty host and localhost both mean this machine, so both spellings have to be checked for
    // a pipe.
    for (const QString& url : {QUrl::fromLocalFile(pipe).toString(), "file://localhost" + pipe}) {
        EXPECT_EQ(ErrorOf(url), "DownloadFile fail httpcode(0):The URL names no plain file\r\n");
        QString redirect;
        EXPECT_FALSE(http.DownloadFileToMem(url, data, redirect));
    }
    const QString file = MakeFile(Path("a.csv"), "1");
    EXPECT_TRUE(Succeeds("file://localhost" + file));
    EXPECT_EQ(data, "1");
    // Qt would open the part before the NUL.
    for (const QString& path : {pipe, file}) {
        // The escape decodes to a NUL. Cut off there, the first name would be the pipe, which
        // blocks, and the second a file that the URL does not name.
        EXPECT_EQ(ErrorOf(QUrl::fromLocalFile(path).toString() + "%00b"),
                  "DownloadFile fail httpcode(0):The URL names no plain file\r\n");
    }
    EXPECT_EQ(ErrorOf("file://elsewhere" + file),
              "DownloadFile fail httpcode(0):The URL names a file of another machine\r\n");
}

// Inflating all that has arrived in one piece, as Qt would, would hold the whole of this body for a moment.
TEST_F(Download, HoldsLittleMoreOfACompressedBodyThanTheLimit) {
    // Zeros shrink about a thousandfold, so these 256 MiB travel as roughly a quarter of a MiB.
    // That is below the limit of 1 MiB, so only the inflated size can stop the transfer.
    constexpr int kInflated = 256 << 20;
    const BodyLimit limit(1 << 20);
    const QString url = server.Serve("/", {200, Zlib(QByteArray(kInflated, '\0')), "Content-Encoding: deflate\r\n"});
    // An empty header is no header to Qt, which then asks for the encodings and inflates the body itself.
    for (const QString parameters : {"{}", R"({"customHeadData": {"accept-encoding": ""}})"}) {
        const PeakMemory peak;
        EXPECT_FALSE(Succeeds(url, parameters));
        // The bound is 64 MiB: well above the limit, to leave room for buffers, and well below the
        // whole body.
        EXPECT_LT(peak.Growth(), kInflated / 4) << qPrintable(parameters);
    }
}

TEST_F(Download, FollowsAbsoluteAndRelativeRedirectsWithoutCookies) {
    // The relative location is resolved against the URL that sent it: from /b/second it leads to
    // /c/last.csv?v=2.
    server.Redirect("/b/second", "../c/last.csv?v=2");
    const QString last = server.Serve("/c/last.csv?v=2", {200, "cells"});
    const QString first = server.Redirect("/first", server.Url("/b/second"), "Set-Cookie: id=1; Path=/\r\n");

    QString target;
    EXPECT_TRUE(http.DownloadFileToMem(first, data, target));
    EXPECT_EQ(data, "cells");
    EXPECT_EQ(target, last);
    EXPECT_FALSE(LastRequest().headers.contains("cookie"));

    // The file takes its name from the last URL, query included, in the folder of the given path,
    // which is created when missing. If that name is taken, the given one is used.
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
    // The location leads back to itself, so the chain only ends at a bound: the first request and
    // 20 redirects.
    EXPECT_EQ(server.requests.size(), 21U);
    // The file exists, so this refusal is not for want of it. The others are a data URL, an
    // invalid URL and an empty location.
    for (const QString& location :
         {"file://" + MakeFile(Path("secret"), "x"), QString("data:,x"), QString("http://[bad"), QString()}) {
        expectRefusal(location);
    }
}

TEST_F(Download, DropsCredentialsOnceARedirectLeavesTheOrigin) {
    TestServer other;
    // The chain goes from / to /near on one server, to /far on the other, which has another port
    // and so another origin, and back to /back on the first.
    server.Redirect("/near", other.Redirect("/far", server.Serve("/back", {200, "x"})));
    EXPECT_TRUE(Succeeds(server.Redirect("/", "/near"), R"({"customHeadData":
        {"authorization": "a", "Proxy-Authorization": "b", "COOKIE": "c", "X-Trace": "d"}})"));

    const auto sent = [](const TestServer::Request& request) {
        const auto& headers = request.headers;
        return headers["authorization"] + headers["proxy-authorization"] + headers["cookie"] + headers["x-trace"];
    };
    EXPECT_EQ(sent(server.requests.at(1)), "abcd");
    EXPECT_EQ(sent(other.requests.at(0)), "d");
    // Back at the first origin the credentials stay dropped; only the header that is no credential
    // is still sent.
    EXPECT_EQ(sent(server.requests.at(2)), "d");
}

TEST_F(Download, ReadsALocalFileOnlyWhenTheCallerNamesOne) {
    const QString path = MakeFile(Path("a b.csv"), "local");
    // The path of a local file is asked of the server here, by a URL and then by a redirect, and
    // must not be read from the disk.
    EXPECT_FALSE(Succeeds(server.Url(path.toUtf8())));
    EXPECT_FALSE(Succeeds(server.Redirect("/", path)));
    EXPECT_EQ(data, "");

    EXPECT_EQ(Fetch(path), Json(R"({"fileName": "a b.csv", "result": true})"));
    EXPECT_EQ(data, "local");
    // Even a local file is copied to a temporary one when no target is given.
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
    // The temporary lives until the end of the full expression, so it is still in place while the
    // download runs.
    EXPECT_EQ((FullDisk(), http.DownloadFile(url, path)), "");
    EXPECT_THAT(Files(), ElementsAre("book.csv"));
    EXPECT_EQ(ContentOf(path), "old");

    server.requests.clear();
    // A path below a plain file cannot be created, and the download gives up before it sends a
    // request.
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
    // A zero timer fires only from a running event loop. The test starts none, so the outer
    // download has to run one while it waits, and the inner transfer starts and ends within it
    // without touching the outer one's data.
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
    // The scheme of a URL has no case, so capitals must not get round the TLS checks.
    const QString url = secure.Serve("/", {200, "x"}).replace("https", "HTTPS");

    EXPECT_THAT(ErrorOf(url), testing::HasSubstr("SSL handshake failed"));
    EXPECT_THAT(secure.requests, IsEmpty());

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    // The default configuration belongs to the whole process, so it is put back however the test
    // ends.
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
    // Starting at methodOffset leaves out what is inherited from QObject. Parameter names are
    // appended to the signatures, so the expected list also demands that they are empty.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        methods << meta.method(i).methodSignature() + meta.method(i).parameterNames().join();
    }
    EXPECT_THAT(methods,
                ElementsAre("DownloadFinish(QString)", "HttpReadyRead()", "LoadProgress(qlonglong,qlonglong)"));

    // A message handler is a plain function pointer, so the lambda cannot capture and writes to a
    // static variable.
    static QString logged;
    const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { logged = text; });
    http.LoadProgress(5, 10);
    qInstallMessageHandler(usual);
    EXPECT_EQ(logged, "5" + QString(10, u' ') + "10");
}

}  // namespace
