/*
 * Checks that a saved workbook travels by the name of a shared-memory section, with fakes in place
 * of the application's objects. The fake workbook writes a section and answers with its name, the
 * fake collection reads the section whose name it is given, and both note this in one log. Tests
 * call the script members through ScriptObject and compare the log, in order, with the expected
 * steps. `status` and `opened` decide how the fakes answer, so a test sets them before the call
 * that they should affect.
 */
#include <gmock/gmock.h>

#include <optional>

#include "extended/classes.h"
#include "extended/transfer/shm_buffer.h"
#include "platform/model_cores.h"
#include "platform/workbooks.h"
#include "runtime/qt_text.h"
#include "tests/support/fake_host.h"
#include "tests/support/script_object.h"

namespace {

using testing::ElementsAre;

// Negative, so the sign has to survive the way into the section's name and back through toInt.
constexpr int32_t kKey = -4711;

// An application that saves the text "cells" into a section, and notes what it finds in those that it opens.
class WorkbookSections : public testing::Test {
protected:
    WorkbookSections() {
        book.Answers(IWorkbook::kIid).Answers(IWorkbookEx::kIid, bookEx);
        // The 51 answered here is the format that SaveAsShm receives later, hence "save as i4 51"
        // in the logs.
        book.Serve(IWorkbook::FileFormat, [](LCID, int32_t* format) { return *format = 51, S_OK; });
        book.Core().Answers(INDocumentCore::kIid, document);
        bookEx.Answers(INModelObject::kIid, book);
        // Only the last parameter, the out pointer for the name, matters here, so the rest stay a
        // pack. The name is written even when `status` is a failure.
        bookEx.Serve(IWorkbookEx::SaveAsShm, [this](const VARIANT& format, const auto&... rest) {
            log.push_back("save as " + Show(format));
            // A second save replaces the buffer of the first.
            saved.emplace().Write(kKey, "cells");
            *std::get<sizeof...(rest) - 1>(std::tie(rest...)) = Bstr(WideView(saved->name)).Detach();
            return status;
        });
        books.Answers(IWorkbooksEx::kIid).Serve(IWorkbooksEx::OpenFromShm, [this](BSTR name, auto... rest) {
            QByteArray bytes;
            // The name is the key in decimal. For text that is no number, toInt gives 0, and
            // `bytes` is expected to stay empty.
            NShmBuffer().Read(ToQString(name).toInt(), bytes);
            // A null name and an empty one leave different entries: "open no name" and "open :".
            log.push_back(name ? "open " + Narrow(name) + ':' + bytes.toStdString() : "open no name");
            *std::get<sizeof...(rest) - 1>(std::tie(rest...)) = opened ? opened->HandOut<IWorkbook>() : nullptr;
            return status;
        });
        document.Link(INDocumentCore::AutomationObject, book).Serve(INDocumentCore::SaveState, [] { return 3; });
        document.Serve(INDocumentCore::SetSaveState,
                       [this](int32_t state) { log.push_back("state " + Show(I4(state))); });
        document.Serve(INDocumentCore::SetName, [this](BSTR name) { log.push_back("name " + Narrow(name)); });
    }

