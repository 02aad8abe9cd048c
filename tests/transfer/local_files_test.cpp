/*
 * Checks how transfers treat the disk: where temporary files go, how a taken name is numbered,
 * what may be read, written or removed, plus two pure text functions. The shared fixture points
 * the transfers at the scratch folder's "tmp" before a test and resets that afterwards, because
 * the setting is static and would leak into the next test. File tests end by listing the scratch
 * folder, which shows files but not empty folders, so "tmp" stays out of the expected lists.
 * Limits on file size and body size are objects that last for a scope or a single expression.
 */
#include "extended/transfer/local_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QJsonArray>
#include <random>

#include "tests/transfer/fixture.h"

using jsapi::HttpData;
using testing::ElementsAre;

namespace {

using LocalFiles = TransferTest;

// The folder is named "100%1" because a path put together with QString::arg would replace the
// "%1". Its trailing slash is kept as given, which is why the patterns expect two slashes.
TEST_F(LocalFiles, TemporaryNamesLieInTheChosenFolderOrTheDefaultOne) {
    const std::string uuid = "\\{[0-9a-f-]{36}\\}";
    HttpData::setTmpFilepath(Path("100%1/"));
    EXPECT_EQ(HttpData::getTmpFileDir(), Path("100%1/"));
    EXPECT_THAT(HttpData::getTmpFilepath().toStdString(), testing::MatchesRegex(".*/100%1//qt_temp" + uuid));
    EXPECT_FALSE(QFile::exists(Path("100%1")));

    // The key "abc" turns up as its Base64 form "YWJj". The folders are made at once, but the file
    // is only named.
    const QString file = HttpData::getTmpTimePath("abc", true);
    EXPECT_THAT(file.toStdString(), testing::MatchesRegex(".*/100%1//YWJj/[0-9]{13}/tmp_" + uuid));
    EXPECT_TRUE(QFileInfo(file).dir().exists());
    EXPECT_FALSE(QFile::exists(file));

    // An empty setting brings back the default folder. With false the answer is a folder itself,
    // and it exists already.
    HttpData::setTmpFilepath("");
    EXPECT_EQ(HttpData::getTmpFileDir(), QDir::homePath() + "/.local/share/Vantoria/tmp");
    EXPECT_TRUE(QDir(HttpData::getTmpTimePath("abc", false)).exists());
}

// A free name comes back unchanged, even though its numbered sibling exists. Once report.xlsx is
// there too, 1 is taken and the next free number is 2.
TEST_F(LocalFiles, ANameThatIsTakenGetsANumber) {
    MakeFile(Path("report(1).xlsx"), "");
    EXPECT_EQ(HttpData::noRepetitionFileName(Path("report.xlsx")), Path("report.xlsx"));
    // The number goes before the last suffix, and a dot in a folder's name starts no suffix:
    // v1.0/README becomes v1.0/README(1). The percent signs must survive as they are.
    const std::pair<QString, QString> cases[] = {{"report.xlsx", "report(2).xlsx"},
                                                 {"v1.0/README", "v1.0/README(1)"},
                                                 {"archive.tar.gz", "archive.tar(1).gz"},
                                                 {"a%1b%20.txt", "a%1b%20(1).txt"}};
    for (const auto& [name, free] : cases) {
        EXPECT_EQ(HttpData::noRepetitionFileName(MakeFile(Path(name), "")), Path(free));
    }
}

TEST_F(LocalFiles, BuffersAreWrittenAndReadWholeOrNotAtAll) {
    QString path = MakeFile(Path("a.txt"), "old");
    // The path is passed by reference and comes back as the name really used, so a caller has to
    // go on with the changed value.
    EXPECT_TRUE(HttpData::WriteBufferToLocalFile(path, "new"));
    EXPECT_EQ(path, Path("a(1).txt"));
    QByteArray data;
    EXPECT_TRUE(HttpData::ReadBufferFromLocalFile(path, data));
    EXPECT_FALSE(HttpData::ReadBufferFromLocalFile(Path("missing"), data));
    EXPECT_EQ(data, "new");

    // Ten bytes can wait in a write buffer and fail only when it is flushed, while 100'000 can
    // fail in the write itself. Both have to be reported, and neither may leave a part of b.txt
    // behind.
    for (const int size : {10, 100'000}) {
        // The comma keeps FullDisk alive until the end of the whole expression, so the limit
        // covers the write and is gone before the next round. The path is set anew because the
        // call may change it.
        EXPECT_FALSE((FullDisk(), HttpData::WriteBufferToLocalFile(path = Path("b.txt"), QByteArray(size, 'x'))));
    }
    EXPECT_THAT(Files(), ElementsAre("a(1).txt", "a.txt"));
}

TEST_F(LocalFiles, OnlyPlainFilesAreReadAndToTheirEnd) {
    const QString pipe = Path("pipe");
    ASSERT_EQ(mkfifo(qPrintable(pipe), 0600), 0);
    // Also a writer, so that opening the pipe to read it would not block.
    const int ends = open(qPrintable(pipe), O_RDWR | O_NONBLOCK);
    // A pipe could block the reader and /dev/zero never ends, so the kind of file has to be
    // settled before reading. On refusal the caller's buffer keeps its old content.
    for (const QString& path : {pipe, QString("/dev/zero"), QString("/dev/null"), scratch.path()}) {
        QByteArray data = "before";
        EXPECT_FALSE(HttpData::ReadBufferFromLocalFile(path, data)) << qPrintable(path);
        EXPECT_EQ(data, "before");
        QString why;
        EXPECT_FALSE(jsapi::ReadWholeFile(path, &why));
        EXPECT_EQ(why, path + " is no plain file");
    }
    close(ends);

    // It says that it is empty.
    QByteArray status;
    // Reading as many bytes as the reported size would give nothing here, so the read has to go on
    // until the end of the file.
    EXPECT_TRUE(HttpData::ReadBufferFromLocalFile("/proc/self/status", status));
    EXPECT_TRUE(status.startsWith("Name:")) << status.constData();

    // The limit itself is still allowed: three bytes pass and four are refused.
    const BodyLimit limit(3);
    EXPECT_EQ(jsapi::ReadWholeFile(MakeFile(Path("three"), "abc")), "abc");
    QString why;
    EXPECT_FALSE(jsapi::ReadWholeFile(MakeFile(Path("four"), "abcd"), &why));
    EXPECT_EQ(why, Path("four") + " is larger than 3 bytes");
}

// The system would take each for the path before its NUL.
TEST_F(LocalFiles, NoPathThatHoldsANulIsUsed) {
    // The parts before the NUL name things that exist, such as "file" and "tree", or a free name
    // such as "new". A path cut short would therefore succeed or leave a trace in the final list.
    const auto cut = [this](const QString& before) { return Path(before) + QChar::Null + "after"; };
    const QString file = MakeFile(Path("file"), "mine");
    MakeFile(Path("tree/file"), "");

    QString why;
    EXPECT_FALSE(jsapi::ReadWholeFile(cut("file"), &why));
    EXPECT_EQ(why, "The path holds a NUL");
    QString path = cut("new");
    EXPECT_FALSE(HttpData::WriteBufferToLocalFile(path, "x"));
    EXPECT_FALSE(jsapi::EnsureFolderOf(cut("folder") + "/file"));
    EXPECT_FALSE(HttpData::removeAllFilesAndDirFromDir(cut("tree")));
    // A refused setting changes nothing, so the folder chosen by the fixture stays in use.
    EXPECT_FALSE(HttpData::setTmpFilepath(cut("tmp")));
    EXPECT_EQ(HttpData::getTmpFileDir(), Path("tmp"));

    const QString url = server.Serve("/", {200, "content"});
    EXPECT_EQ(http.DownloadFile(url, cut("new")), "");
    EXPECT_FALSE(http.UploadFile(url, cut("file"), ""));
    EXPECT_EQ(http.FormDataUploadFile(url, cut("file"), ""), "");
    // Even the download is turned down before a request goes out.
    EXPECT_THAT(server.requests, testing::IsEmpty());
    EXPECT_THAT(Files(), ElementsAre("file", "tree/file"));
}

TEST_F(LocalFiles, RemovingATreeFollowsNoLink) {
    MakeFile(Path("kept/file"), "");
    MakeFile(Path("tree/deep/.hidden/file"), "");
    QFile::link(Path("kept"), Path("tree/deep/link"));
    QFile::link(Path("nowhere"), Path("tree/dangling"));
    QFile::link(Path("kept"), Path("link"));

    // "link/" is tried as well as "link" because a trailing slash makes the system look at the
    // folder behind the link.
    for (const QString& refused : {QString(), Path("missing"), Path("kept/file"), Path("link"), Path("link/")}) {
        EXPECT_FALSE(HttpData::removeAllFilesAndDirFromDir(refused)) << qPrintable(refused);
    }
    EXPECT_TRUE(HttpData::removeAllFilesAndDirFromDir(Path("tree")));
    EXPECT_FALSE(QFile::exists(Path("tree")));
    EXPECT_THAT(Files(), ElementsAre("kept/file"));
}

// What a text takes in the JSON of an answer, where Qt decodes and escapes it, and the byte order mark that Qt leaves
// out of its start, which the count keeps.
qint64 SizeInJson(const QByteArray& bytes) {
    const qint64 mark = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
    // For "plain" the array is ["plain"], 9 bytes, which leaves 5.
    return mark + QJsonDocument(QJsonArray{QString::fromUtf8(bytes)}).toJson(QJsonDocument::Compact).size() -
           4;  // [""]
}

// Also where the text's reads cut it: what is counted so far and the rest make the whole.
TEST(TextSize, IsWhatQtMakesOfTheTextInJson) {
    std::vector<QByteArray> cases = {
        "plain",
        "\x01\n\"\\\x1f\x7f",
        "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf",      // é, €, an emoji and the last character
        "\x80\xbf\xc0\xc1\xf5\xff",                                  // never in UTF-8
        "\xe0\x80\x80\xed\xa0\x80\xf0\x8f\xbf\xbf\xf4\x90\x80\x80",  // too long a form, a surrogate, beyond
        "\xc3",
        "a\xe2\x82z\xf0\x9f\x98",
        "\xef\xbb\xbf"
        "a\xef\xbb\xbf",
    };
    // The fixed seed makes a failing text come up again on the next run.
    std::mt19937 random(7);
    // These bytes sit at the edges of the UTF-8 ranges, so short random texts often hold cut,
    // overlong or otherwise broken sequences. The pick stops at sizeof - 2 to leave out the
    // closing NUL.
    const char bytes[] = "a\n\x01\x80\x8f\x90\x9f\xa0\xbf\xc2\xe0\xe2\xed\xef\xf0\xf4\xff";
    std::uniform_int_distribution<size_t> pick(0, sizeof bytes - 2);
    for (int i = 0; i < 2000; ++i) {
        QByteArray text;
        for (size_t length = random() % 9; length > 0; --length) text += bytes[pick(random)];
        cases.push_back(text);
    }
    for (const QByteArray& text : cases) {
        ASSERT_EQ(jsapi::TextSizeOf(text), SizeInJson(text)) << text.toHex().constData();
        // A cut may fall inside a character, which then has to be left to the second count. In the
        // case that starts with é, a cut after one byte must give an end of 0, or the lone lead
        // byte would be counted as broken.
        for (int cut = 0; cut <= text.size(); ++cut) {
            const auto [size, end] = jsapi::CountTextSoFar(text.left(cut), 0);
            ASSERT_LE(end, cut);
            ASSERT_EQ(size + jsapi::TextSizeOf(text, end), SizeInJson(text)) << text.toHex().constData() << ' ' << cut;
        }
    }
}

// Both kinds of slash separate elements. A quoted name ends at its closing quote, an unquoted one
// at a semicolon that a space or the end follows, so "a;b.xlsx" stays whole. An empty answer means
// that no usable name is left, as for "..", or that the name holds a control character.
TEST(LocalName, IsTheLastElementOfAServersName) {
    const std::pair<QString, QString> cases[] = {
        {"a b.xlsx", "a b.xlsx"},
        {"../../a.xlsx", "a.xlsx"},
        {R"("..\..\a;b=1.xlsx"; note="c/d")", "a;b=1.xlsx"},
        {"a.xlsx; size=1/2", "a.xlsx"},
        {"a.xlsx;", "a.xlsx"},
        {"a;b.xlsx", "a;b.xlsx"},
        {"\"\"", ""},
        {"a/", ""},
        {"a/.", ""},
        {"\"..\"", ""},
        {"a\x01.xlsx", ""},
    };
    for (const auto& [name, local] : cases) EXPECT_EQ(jsapi::LocalNameOfServers(name), local) << qPrintable(name);
}

}  // namespace
