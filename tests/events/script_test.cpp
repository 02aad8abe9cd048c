// Scripts that listen to the stand-in application, through the stand-in host.
#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <sstream>

#include "events/event_firing.h"
#include "standin/host/script_host.h"

namespace {

using testing::HasSubstr;

// Members are built in the order they stand, so both streams exist before the host that writes to
// them and outlive it. A test starts with one open workbook, Book1.
class Listening : public testing::Test {
protected:
    Listening() { host.Values().DefineGlobal("folder", host.Engine().MakeString(folder.path())); }

    // What the script logs.
    std::string Run(const QString& script) {
        EXPECT_TRUE(host.Run(script, "script.js")) << errors.str();
        // Taking the stream empties it, so a call returns only what was logged since the last one,
        // also by listeners that an earlier script set up.
        return std::exchange(output, {}).str();
    }
    // Catching the error inside the script lets the run itself succeed, as Run expects.
    std::string ErrorOf(const QString& script) {
        return Run("try { " + script + " } catch (error) { console.log(error.message) }");
    }

    QTemporaryDir folder;
    std::ostringstream output;
    std::ostringstream errors;
    standin::ScriptHost host{InitJsApiHostService, output, errors};
};

TEST_F(Listening, HearsTheApplicationWithItsObjects) {
    Run(R"js(
        for (const name of ["NewWorkbook", "WorkbookOpen", "WorkbookBeforeSave", "WorkbookAfterSave",
                            "WorkbookBeforeClose"]) {
            host.on(name, (book, ...rest) => console.log(name, book.Name, ...rest));
        }
        host.on("SheetChange", (sheet, range) => console.log(sheet.Name, range.Address(), range.Value2));)js");
    EXPECT_EQ(Run("Workbooks.Add()"), "NewWorkbook Book2\n");
    EXPECT_EQ(Run("Range('B2').Value2 = 5; Range('B2').ClearContents()"), "Sheet1 $B$2 5\nSheet1 $B$2 undefined\n");
    // The folder "absent" does not exist, so the save fails; the event after it still comes, with
    // false and the old name.
    EXPECT_EQ(Run("try { ActiveWorkbook.SaveAs(folder + '/absent/a.sht') } catch {}"),
              "WorkbookBeforeSave Book2 false\nWorkbookAfterSave Book2 false\n");
    EXPECT_EQ(Run("ActiveWorkbook.Close(true, folder + '/a.sht')"),
              "WorkbookBeforeClose Book2\nWorkbookBeforeSave Book2 false\nWorkbookAfterSave a.sht true\n");
    EXPECT_EQ(Run("Workbooks.Open(folder + '/a.sht')"), "WorkbookOpen a.sht\n");
}

TEST_F(Listening, OnlyFalseCancels) {
    Run(R"js(var answer = false;
             var path = folder + "/a.sht";
             host.on("WorkbookBeforeSave", () => answer);
             host.on("WorkbookBeforeSave", () => true);)js");
    EXPECT_EQ(Run("ActiveWorkbook.SaveAs(path); console.log(ActiveWorkbook.Name)"), "Book1\n");
    // Closing with true saves first, so the refused save also keeps the workbook open.
    EXPECT_EQ(Run("ActiveWorkbook.Close(true, path); console.log(Workbooks.Count)"), "1\n");
    // 0 is falsy but not false, so this save goes through and the workbook takes the name of the
    // file.
    EXPECT_EQ(Run("answer = 0; ActiveWorkbook.SaveAs(path); console.log(ActiveWorkbook.Name)"), "a.sht\n");

    Run("host.on('WorkbookBeforeClose', () => answer)");
    EXPECT_EQ(Run("answer = false; ActiveWorkbook.Close(); console.log(Workbooks.Count)"), "1\n");
    EXPECT_EQ(Run("answer = undefined; ActiveWorkbook.Close(); console.log(Workbooks.Count)"), "0\n");
}

TEST_F(Listening, AListenerMayKeepItsArgumentsRaiseEventsAndCloseTheWorkbook) {
    // Writing 1 to A1 makes the listener write 2 to A2, which calls it again to write 3 to A3; row
    // 3 ends the chain. Each range is kept before the next write, so kept runs from the top down.
    Run(R"js(var kept = [];
             host.on("SheetChange", (sheet, range) => {
                 kept.push(range);
                 if (range.Row < 3) range.Offset(1, 0).Value2 = range.Value2 + 1;
             });
             host.on("WorkbookBeforeSave", book => book.Close());
             Range("A1").Value2 = 1;)js");
    EXPECT_EQ(Run("console.log(kept.map(range => range.Value2), Range(kept[0], kept[2]).Address())"),
              "[1,2,3] $A$1:$A$3\n");
    // The listener has closed the workbook by the time the save goes on, so SaveAs fails.
    EXPECT_THAT(ErrorOf("ActiveWorkbook.SaveAs(folder + '/a.sht')"), HasSubstr("0x80010108"));
}

TEST_F(Listening, OnRefusesWhatCouldNeverBeCalled) {
    EXPECT_THAT(ErrorOf("host.on('sheetChange', () => {})"), HasSubstr("no event \"sheetChange\""));
    EXPECT_THAT(ErrorOf("host.on('SheetChange', {})"), HasSubstr("a function"));
    EXPECT_THAT(ErrorOf("host.on('SheetChange')"), HasSubstr("a function"));
}

TEST_F(Listening, AListenerThatThrowsIsReportedAndAllGoOnButTheRunFails) {
    // This calls the host itself, since Run expects success.
    EXPECT_FALSE(host.Run(R"js(host.on("NewWorkbook", () => { throw new Error("boom"); });
                               host.on("NewWorkbook", book => console.log(book.Name));
                               Workbooks.Add();
                               console.log(Workbooks.Count);)js",
                          "script.js"));
    EXPECT_EQ(output.str(), "Book2\n2\n");
    EXPECT_EQ(errors.str(), "script.js:1: Error: boom\n");
}

// The stand-in application does not raise this event.
TEST_F(Listening, TheApplicationGetsTheIntegerThatListenersWrite) {
    Run("var kept; host.on('DocumentRightsInfo', rights => { kept = rights; rights.Value += 70000; })");
    int32_t rights = 7;
    JSEventArguments arguments;
    NJSApiEventSinkBase::FireEventInt(u"DocumentRightsInfo", arguments, &rights);
    // 70007 does not fit in 16 bits, so the sum shows that the full int32_t is read and written
    // back.
    EXPECT_EQ(rights, 70007);
    // The script still holds the object after the event, but it no longer leads to the local
    // variable, so reading it throws.
    EXPECT_THAT(ErrorOf("kept.Value"), HasSubstr("CoreObject is null."));
}

}  // namespace