    FakeHost host;
    FakeObject book;
    FakeObject bookEx;
    FakeObject books;
    FakeObject document;
    // What OpenFromShm hands out; null makes it succeed without an object.
    FakeObject* opened = &book;
    // Returned by SaveAsShm and OpenFromShm alike.
    HRESULT status = S_OK;
    std::optional<NShmBuffer> saved;
    std::vector<std::string> log;
    // The 7 is the add-in id that the host's SendDocument looks for in its context.
    const ScriptObject workbook = ScriptObject::Of<NjShtCustomWorkbook>(book, {7, 0});
    const ScriptObject workbooks = ScriptObject::Of<NjShtCustomWorkbooks>(books, {7, 0});
};

TEST_F(WorkbookSections, ABinaryStringKeepsTheSavedWorkbookUntilItIsOpenedAgain) {
    NJSVariant binary = workbook.Call("SaveAsBinaryString").result;
    // With the fixture's buffer gone, only the binary string can still hold the section, so
    // finding "cells" on opening proves that it does.
    saved.reset();
    const Outcome outcome = workbooks.Call("OpenFromBinaryString", {String(u"Copy"), binary});
    EXPECT_THAT(log, ElementsAre("save as i4 51", "open -4711:cells", "name Copy"));
    EXPECT_EQ(outcome.result.punkVal, book.As());
    EXPECT_EQ(outcome.type.registrar, &NjShtCustomWorkbook::GetProperties);

    // This gives up the last hold on the section, so its key must lead nowhere afterwards.
    binary.Clear();
    QByteArray bytes;
    EXPECT_FALSE(NShmBuffer().Read(kKey, bytes));
}

TEST_F(WorkbookSections, OnlyARecordNamesASection) {
    status = E_INVALIDARG;
    const NJSVariant text = Tagged(kKindOwnedText, reinterpret_cast<intptr_t>(u"no record at all"));
    // A number, two kinds of text and a binary string without a record. Even the text "-4711", a
    // well-formed key, must not pass as a name: the application is still asked, but with a null
    // name.
    for (const NJSVariant& value : {I4(kKey), String(u"-4711"), text, Tagged(kKindBinaryString)}) {
        EXPECT_EQ(workbooks.Call("OpenFromBinaryString", {String(u"n"), value}).status, E_INVALIDARG);
    }
    EXPECT_THAT(log, testing::AllOf(testing::SizeIs(4), testing::Each("open no name")));
}

TEST_F(WorkbookSections, OpeningWhatIsNoDocumentAnswersOne) {
    // An object that answers for no document core, then no object at all. The cast gives both list
    // elements one type.
    for (FakeObject* answer : {&books, static_cast<FakeObject*>(nullptr)}) {
        opened = answer;
        const Outcome outcome = workbooks.Call("OpenFromBinaryString", {String(u"n"), {}});
        EXPECT_EQ(outcome.status, S_FALSE);
        EXPECT_EQ(Show(outcome.result), "empty");
    }
}

TEST_F(WorkbookSections, SaveAsUrlRestoresTheStateAndHandsTheSectionToTheHost) {
    host.hostApp.Serve(
        IJSHostApp::SendDocument,
        [this](const QString& url, const QString& section, const QString& second, const QString& third,
               const JSContextEnv& context, NJSVariant& fourth, NJSVariant& fifth, INDocumentCore* core) {
            log.push_back((url + ' ' + section + ' ' + second + ' ' + third + ' ').toStdString() + Show(fourth) + ' ' +
                          Show(fifth));
            // The braces make a VARIANT_BOOL of 1 rather than VARIANT_TRUE's -1, and the result is
            // expected to show that very 1.
            return VARIANT_BOOL{context.addInId == 7 && core == document.As()};
        });
    const Outcome outcome = workbook.Call("SaveAsUrl", {String(u"url"), String(u"b"), I4(3), Tagged(VT_NULL)});
    // State 3, which the document reported, is set again between saving and sending. The number 3
    // reaches the host as text, VT_NULL stays null, and the argument left out arrives as empty.
    EXPECT_THAT(log, ElementsAre("save as i4 51", "state i4 3", "url -4711 b 3 null empty"));
    EXPECT_EQ(Show(outcome.result), "bool 1");
}

TEST_F(WorkbookSections, AFailedSaveAsUrlGivesFalseToo) {
    const std::vector arguments(3, String(u"text"));
    status = E_INVALIDARG;
    const Outcome unsaved = workbook.Call("SaveAsUrl", arguments);
    EXPECT_EQ(unsaved.status, E_INVALIDARG);
    EXPECT_EQ(Show(unsaved.result), "bool 0");
    // A failed save ends the call: no state is set and nothing is sent.
    EXPECT_THAT(log, ElementsAre("save as i4 51"));

    status = S_OK;
    // Now the save succeeds, but no host is there to take the section.
    host.service->Detach();
    const Outcome unsent = workbook.Call("SaveAsUrl", arguments);
    EXPECT_EQ(unsent.status, E_FAIL);
    EXPECT_EQ(Show(unsent.result), "bool 0");
}

TEST_F(WorkbookSections, OpenFromUrlOpensTheSectionThatTheHostFills) {
    host.hostApp.Serve(
        IJSHostApp::FetchDocument, [this](const QString& url, const JSContextEnv&, NJSVariant& second,
                                          NJSVariant& third, QString& name, int32_t number, NShmBuffer& buffer) {
            log.push_back(url.toStdString() + ' ' + Show(second) + ' ' + Show(third) + ' ' + std::to_string(number));
            name = "Fetched";
            buffer.Write(kKey, "remote");
        });
    // The text "12" arrives at the host as the number 12.
    EXPECT_EQ(workbooks.Call("OpenFromUrl", {String(u"url"), I4(1), {}, String(u"12")}).type.typeId, 8540);
    EXPECT_THAT(log, ElementsAre("url i4 1 empty 12", "open -4711:remote", "name Fetched"));

    log.clear();
    host.service->Detach();
    workbooks.Call("OpenFromUrl", {String(u"url")});
    // Without a host nobody fills the buffer or the name, yet the collection is still asked to
    // open, with an empty name and not a null one.
    EXPECT_THAT(log, ElementsAre("open :", "name "));
}

TEST_F(WorkbookSections, AShortArgumentListReachesNobody) {
    EXPECT_EQ(workbook.Call("SaveAsUrl", {I4(1), I4(2)}).status, DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(workbooks.Call("OpenFromUrl").status, DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(workbooks.Call("OpenFromBinaryString", {I4(1)}).status, DISP_E_BADPARAMCOUNT);
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(WorkbookSections, NoMethodOfTheCollectionRunsWhileTheApplicationQuits) {
    FakeObject state;
    host.hostApp.Link(IJSHostApp::CallerState, state);
    state.Serve(IJSCallerState::IsApplicationQuitting, [] { return 1; });
    // OpenFromUrl without arguments would be DISP_E_BADPARAMCOUNT; S_OK with an error text shows
    // that the check for quitting comes first.
    for (const char* member : {"Add", "OpenFromUrl"}) {
        const Outcome outcome = workbooks.Call(member);
        EXPECT_EQ(outcome.status, S_OK);
        ASSERT_EQ(outcome.error.vt, VT_LPSTR);
        EXPECT_STREQ(static_cast<const char*>(outcome.error.byref), "Application is quitting.");
    }
    // Properties stay readable while the application quits.
    books.Serve<12>([](int32_t* count) { return *count = 2, S_OK; });
    EXPECT_EQ(Show(workbooks.Get("Count").result), "i4 2");
}

}  // namespace
