// The Office object's table and checks, its local members and the save dialog.
#include "extended/office/office.h"

#include "extended/office/office_context.h"
#include "extended/office/save_dialog.h"
#include "platform/command_bars.h"
#include "runtime/qt_text.h"
#include "tests/transfer/office_fixture.h"

namespace {

using Office = OfficeTest;

TEST_F(Office, IsRegisteredAsARootObject) {
    FakeObject registrar;
    MemberList members;
    registrar.Serve(IJSRootRegistrar::RegisterObject, [&](const QString& name, JSApiRegistrar describe, void* object) {
        EXPECT_EQ(name, "Office");
        RegisterMembers(describe, object, {}, &members);
        // The registrar fails here, yet S_OK is expected below, as it is for a null registrar: the
        // outcome of the registration is not passed on.
        return E_FAIL;
    });
    EXPECT_EQ(fake.service->RegisterOfficeObject(nullptr), S_OK);
    EXPECT_EQ(fake.service->RegisterOfficeObject(registrar.As<IJSRootRegistrar>()), S_OK);
    EXPECT_EQ(members.members.size(), 14U);
    EXPECT_EQ(members["setToolbarAllVisible"].calls, "add bVisible:11 -> 0");
}

TEST_F(Office, ChecksTheRemoteSwitchAndThenTheApplication) {
    GetOfficeContext().application = nullptr;
    for (const bool isAllowed : {true, false}) {
        fake.hostApp.Serve(IJSHostApp::AllowsRemoteMembers, [=] { return isAllowed; });
        for (int index = 0; index <= 14; ++index) {
            // These four members ask the switch first. With it off they answer S_OK and nothing,
            // although the null application would otherwise give an error. Index 14 is one past
            // the fourteen registered members and is silent either way.
            const bool isRemote = index == 3 || index == 5 || index == 9 || index == 13;
            const bool isSilent = index == 14 || (isRemote && !isAllowed);
            const Outcome outcome = office.Call(index);
            EXPECT_EQ(outcome.status, isSilent ? S_OK : kObjectRequired) << index;
            EXPECT_EQ(Show(outcome.error), isSilent ? "empty" : "text CoreObject is null.") << index;
        }
    }
}

TEST_F(Office, AnswersOneForAWrongNumberOfArguments) {
    // Each case passes that many copies of one text. openDocumentRemote and setTmpFilepath are
    // tried with too few and with too many.
    const std::pair<const char*, size_t> cases[] = {
        {"openDocument", 1},           {"openDocumentRemote", 1},   {"openDocumentRemote", 3}, {"saveURL", 1},
        {"OpenDocumentFromServer", 0}, {"SaveDocumentToServer", 0}, {"UploadFileToServer", 1}, {"setTmpFilepath", 0},
        {"DownloadFileFromServer", 1}, {"setTmpFilepath", 2}};
    for (const auto& [member, count] : cases) EXPECT_EQ(Answer(member, {count, Text("x")}), "1 empty") << member;
    EXPECT_EQ(Answer("init"), "0 empty");
}

TEST_F(Office, OpensAFileAndProtectsItWhenReadOnly) {
    const NJSVariant path = Text(MakeFile(Path("a.csv"), "1"));
    EXPECT_EQ(Answer("openDocument", {path, Boolean(false), Text("pw")}), "0 bool -1");
    EXPECT_EQ(TakeCalls(), "Open ~/a.csv=1 - - - 'pw' - - - - - - - bool -1 - - 2052");

    // No payload is read as a kind that it is not.
    EXPECT_EQ(Answer("openDocument", {path, I4(0x10000), Tagged(VT_NULL, 1)}), "0 bool -1");
    // The low word of 0x10000 is zero, so a read as VARIANT_BOOL would take it for false and skip
    // the protection. The VT_NULL password has payload 1, which is no valid BSTR pointer, and has
    // to arrive as an empty text. Saved is set last, after both protecting calls.
    EXPECT_EQ(TakeCalls(),
              "Open ~/a.csv=1 - - - '' - - - - - - - bool -1 - - 2052; Protect - - -; "
              "ProtectSheet - - - - - - - - - - - - - - - -; Saved 2052 -1");

    // A failed open shows in the result alone: the status stays S_OK.
    opens = false;
    EXPECT_EQ(Answer("openDocument", {I4(1), Boolean(true)}), "0 bool 0");
}

TEST_F(Office, SavesInTheFormatOfTheExtension) {
    // A known extension is kept as written and picks the format, 6 for a.CSV. Otherwise .sht is
    // added and the format is 2, so a.doc becomes a.doc.sht. The match on pdf depends on case:
    // a.PDF ends as a.PDF.sht, while a.pdf below is exported.
    const std::pair<QString, std::string> cases[] = {{"report", "report.sht' 2"}, {"a.doc", "a.doc.sht' 2"},
                                                     {"a.CSV", "a.CSV' 6"},       {"a.PDF", "a.PDF.sht' 2"},
                                                     {"a.uos3", "a.uos3' 2"},     {"a.xls", "a.xls' -4143"}};
    for (const auto& [name, saved] : cases) {
        EXPECT_EQ(Answer("saveAs", {Text(Path(name))}), "0 bool -1");
        EXPECT_EQ(TakeCalls(), "SaveAs '~/" + saved + " - - - - 1 - - - - 2052");
    }
    EXPECT_EQ(Answer("saveAs", {Text(Path("a.pdf"))}), "0 bool -1");
    EXPECT_EQ(TakeCalls(), "Export 0 '~/a.pdf' - - - - - - -");

    // S_FALSE passes SUCCEEDED, but both the export and the save have to count it as failed.
    saveStatus = S_FALSE;
    EXPECT_EQ(Answer("saveAs", {Text(Path("a.pdf"))}), "1 bool 0");
    EXPECT_EQ(Answer("saveAs", {Text(Path("a.csv"))}), "1 bool 0");
}

TEST_F(Office, NeedsAnActiveWorkbookToSave) {
    // The getter succeeds without writing a workbook, so its status alone does not tell that none
    // is active.
    fake.application.Serve(IApplication::ActiveWorkbook, [](IWorkbook**) { return S_OK; });
    EXPECT_EQ(Answer("saveAs"), "1 bool 0");
    EXPECT_EQ(Answer("saveURL", {Text(server.Url("/")), Text("a.csv")}), "0 bool 0");
    EXPECT_EQ(Answer("SaveDocumentToServer", {Text(server.Url("/"))}), std::to_string(E_FAIL) + " text ");
}

TEST_F(Office, AsksForANameThatItIsNotGiven) {
    // Empty for the first dialog, which counts as no choice, and given a file name before the
    // second.
    NOpenSaveDlgParams choice;
    Bstr shown;
    FakeObject shell;
    fake.host.Link(IJSApiHost::ShellService, shell);
    shell.Serve(IShellService::ShowDialog,
                [&](int32_t kind, IROStringsMap* parameters, IROStringsMap** results, intptr_t, intptr_t) {
                    EXPECT_EQ(kind, 0x3001);
                    *results = &choice;
                    return parameters->GetText(shown.Receive());
                });
    // A null path leads to the dialog, and the second argument suggests the name. FileName ends at
    // the first dot and DefaultExt starts at the last, so in/plan.v2.xlsx gives plan and .xlsx.
    EXPECT_EQ(Answer("saveAs", {Tagged(VT_NULL), Text("in/plan.v2.xlsx")}), "1 bool 0");
    EXPECT_EQ(Narrow(shown.View()),
              "Title=Save As\r\nOptions=0x86006\r\nFilterIndex=1\r\nFileName=plan\r\nDefaultExt=.xlsx\r\n"
              "DefaultFileName=plan\r\nCtl3D=False\r\nFilter=All Files(*.*)\r\nInitialDir=\r\nSecurityFilters=\r\n");

    // The trailing dot is not doubled: book. is saved as book.sht.
    choice.AddString(u"FileNames", Path("book."));
    EXPECT_EQ(Answer("saveAs"), "0 bool -1");
    EXPECT_THAT(Files(), testing::ElementsAre("book.sht"));
}

TEST(DialogParameters, AreFoundByPositionAndByExactKey) {
    NOpenSaveDlgParams map;
    map.AddString(u"key", "first");
    map.AddBool(u"key", true);
    Bstr text;
    // Both entries under one key are kept. The lookup by key finds the earlier, and the later is
    // reached by its position.
    EXPECT_EQ(map.GetValueOf(Bstr(u"key").Get(), text.Receive()), S_OK);
    EXPECT_EQ(text.View(), u"first");
    EXPECT_EQ(map.GetValueAt(1, text.Receive()), S_OK);
    EXPECT_EQ(text.View(), u"True");
    EXPECT_EQ(map.GetValueOf(Bstr(u"Key").Get(), text.Receive()), E_FAIL);
    for (const int32_t index : {-1, 2}) EXPECT_EQ(map.GetKeyAt(index, text.Receive()), StatusCode(0xFFF10001));
    EXPECT_EQ(Query<IROStringsMap>(&map).Get(), &map);
    EXPECT_FALSE(Query<IDispatch>(&map));
}

TEST_F(Office, SwitchesCopyAndCutOnCommandBarsThatItFetchesOnce) {
    // The getter's error becomes the status of the call and is not remembered: once the getter
    // works, the next call succeeds.
    fake.application.Serve(IApplication::CommandBars, [](ICommandBars**) { return E_UNEXPECTED; });
    EXPECT_EQ(office.Call("enableCopy", {Boolean(true)}).status, E_UNEXPECTED);

    fake.application.Serve(IApplication::CommandBars, [&](ICommandBars** bars) {
        *bars = commandBars.HandOut<ICommandBars>();
        return S_OK;
    });
    std::string switched;
    commandBars.Serve(ICommandBars::SetEnabledMso, [&](BSTR command, VARIANT_BOOL isEnabled) {
        switched += Narrow(BstrView(command)) + std::to_string(isEnabled);
        // This S_FALSE is what makes enableCut answer false below, while its own status stays
        // S_OK.
        return isEnabled ? S_OK : S_FALSE;
    });
    EXPECT_EQ(Answer("enableCopy", {Boolean(true)}), "0 bool -1");
    EXPECT_EQ(Answer("enableCut", {Boolean(false)}), "0 bool 0");
    EXPECT_EQ(Answer("enableCut", {Boolean(true), Boolean(true)}), "1 empty");
    EXPECT_EQ(switched, "Copy-1Cut0");

    // A flag goes as it stands, and anything else as true or false.
    switched.clear();
    // The flags 1 and 0x7FFF go through unchanged. The integer 0x10000 must be tested as a whole,
    // because its low word is zero.
    EXPECT_EQ(Answer("enableCopy", {Tagged(VT_BOOL, 1)}), "0 bool -1");
    EXPECT_EQ(Answer("enableCut", {Tagged(VT_BOOL, 0x7FFF)}), "0 bool -1");
    EXPECT_EQ(Answer("enableCut", {I4(0x10000)}), "0 bool -1");
    EXPECT_EQ(switched, "Copy1Cut32767Cut-1");
    // The count is two after several calls, so the bars are kept and not fetched again for each.
    EXPECT_EQ(commandBars.References(), 2U);
}

TEST_F(Office, RemovesItsFolderFromTheChosenTemporaryFolderAtTheEnd) {
    EXPECT_EQ(Answer("setTmpFilepath", {Text(Path("new"))}), "0 bool -1");
    EXPECT_EQ(Answer("setTmpFilepath", {Text("")}), "0 empty");
    MakeFile(Path("new/other"), "");
    {
        // Its destructor, at the end of this block, removes the transfer folder with the file
        // still in it.
        const OfficeContext ending;
        MakeFile(TransferPathFor("left.csv"), "");
        EXPECT_TRUE(QFile::exists(Path("new/c2h0anM=")));
    }
    EXPECT_THAT(QDir(Path("new")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), testing::ElementsAre("other"));
}

}  // namespace
