// The Office members that talk to a server.
#include "platform/nrt.h"
#include "platform/workbooks.h"
#include "tests/transfer/office_fixture.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// There is no "fileName" in it, so comparing with it also proves that the answer names no file.
QJsonObject Failure(const QString& message) {
    return {{"errorMsg", message}, {"result", false}};
}

// The name goes in as it is, without quotes, so a case can bring its own quotes and further
// parameters.
QByteArray Naming(const QByteArray& name) {
    return "Content-Disposition: attachment; filename=" + name + "\r\n";
}

class OfficeDocuments : public OfficeTest {
protected:
    // Runs after the test's body while the scratch folder still exists, so each test here also
    // proves that its temporary files were removed, even where a step failed.
    void TearDown() override { EXPECT_THAT(Files(), IsEmpty()) << "a temporary file was left"; }

    const QString inbox = server.Serve("/in", TestServer::Response{});
};

TEST_F(OfficeDocuments, OpensAUrlThroughAFileInTheTransferFolder) {
    EXPECT_EQ(Answer("openDocumentRemote", {Text(server.Serve("/a.csv", {200, "1"})), Boolean(false)}), "0 bool -1");
    EXPECT_EQ(TakeCalls(), "Open @/a.csv=1 - - - '' - - - - - - - bool 0 - - 2052");
    // An address without a file name gets a generated one. The true argument also has the opened
    // workbook marked as saved, which the call with false does not do.
    EXPECT_EQ(Answer("openDocumentRemote", {Text(server.Serve("/", {200, "1"})), Boolean(true)}), "0 bool -1");
    EXPECT_THAT(TakeCalls(), testing::AllOf(StartsWith("Open @/#=1"), EndsWith("Saved 2052 -1")));
    // A failed download is a result of false with a status of 0, and the application is not asked
    // to open anything.
    EXPECT_EQ(Answer("openDocumentRemote", {Text(server.Url("/missing")), Boolean(false)}), "0 bool 0");
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(OfficeDocuments, AnswersIndentedJsonAndTakesNullForNoParameters) {
    const NJSVariant url = Text(server.Serve("/", {200, "1", Naming("ü.csv")}));
    // The raw text is compared because parsing would hide the indentation.
    EXPECT_EQ(BstrView(office.Call("OpenDocumentFromServer", {url, Tagged(VT_NULL)}).result.bstrVal),
              u"{\n    \"fileName\": \"ü.csv\",\n    \"result\": true\n}\n");
    // An array is valid JSON but holds no parameters, so it counts as none given. Only text that
    // cannot be parsed is an error.
    EXPECT_EQ(Result("OpenDocumentFromServer", {server.Url("/"), "[1]"}).value("result"), true);
    for (const char* member : {"OpenDocumentFromServer", "SaveDocumentToServer"}) {
        EXPECT_EQ(Result(member, {inbox, "{"}), Failure("paramInfo Parse fail"));
    }
}

TEST_F(OfficeDocuments, KeepsAServersNameInsideTheTransferFolder) {
    // Only the last element of the server's name is used, whichever slash comes before it. When
    // ".." leaves nothing, a generated name takes over with the suffix of the address. These
    // workbooks go through a file although isNoTmpFile is set, unlike the .csv in the next test.
    const std::tuple<QByteArray, QByteArray, std::string> cases[] = {
        {"/a", "../../../evil.xlsx", "@/evil.xlsx"},
        {"/a", R"("..\b.XLSM"; size=1)", "@/b.XLSM"},
        {"/a.xlsx", "..", "@/#.xlsx"},
    };
    for (const auto& [target, name, path] : cases) {
        const QString url = server.Serve(target, {200, "1", Naming(name)});
        // The answer repeats the server's name unchanged; only the path on disk is cut down.
        EXPECT_EQ(Result("OpenDocumentFromServer", {url, R"({"isNoTmpFile": true})"}),
                  (QJsonObject{{"fileName", QString(name)}, {"result", true}}));
        EXPECT_THAT(TakeCalls(), StartsWith("Open " + path + "=1"));
    }
    // The suffix .exe is not taken over from the address, so the generated name stands without
    // one.
    Result("OpenDocumentFromServer", {server.Serve("/a.exe", {200, "1", Naming("")})});
    EXPECT_THAT(TakeCalls(), StartsWith("Open @/#=1"));
}

TEST_F(OfficeDocuments, OpensFromMemoryAndProtectsTheWorkbookThatItOpened) {
    // Protection is noted for the opened workbook and not for the active one. The two sheets that
    // cannot be had do not stop the third from being protected. Saved comes last, so that
    // protecting does not leave the workbook counted as changed.
    const QString url = server.Serve("/a.csv", {200, "1,2"});
    const QString parameters = R"({"isNoTmpFile": true, "readOnly": true, "password": "ü"})";
    EXPECT_EQ(Result("OpenDocumentFromServer", {url, parameters}).value("result"), true);
    EXPECT_EQ(TakeCalls(),
              "OpenFromShm 1,2 _ _ _ 'ü' _ _ _ _ _ _ _ _ _ _ 2052; Protect _ _ _; "
              "ProtectSheet _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _; Saved 2052 -1");
}

TEST_F(OfficeDocuments, TellsWhichStepOfOpeningFailed) {
    const auto failure = [&](const QString& parameters) {
        // The file name is part of the answer even on failure, because it is known once the
        // download has succeeded. The content is five bytes, one more than FullDisk lets a file
        // hold.
        const QJsonObject result =
            Result("OpenDocumentFromServer", {server.Serve("/a.csv", {200, "12345"}), parameters});
        EXPECT_EQ(result["result"], false);
        EXPECT_EQ(result["fileName"], "a.csv");
        return result["errorMsg"].toString();
    };
    opens = false;
    EXPECT_EQ(failure("{}"), "openDocument fail");
    EXPECT_EQ(failure(R"({"isNoTmpFile": true})"), "OpenDocumentFromQByteArray fail");
    EXPECT_EQ((FullDisk(), failure("{}")), "save to LocalFile fail");
}

TEST_F(OfficeDocuments, SavesToAUrlUnderTheScriptsName) {
    // The name that is sent keeps the script's folders and gets .sht only if it has no suffix. The
    // file on disk takes the last element and also gets .sht after a suffix such as .doc, so
    // "a.doc" is sent as it is but saved as a.doc.sht. The number after the path is the format, 2
    // for .sht and 6 for .csv.
    const std::tuple<QString, QByteArray, std::string> cases[] = {
        {"a", "a.sht", "@/a.sht' 2"},
        {"a.doc", "a.doc", "@/a.doc.sht' 2"},
        {"../../a.csv", "../../a.csv", "@/a.csv' 6"},
        {"a.csv/..", "a.csv/...sht", "@/#.sht' 2"},
    };
    for (const auto& [name, sent, saved] : cases) {
        EXPECT_EQ(Answer("saveURL", {Text(inbox), Text(name), Text("unused")}), "0 bool -1");
        EXPECT_EQ(TakeCalls(), "SaveAs '" + saved + " - - - - 1 - - - - 2052");
        EXPECT_EQ(LastRequest().headers["filename"], sent);
        EXPECT_EQ(LastRequest().body, "cells");
    }
    // An empty name is refused before the workbook is saved.
    EXPECT_EQ(Answer("saveURL", {Text(inbox), Text("")}), "0 bool 0");
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(OfficeDocuments, SavesToAServerByFileOrByMemory) {
    // A PDF is exported rather than saved, and it needs a file even with isNoTmpFile, though then
    // under a generated name. The .xlsx with that parameter goes through shared memory and touches
    // no file.
    const std::tuple<QString, std::string, QByteArray> cases[] = {
        {"{}", "SaveAs '@/#.sht' 2", "cells"},
        {R"({"fileName": "..\\a.doc"})", "SaveAs '@/a.doc.sht' 2", "cells"},
        {R"({"fileName": "a.pdf"})", "Export 0 '@/a.pdf'", "pages"},
        {R"({"fileName": "a.pdf", "isNoTmpFile": true})", "Export 0 '@/#.pdf'", "pages"},
        {R"({"fileName": "a.xlsx", "isNoTmpFile": true})", "SaveAsShm 51 -", "cells"},
    };
    for (const auto& [parameters, call, content] : cases) {
        EXPECT_EQ(Result("SaveDocumentToServer", {inbox, parameters}), Json(R"({"result": true})"));
        EXPECT_THAT(TakeCalls(), StartsWith(call));
        EXPECT_EQ(FilePartOf(LastRequest()), content);
        // The form carries the script's name unchanged, folders included. For "{}" the missing
        // name reads as an empty text, so filename="" is expected.
        EXPECT_TRUE(
            LastRequest().body.contains("filename=\"" + Json(parameters)["fileName"].toString().toUtf8() + '"'));
    }
}

TEST_F(OfficeDocuments, SendsNothingWhenSavingFails) {
    saveStatus = E_FAIL;
    EXPECT_EQ(Result("SaveDocumentToServer", {inbox}), Failure("SaveDocumentToByteArray fail"));
    EXPECT_EQ(Answer("saveURL", {Text(inbox), Text("a")}), "0 bool 0");
    // SaveAsShm itself reports success here, so the failure has to be noticed from the section
    // name, which gives no usable number.
    for (const char* name : {"", "no number"}) {
        sectionName = name;
        EXPECT_EQ(Result("SaveDocumentToServer", {inbox, R"({"isNoTmpFile": true})"}),
                  Failure("SaveDocumentToByteArray fail(noTmpFile)"));
    }
    EXPECT_THAT(server.requests, IsEmpty());
    // Nothing was saved, so the saved mark has not changed and must not be touched.
    EXPECT_THAT(TakeCalls(), testing::Not(testing::HasSubstr("Saved")));
}

// The saved workbook is "cells", which its form does not leave within the limit.
TEST_F(OfficeDocuments, SendNoBodyBeyondTheLimit) {
    // "cells" is exactly five bytes, so the raw body just fits while the form's own lines push it
    // over. The status is 0 because no answer ever came.
    const BodyLimit limit(5);
    const QJsonObject refusal = Failure("UploadData fail httpcode(0):The request body is larger than 5 bytes\r\n");
    EXPECT_EQ(Result("SaveDocumentToServer", {inbox}), refusal);
    EXPECT_EQ(Result("SaveDocumentToServer", {inbox, R"({"isNoTmpFile": true})"}), refusal);
    EXPECT_EQ(Answer("saveURL", {Text(inbox), Text("a")}), "0 bool -1") << "its raw body is the file";
    // The inner limit takes the current 5 as the value to restore. The two go in reverse order, so
    // the original limit returns at the end.
    const BodyLimit smaller(4);
    EXPECT_EQ(Answer("saveURL", {Text(inbox), Text("a")}), "0 bool 0");
    // The one request is the raw upload that fitted.
    EXPECT_THAT(server.requests, testing::SizeIs(1));
}

// Saving to the temporary file makes the application take the workbook for saved. If the upload
// then fails, the mark has to be taken back, or the user could close the workbook without being
// asked.
TEST_F(OfficeDocuments, AWorkbookThatArrivesNowhereIsUnsavedAgain) {
    const QString refusing = server.Url("/missing");
    EXPECT_EQ(Answer("saveURL", {Text(refusing), Text("a")}), "0 bool 0");
    EXPECT_THAT(TakeCalls(), EndsWith("; Saved 2052 0"));
    EXPECT_EQ(Result("SaveDocumentToServer", {refusing}).value("result"), false);
    EXPECT_THAT(TakeCalls(), EndsWith("; Saved 2052 0"));

    // An export and a save to memory leave the mark alone, so there is nothing to take back.
    Answer("saveURL", {Text(refusing), Text("a.pdf")});
    Result("SaveDocumentToServer", {refusing, R"({"isNoTmpFile": true})"});
    EXPECT_THAT(TakeCalls(), testing::Not(testing::HasSubstr("Saved")));

    // This save reports success but writes no file. The member has to find that out by itself, and
    // the mark is still taken back because the save went through. The new entry notes nothing, so
    // only the mark is seen.
    active.Serve(IWorkbook::SaveAs, [](auto...) { return S_OK; });
    EXPECT_EQ(Result("SaveDocumentToServer", {inbox}), Failure("SaveDocumentToByteArray fail"));
    EXPECT_EQ(TakeCalls(), "Saved 2052 0");
}

// Tests for the members that move files to and from paths of the script's choice. Files may remain
// at the end here, so each test checks for itself what is left.
class OfficeFiles : public OfficeTest {
protected:
    OfficeFiles() {
        // These members answer only with the switch on. The base class turns it off again when the
        // test is over.
        nrt::ncmc::SetFeature("SupportUnsafeFunc", true);
        fake.hostApp.Serve(IJSHostApp::NoteDownload,
                           [this](const QString& from, const QString& name) { notices << from + u' ' + name; });
    }

    QJsonObject Download(const QString& path) { return Result("DownloadFileFromServer", {url, path}); }

    const QString url = server.Serve("/a.bin", {200, "content"});
    QStringList notices;
};

TEST_F(OfficeFiles, NeedTheirFeatureSwitch) {
    nrt::ncmc::SetFeature("SupportUnsafeFunc", false);
    // The broken "{" shows that the switch is looked at before the parameters are parsed.
    for (const char* member : {"DownloadFileFromServer", "UploadFileToServer"}) {
        EXPECT_EQ(Result(member, {url, Path("a"), "{"}),
                  Failure("This method has security vulnerabilities and is not recommended"));
    }
}

TEST_F(OfficeFiles, DownloadsWithoutReplacingAFileAndTellsTheHost) {
    // The second download to the same path becomes b(1).bin, and the one without a path goes to a
    // generated name in the transfer folder. Missing folders are made on the way.
    for (const QString& path : {Path("new/deep/b.bin"), Path("new/deep/b.bin"), QString()}) {
        EXPECT_EQ(Download(path), Json(R"({"fileName": "a.bin", "result": true})"));
    }
    // The host hears the path that was asked for, not the numbered one, and the server's name
    // where no path was given.
    const QString told = url + u' ' + Path("new/deep/b.bin");
    EXPECT_THAT(notices, ElementsAre(told, told, url + " a.bin"));
    EXPECT_THAT(Files().join(u' ').toStdString(), StartsWith("new/deep/b(1).bin new/deep/b.bin tmp/qt_temp{"));
    EXPECT_EQ(ContentOf(Path("new/deep/b.bin")), "content");

    // b.bin is a file by now, so no folder of that name can be made.
    EXPECT_EQ(Download(Path("new/deep/b.bin/c")), Failure("no exists dir and mkdir fail"));
    // The seven bytes of "content" do not fit under FullDisk. The file name is in the answer
    // because the download itself had worked.
    EXPECT_EQ((FullDisk(), Download(Path("c"))),
              Json(R"({"errorMsg": "write to localFile fail", "fileName": "a.bin", "result": false})"));
}

TEST_F(OfficeFiles, RefusesProtectedFoldersBeforeMakingAnything) {
    const QString addIns = nrt::dirs::jsAddonsDir();
    QDir().mkpath(addIns);
    // Both links lead into the protected folder. The second points to a file that does not exist
    // yet, so writing through it would create that file there.
    QFile::link(addIns, Path("link"));
    QFile::link(addIns + "/new.js", Path("dangling"));
    // A path is judged by where it really leads, with ".." and links resolved, but the message
    // names the folder as the script wrote it, apart from the "..". For "dangling" that is the
    // scratch folder, which holds the link. The "%1" has to reach the message untouched.
    const std::pair<QString, QString> cases[] = {
        {addIns + "/%1/a.js", addIns + "/%1"},
        {addIns + "/../plugins/a.js", nrt::dirs::pluginDownloadDir()},
        {QDir::homePath() + "/.config/autostart/a", QDir::homePath() + "/.config/autostart"},
        {Path("link/sub/a.js"), Path("link/sub")},
        {Path("dangling"), scratch.path()},
    };
    for (const auto& [path, folder] : cases) {
        EXPECT_EQ(Download(path), Failure("forbidden to download files to the path " + folder +
                                          ", you have the option to change the download path."));
    }
    // The ".." takes back "link" in the text of the path, so the file lands in the scratch folder
    // and not beside the link's target.
    EXPECT_EQ(Download(Path("link/../safe.js")).value("result"), true);
    EXPECT_THAT(Files(), ElementsAre("safe.js"));
    // Not even the missing folder "%1" was made before the refusal.
    EXPECT_TRUE(QDir(addIns).isEmpty());
    EXPECT_FALSE(QFile::exists(nrt::dirs::pluginDownloadDir()));
    // A folder whose name merely starts with the protected one's is not inside it.
    EXPECT_FALSE(nrt::dirs::inJsAddonsDir(addIns + "2/a.js"));
}

TEST_F(OfficeFiles, WritesAnExecutableOnlyWithTheHostsLeave) {
    // A Windows executable starts with "MZ" and holds at 0x3C the place of its second signature.
    // Here that is 0x40, 64 in little-endian order, right behind these 60 + 4 bytes. The explicit
    // length keeps the zeros, at which a C string would end.
    const QByteArray header = QByteArray("MZ").leftJustified(0x3C, '\0') + QByteArray("\x40\0\0\0", 4);
    bool isAllowed = false;
    fake.hostApp.Serve(IJSHostApp::AllowsExecutableDownload, [&](const QString& from, const QString& name) {
        return isAllowed && from == url && name == Path("allowed");
    });
    // Without its two closing zeros "PE" is no signature, so this file needs no leave. Serving the
    // same address again replaces the content, and the url stays the same.
    server.Serve("/a.bin", {200, header + "PE"});
    EXPECT_EQ(Download(Path("harmless")).value("result"), true);
    server.Serve("/a.bin", {200, header + QByteArray("PE\0\0", 4)});
    EXPECT_EQ(Download(Path("refused")), Failure("a.bin file type is not supported for downloading"));
    isAllowed = true;
    EXPECT_EQ(Download(Path("allowed")).value("result"), true);
    EXPECT_THAT(Files(), ElementsAre("allowed", "harmless"));
}

// The same file goes through each upload in turn. It survives the one that does not ask for
// deletion and the two that fail, the second on an endless redirect. Only the last upload removes
// it, which the final read error proves.
TEST_F(OfficeFiles, DeletesAnUploadedFileOnlyWhenAskedAndItHasArrived) {
    const QString path = MakeFile(Path("a"), "mine");
    const QString deleting = R"({"bDelLocalFile": true})";
    EXPECT_EQ(Result("UploadFileToServer", {url, path}).value("result"), true);
    EXPECT_EQ(Result("UploadFileToServer", {server.Url("/missing"), path, deleting}).value("result"), false);
    EXPECT_EQ(Result("UploadFileToServer", {server.Redirect("/loop", "/loop"), path, deleting}).value("result"), false);
    EXPECT_EQ(Result("UploadFileToServer", {url, path, deleting}).value("result"), true);
    EXPECT_EQ(FilePartOf(LastRequest()), "mine");
    EXPECT_EQ(Result("UploadFileToServer", {url, path}), Failure("read from localFile false"));
}

TEST_F(OfficeFiles, TakeNoBodyBeyondTheLimitAndSendNoFileThatIsNotPlain) {
    // The limit counts for the download's body, and then for the whole form of an upload: a file
    // of four bytes may be read, but its form is larger. The 200 shows that the server had
    // answered, the 0 that nothing was sent.
    const BodyLimit limit(4);
    server.Serve("/a.bin", {200, "12345"});
    EXPECT_EQ(Download(Path("a")), Failure("DownloadFile fail httpcode(200):The body is larger than 4 bytes\r\n"));
    EXPECT_THAT(Files(), IsEmpty());
    EXPECT_EQ(Result("UploadFileToServer", {url, "/dev/zero"}),
              Failure("read from localFile false: /dev/zero is no plain file"));
    EXPECT_EQ(Result("UploadFileToServer", {url, MakeFile(Path("four"), "1234")}),
              Failure("UploadData fail httpcode(0):The request body is larger than 4 bytes\r\n"));
    EXPECT_THAT(server.requests, testing::SizeIs(1));
}

// The system would take each for the path before its NUL.
TEST_F(OfficeFiles, RefuseAPathThatHoldsANul) {
    // "a" exists, so a path cut at the NUL would read, replace or send that file.
    const QString path = Path("a") + QChar::Null + "b";
    MakeFile(Path("a"), "mine");
    // The message speaks of writing, but the path is refused before the download, as the empty
    // list of requests shows.
    EXPECT_EQ(Download(path), Failure("write to localFile fail"));
    EXPECT_EQ(Result("UploadFileToServer", {url, path}), Failure("read from localFile false"));
    EXPECT_EQ(Answer("openDocument", {Text(path), Boolean(false)}), "0 bool 0");
    // This member reports the refusal with a status of 1, where the others here keep 0.
    EXPECT_EQ(Answer("saveAs", {Text(path)}), "1 bool 0");
    EXPECT_EQ(Answer("saveURL", {Text(url), Text("a" + QString(QChar::Null) + ".csv")}), "0 bool 0");
    EXPECT_EQ(Result("SaveDocumentToServer", {url, R"({"fileName": "a\u0000.csv"})"}),
              Failure("SaveDocumentToByteArray fail"));
    EXPECT_EQ(Answer("setTmpFilepath", {Text(path)}), "0 bool 0");
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_THAT(server.requests, IsEmpty());
    EXPECT_THAT(Files(), ElementsAre("a"));
    EXPECT_EQ(ContentOf(Path("a")), "mine");
}

}  // namespace
