/*
 * Sends uploads to a local server and compares what arrives: raw bodies, multipart forms, headers
 * and digests. The client's calls return once the exchange is over, so a test can read the last
 * recorded request right after one. Recorded requests pile up within a test, so a test that counts
 * them starts with none or clears them first.
 */
#include "tests/transfer/fixture.h"

using testing::IsEmpty;

namespace {

const char* const kDigestOfAbc = "900150983cd24fb0d6963f7d28e17f72";

class Upload : public TransferTest {
protected:
    QJsonObject Post(const QString& target, const QByteArray& data, const QJsonObject& parameters = {}) {
        QJsonObject result;
        const bool succeeded = http.UploadDataToServer(QUrl(target), data, parameters, result);
        EXPECT_EQ(result.value("result"), QJsonValue(succeeded));
        return result;
    }

    // Those of the last request that Qt and every raw upload do not send anyway.
    QByteArray ExtraHeaders() const {
        QByteArrayList extra;
        const QByteArrayList usual =
            QByteArray("accept-encoding accept-language connection content-length content-type host md5sum user-agent")
                .split(' ');
        // The map is sorted by name, so the joined text does not depend on the order of sending.
        for (const auto& [name, value] : LastRequest().headers.toStdMap()) {
            if (!usual.contains(name)) extra << name + '=' + value;
        }
        return extra.join(' ');
    }

    QByteArray Boundary() const { return LastRequest().headers["content-type"].split('=').last(); }

