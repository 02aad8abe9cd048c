#include "extended/transfer/local_files.h"

#include <QBuffer>

#include "tests/transfer/fixture.h"

using jsapi::HttpData;
using testing::ElementsAre;

namespace {

using LocalFiles = TransferTest;

TEST_F(LocalFiles, TemporaryNamesLieInTheChosenFolderOrTheDefaultOne) {
    const std::string uuid = "\\{[0-9a-f-]{36}\\}";
    HttpData::setTmpFilepath(Path("100%1/"));
    EXPECT_EQ(HttpData::getTmpFileDir(), Path("100%1/"));
    EXPECT_THAT(HttpData::getTmpFilepath().toStdString(), testing::MatchesRegex(".*/100%1//qt_temp" + uuid));
    EXPECT_FALSE(QFile::exists(Path("100%1")));

    const QString file = HttpData::getTmpTimePath("abc", true);
    EXPECT_THAT(file.toStdString(), testing::MatchesRegex(".*/100%1//YWJj/[0-9]{13}/tmp_" + uuid));
    EXPECT_TRUE(QFileInfo(file).dir().exists());
    EXPECT_FALSE(QFile::exists(file));

    HttpData::setTmpFilepath("");
    EXPECT_EQ(HttpData::getTmpFileDir(), QDir::homePath() + "/.local/share/Vantoria/tmp");
    EXPECT_TRUE(QDir(HttpData::getTmpTimePath("abc", false)).exists());
}

TEST_F(LocalFiles, ANameThatIsTakenGetsANumber) {
    MakeFile(Path("report(1).xlsx"), "");
    EXPECT_EQ(HttpData::noRepetitionFileName(Path("report.xlsx")), Path("report.xlsx"));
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
    EXPECT_TRUE(HttpData::WriteBufferToLocalFile(path, "new"));
    EXPECT_EQ(path, Path("a(1).txt"));
    QByteArray data;
    EXPECT_TRUE(HttpData::ReadBufferFromLocalFile(path, data));
    EXPECT_FALSE(HttpData::ReadBufferFromLocalFile(Path("missing"), data));
    EXPECT_EQ(data, "new");

    for (const int size : {10, 100'000}) {
        EXPECT_FALSE((FullDisk(), HttpData::WriteBufferToLocalFile(path = Path("b.txt"), QByteArray(size, 'x'))));
    }
    EXPECT_THAT(Files(), ElementsAre("a(1).txt", "a.txt"));

    QBuffer shortDevice(&data);
    shortDevice.open(QIODevice::ReadOnly);
    EXPECT_FALSE(jsapi::ReadExactly(shortDevice, 4));
}

TEST_F(LocalFiles, RemovingATreeFollowsNoLink) {
    MakeFile(Path("kept/file"), "");
    MakeFile(Path("tree/deep/.hidden/file"), "");
    QFile::link(Path("kept"), Path("tree/deep/link"));
    QFile::link(Path("nowhere"), Path("tree/dangling"));
    QFile::link(Path("kept"), Path("link"));

    for (const QString& refused : {QString(), Path("missing"), Path("kept/file"), Path("link"), Path("link/")}) {
        EXPECT_FALSE(HttpData::removeAllFilesAndDirFromDir(refused)) << qPrintable(refused);
    }
    EXPECT_TRUE(HttpData::removeAllFilesAndDirFromDir(Path("tree")));
    EXPECT_FALSE(QFile::exists(Path("tree")));
    EXPECT_THAT(Files(), ElementsAre("kept/file"));
}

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