    // The zero byte after thänks matters: the tests expect an answer that ends there, without the
    // word more.
    const QString url = server.Serve("/in", {200, QByteArray("thänks\0more", 12), "X-Id: 7\r\n"});
    const QString file = MakeFile(Path("abc.bin"), "abc");
};

TEST_F(Upload, SendsARawBodyWithItsDigestAndTheHeaderList) {
    // A list without a comma is a file name. Otherwise it is read as pairs, and an odd count such
    // as a,1,b sends none of them. md5sum,0 does not replace the digest, which needs its own check
    // because ExtraHeaders leaves it out.
    const std::pair<QString, QByteArray> cases[] = {
        {"bü.xlsx", "filename=bü.xlsx"}, {"", "filename="}, {"a,1,b,2", "a=1 b=2"}, {"a,1,b", ""}, {"md5sum,0", ""}};
    for (const auto& [list, headers] : cases) {
        EXPECT_TRUE(http.UploadFile(url, file, list));
        EXPECT_EQ(ExtraHeaders(), headers);
        EXPECT_EQ(LastRequest().headers["md5sum"], kDigestOfAbc);
    }
    EXPECT_EQ(LastRequest().method + LastRequest().body, "POSTabc");
    EXPECT_EQ(LastRequest().headers["content-type"], "application/octet-stream");

    // An empty file is still sent, whereas UploadFileFromMem refuses empty data.
    EXPECT_TRUE(http.UploadFile(url, MakeFile(Path("empty"), ""), "x"));
    EXPECT_EQ(LastRequest().method + LastRequest().body, "POST");
    EXPECT_TRUE(http.UploadFileFromMem(url, "abc", "x"));
    EXPECT_FALSE(http.UploadFileFromMem(server.Url("/missing"), "abc", "x"));
}

TEST_F(Upload, TakesHeadersAsJsonOrAsAListAndAnswersTheResponse) {
    EXPECT_EQ(http.UploadFileAndGetData(url, file, R"({"Content-Type": "text/csv", "X-Id": "ü"})"), "thänks");
    EXPECT_EQ(LastRequest().headers["content-type"], "text/csv");
    const QByteArrayList& names = LastRequest().names;
    // The order is alphabetical without regard to case; by character code X-Id would come before
    // md5sum.
    EXPECT_LT(names.indexOf("Content-Type"), names.indexOf("md5sum"));
    EXPECT_LT(names.indexOf("md5sum"), names.indexOf("X-Id"));
    EXPECT_EQ(ExtraHeaders(), "x-id=ü");
    // An array is valid JSON but no object. It gives no headers, and it is not split at its comma
    // as a list either.
    http.UploadFileAndGetData(url, file, "[1,2]");
    EXPECT_EQ(ExtraHeaders(), "");
    // Here the caller's digest wins, unlike in UploadFile.
    http.UploadFileAndGetData(url, file, "md5sum,mine");
    EXPECT_EQ(LastRequest().headers["md5sum"], "mine");
    EXPECT_EQ(http.UploadFileAndGetData(server.Url("/missing"), file, ""), "");
}

TEST_F(Upload, SendsNothingWithoutContentOrWithABrokenHeader) {
    EXPECT_FALSE(http.UploadFile(url, Path("missing"), ""));
    EXPECT_FALSE(http.UploadFileFromMem(url, "", ""));
    EXPECT_EQ(http.UploadFileAndGetData(url, Path("missing"), ""), "");
    EXPECT_EQ(http.FormDataUploadFile(url, Path("missing"), ""), "");
    // Sent as it stands, this file name would end its header line and start a second header, B.
    EXPECT_FALSE(http.UploadFile(url, file, "a\r\nB: 1"));
    EXPECT_EQ(http.UploadFileAndGetData(url, file, R"({"A": "\n"})"), "");
    EXPECT_EQ(Post(url, "abc", Json(R"({"customHeadData": {"A": "\n"}})")).value("result"), false);
    EXPECT_THAT(server.requests, IsEmpty());
}

// A byte array cannot hold a body beyond the limit, so it is measured before it is made.
TEST_F(Upload, SendsNoBodyBeyondTheLimit) {
    Post(url, "abc");
    const qint64 size = LastRequest().body.size();
    {
        const BodyLimit limit(size);
        EXPECT_EQ(Post(url, "abc").value("result"), true);
    }
    server.requests.clear();
    const BodyLimit limit(size - 1);
    const QString refusal = "UploadData fail httpcode(0):The request body is larger than %1 bytes\r\n";
    EXPECT_EQ(Post(url, "abc"), (QJsonObject{{"errorMsg", refusal.arg(size - 1)}, {"result", false}}));
    // The value of a field counts towards the limit too, even with no data.
    EXPECT_EQ(Post(url, "", {{"customFromData", QJsonObject{{"a", QString(int(size), u'x')}}}}).value("errorMsg"),
              refusal.arg(size - 1));
    EXPECT_FALSE(http.UploadFileFromMem(url, QByteArray(int(size), 'x'), ""));
    // At size - 1 bytes the raw body just fits, while the form around the same file goes over.
    // That raw upload is the one request counted below.
    const QString large = MakeFile(Path("large"), QByteArray(int(size) - 1, 'x'));
    EXPECT_EQ(http.FormDataUploadFile(url, large, ""), "");
    EXPECT_TRUE(http.UploadFile(url, large, ""));
    EXPECT_THAT(server.requests, testing::SizeIs(1));
}

// At the real limit, making it would pass what a byte array can hold.
TEST_F(Upload, DoesNotMakeABodyBeyondTheLimit) {
    constexpr int kLimit = 32 << 20;
    const BodyLimit limit(kLimit);
    const QByteArray data(kLimit, 'x');
    // Measured after data is allocated, so a bound of 16 MiB leaves no room for a second copy of
    // its 32 MiB.
    const PeakMemory peak;
    EXPECT_EQ(Post(url, data).value("result"), false);
    EXPECT_LT(peak.Growth(), kLimit / 2);
}

TEST_F(Upload, SendsNoFileThatIsNotPlain) {
    // /dev/zero has no end, so reading it whole would not finish.
    for (const QString& path : {QString("/dev/zero"), scratch.path()}) {
        EXPECT_FALSE(http.UploadFile(url, path, ""));
        EXPECT_EQ(http.UploadFileAndGetData(url, path, ""), "");
        EXPECT_EQ(http.FormDataUploadFile(url, path, "a"), "");
    }
    EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(Upload, BuildsTheFormOfItsParameters) {
    // The parameter fileName wins over the custom field of that name, the number 1 gives an empty
    // field, and %1 must come through untouched. Custom headers do not replace the digest or the
    // content type.
    const QJsonObject result = Post(url, "abc", Json(R"({"fileName": "bü.xlsx", "isGetBodyResult": true,
        "isGetResponseHead": true, "customFromData": {"z": 1, "a": "%1", "fileName": "replaced"},
        "customHeadData": {"md5sum": "0", "content-type": "0", "X-Trace": "t"}})"));
    EXPECT_EQ(result["responseBody"].toString(), "thänks");
    EXPECT_EQ(result["responseHead"]["X-Id"].toString(), "7");

    const QByteArray boundary = QByteArray(27, '-') + "1456992029567962774924545351";
    EXPECT_EQ(LastRequest().headers["content-type"], "multipart/form-data; boundary=" + boundary);
    EXPECT_EQ(LastRequest().headers["md5sum"], kDigestOfAbc);
    EXPECT_EQ(ExtraHeaders(), "x-trace=t");
    // The fields come in the order of their names, not as given, and the file is last.
    EXPECT_EQ(QByteArray(LastRequest().body).replace(boundary, "B"),
              "--B\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n%1\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"fileName\"\r\n\r\nbü.xlsx\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"z\"\r\n\r\n\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"file\"; filename=\"bü.xlsx\"\r\n"
              "Content-Type: application/octet-stream\r\n\r\nabc\r\n--B--\r\n");

    EXPECT_EQ(Post(url, ""), Json(R"({"result": true})"));
    EXPECT_FALSE(LastRequest().body.contains("fileName"));
}

TEST_F(Upload, BuildsTheFormOfAFile) {
    EXPECT_EQ(http.FormDataUploadFile(url, file, ""), "thänks");
    EXPECT_EQ(Boundary(), QByteArray(27, '-') + "713690991551375881941828858");
    EXPECT_FALSE(LastRequest().headers.contains("md5sum"));
    // Unlike in the form above, the name field is filename in lower case, and more line ends
    // follow the closing boundary.
    EXPECT_EQ(QByteArray(LastRequest().body).replace(Boundary(), "B"),
              "--B\r\nContent-Disposition: form-data; name=\"filename\"\r\n\r\nabc.bin\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"file\"; filename=\"abc.bin\"\r\n"
              "Content-Type: application/octet-stream\r\n\r\nabc\r\n--B--\r\n\r\n\n");
}

TEST_F(Upload, LetsNoContentChangeTheFormsStructure) {
    Post(url, "abc", Json(R"({"fileName": "a\"\r\n", "customFromData": {"n\"\n": "v"}})"));
    const std::string body = LastRequest().body.toStdString();
    // A value stands in the body of its part and stays as it is. Inside the quotes of a part
    // header, a quote, CR and LF become %22, %0D and %0A.
    EXPECT_THAT(body, testing::HasSubstr("name=\"fileName\"\r\n\r\na\"\r\n\r\n"));
    EXPECT_THAT(body, testing::HasSubstr("name=\"n%22%0A\"\r\n"));
    EXPECT_THAT(body, testing::HasSubstr("filename=\"a%22%0D%0A\"\r\n"));

    const QByteArray usual = Boundary();
    const QByteArray forged = "\r\n--" + usual + "--\r\n";
    Post(url, forged);
    // The content holds the usual boundary, so a longer one is chosen. Its two occurrences are the
    // opening and the closing line, and the extra field below adds a third.
    EXPECT_TRUE(Boundary().startsWith(usual));
    EXPECT_EQ(LastRequest().body.count(Boundary()), 2);
    EXPECT_EQ(FilePartOf(LastRequest()), forged);
    Post(url, "abc", {{"customFromData", QJsonObject{{"a", QString(forged)}}}});
    EXPECT_EQ(LastRequest().body.count(Boundary()), 3);
}

TEST_F(Upload, PostsAgainAfterARedirectAndKeepsCookiesForFormsOnly) {
    const QString first = server.Redirect("/first", "/in", "Set-Cookie: id=1\r\n");
    EXPECT_TRUE(Post(first, "abc").value("result").toBool());
    // Even after a 302 the form is posted again with its full body, not turned into a GET.
    EXPECT_EQ(LastRequest().body, server.requests.front().body);
    EXPECT_EQ(ExtraHeaders(), "cookie=id=1");

    // The redirect sets the cookie again, yet the raw upload sends none.
    EXPECT_TRUE(http.UploadFile(first, file, "a,1"));
    EXPECT_EQ(LastRequest().target + LastRequest().body, "/inabc");
    EXPECT_EQ(ExtraHeaders(), "a=1");
}

TEST_F(Upload, ReportsARefusalAndARedirectThatItDoesNotFollow) {
    const auto errorOf = [&](const QString& target) {
        return Post(target, "abc").value("errorMsg").toString().toStdString();
    };
    EXPECT_THAT(errorOf(server.Url("/missing")),
                testing::MatchesRegex("UploadData fail httpcode\\(404\\):.+\r\nno such page"));
    // The redirect to a file is not followed, and its own status 302 is reported.
    EXPECT_THAT(errorOf(server.Redirect("/go", "file://" + file)),
                testing::StartsWith("UploadData fail httpcode(302)"));
    EXPECT_FALSE(http.UploadFile(server.Url("/go"), file, ""));
}

}  // namespace
