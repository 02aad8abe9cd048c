/*
 * Runs scripts against the host's own application model and compares their results, as text, with
 * what is expected. Expect takes pairs of script and result, Show evaluates one script, and
 * ExpectCode wants each script to throw a given code. The scripts of a test share their global
 * variables, so names such as `r`, `block` or `book` carry over from one entry to the next and the
 * entries depend on their order. Files go to the fixture's `folder`, and some tests also look past
 * the scripts, at shared-memory sections or at the host's state.
 */
#include "extended/transfer/shm_buffer.h"
#include "runtime/qt_text.h"
#include "tests/host/script_fixture.h"

namespace {

class ApplicationTest : public ScriptTest {
protected:
    // Every script must throw an error with that code.
    void ExpectCode(HRESULT code, std::initializer_list<const char*> scripts) {
        for (const char* script : scripts) {
            // The `| 0` folds the code into a signed 32-bit number, as HRESULT is: 2147942487
            // becomes -2147024809, which is E_INVALIDARG.
            EXPECT_EQ(Show(QString("try { %1; 'no error' } catch (e) { e.code | 0 }").arg(script)),
                      std::to_string(code))
                << script;
        }
    }
};

TEST_F(ApplicationTest, RangesKnowTheirPlace) {
    // Corners may come in any order and case: c5 and B2 span rows 2 to 5 and columns B to C, 8
    // cells. Item counts along the rows, so item 3 of a range two columns wide is B3, and with a
    // row and a column it may leave the range: row 0, column 3 is D1.
    Expect({
        {"var r = Range('c5:$B$2'); [r.Address(), r.Row, r.Column, r.Count]", R"(["$B$2:$C$5",2,2,8])"},
        {"[r.Address(false, false), r.Address(true, false)]", R"(["B2:C5","B$2:C$5"])"},
        {"[r.Offset(1, -1), r.Offset(), r.Resize(1), r.Resize(undefined, 26)].map(each => each.Address(0, 0))",
         R"(["A3:B6","B2:C5","B2:C2","B2:AA5"])"},
        {"[r.Item(3), r.Item(0, 3), Cells.Item(2, 'xfd'), Range(r, 'E1')].map(each => each.Address(0, 0))",
         R"(["B3","D1","XFD2","B1:E5"])"},
        {"[Range('B:A'), Range('3:3'), Cells].map(each => each.Address())", R"(["$A:$B","$3:$3","$1:$1048576"])"},
    });
    // The sheet ends at column XFD and row 1048576. Offset(-2) would move row 2 to row 0, and 2 +
    // (2 ** 31 - 1) does not fit into 32 bits.
    ExpectCode(E_INVALIDARG, {"Range('')", "Range('A')", "Range('A0')", "Range('XFE1')", "Range('A1048577')",
                              "Range('A1:')", "Range('A1:B')", "Range('A1:B2:C3')", "Range('A1\\n')", "Range(1)",
                              "r.Offset(-2)", "r.Offset(2 ** 31 - 1)", "r.Resize(0)", "r.Item(0)"});
    // 16384 columns times 1048576 rows make 2 ** 34 cells, too many for a 32-bit count.
    ExpectCode(DISP_E_OVERFLOW, {"Cells.Count"});
    ExpectCode(E_NOTIMPL, {"r.Formula", "r.Formula = '=1'", "r.Sort()", "r.Address(1, 1, -4150)", "r.Font.Italic"});
}

TEST_F(ApplicationTest, BlocksReadAndWriteAsArrays) {
    // One value fills the block and a flat array fills every row. Of a larger array the surplus is
    // dropped, here the row [5, 6], and places that the array does not reach become empty. An
    // empty cell is null inside an array but undefined when read alone.
    Expect({
        {"var block = Range('B2:D3'); block.Value2 = 7; block.Value2", "[[7,7,7],[7,7,7]]"},
        {"block.Value2 = [1, 'b', true]; block.Value()", R"([[1,"b",true],[1,"b",true]])"},
        {"block.Value(undefined, [[1, 2], [3, 4], [5, 6]]); block.Value2", "[[1,2,null],[3,4,null]]"},
        {"block.Item(1, 3, 'x'); Range('C2:C3').ClearContents(); block.Value2", R"([[1,null,"x"],[3,null,null]])"},
        {"[Range('B3').Value2, typeof Range('C3').Value2]", R"([3,"undefined"])"},
    });
    ExpectCode(DISP_E_TYPEMISMATCH, {"block.Value2 = [9, block]", "block.Value2 = {}", "block.Value2 = [[[9]]]"});
    // Whole-sheet arrays of 2 ** 34 values are refused in both directions.
    ExpectCode(E_OUTOFMEMORY, {"Cells.Value2", "Cells.Value2 = 1"});
    // B2 still holds 1 although it is the first cell of the refused block writes, so a refused
    // write leaves no part behind. Clearing the whole sheet does work.
    Expect({{"Range('B2').Value2", "1"}, {"Cells.ClearContents(); Range('B2').Value2", "undefined"}});
}

TEST_F(ApplicationTest, FormatsReadAsNullWhereCellsDiffer) {
    Show("var formats = range => [range.Font.Bold, range.Font.Name, range.Font.Size, range.Interior.Color]");
    // C1 keeps the defaults. It shares only the size 11 with A1 and B1, so the other three values
    // read as null over A1:C1.
    Expect({
        {"formats(Cells)", R"([false,"Sans",11,16777215])"},
        {"var r = Range('A1:B1'); Object.assign(r.Font, {Bold: 1, Name: 'Serif', Size: 11}); r.Interior.Color = 255;"
         "formats(r)",
         R"([true,"Serif",11,255])"},
        {"formats(Range('A1:C1'))", "[null,null,11,null]"},
    });
    ExpectCode(DISP_E_TYPEMISMATCH, {"r.Font.Size = 'large'"});
}

TEST_F(ApplicationTest, SheetsAreAddedFoundAndActivated) {
    Show("var names = () => Array.from(Sheets, sheet => sheet.Name)");
    // Without a place, a sheet goes before the active one; Sheet3 and Sheet4 go after the second
    // sheet, and the last one added becomes active. Range without a sheet means the active sheet,
    // which is why A1 reads as undefined after the 5 went into Sheet1.
    Expect({
        {"[Workbooks.Count, names(), ActiveWorkbook.Saved]", R"([1,["Sheet1"],true])"},
        {"Sheets.Add(); Worksheets.Add(undefined, Sheets.Item(2), 2); [names(), ActiveSheet.Name]",
         R"([["Sheet2","Sheet1","Sheet3","Sheet4"],"Sheet4"])"},
        {"var first = Sheets.Item('SHEET1'); first.Range('A1').Value2 = 5; Range('A1').Value2", "undefined"},
        {"Workbooks.Add(); [ActiveWorkbook.Name, names()]", R"(["Book2",["Sheet1"]])"},
        {"first.Activate(); [ActiveWorkbook.Name, Range('A1').Value2, ActiveWorkbook.Saved]", R"(["Book1",5,false])"},
    });
    // Text is looked up as a name and never as an index, so '1' finds nothing.
    ExpectCode(DISP_E_BADINDEX, {"Sheets.Item(0)", "Sheets.Item(5)", "Sheets.Item('1')", "Workbooks.Item('Book3')"});
    // Names clash regardless of case. An anchor sheet from another workbook and cells from another
    // sheet are refused as well.
    ExpectCode(E_INVALIDARG, {"first.Name = 'sheet2'", "first.Name = ''", "Sheets.Add(Workbooks.Item(2).ActiveSheet)",
                              "first.Range(Sheets.Item(1).Cells)"});
}

TEST_F(ApplicationTest, ProtectionRefusesChanges) {
    // The sheet covers its cells, the workbook its list of sheets, so both are protected before
    // the attempts.
    Show("ActiveSheet.Protect(); ActiveWorkbook.Protect()");
    ExpectCode(standin::kProtected, {"Range('A1').Value2 = 1", "Cells.ClearContents()", "Range('A1').Font.Bold = true",
                                     "Sheets.Add()", "ActiveSheet.Name = 'x'"});
}

TEST_F(ApplicationTest, WorkbooksAreSavedAndOpened) {
    // The row has a fraction, text with a null character and a lone surrogate, a boolean, both
    // empty values and a date, and all must survive the file. Close(true) saves the change made
    // after SaveAs, while Close() drops 'lost'. The comparison goes through valueOf so that dates
    // compare by time; null and undefined count as equal there.
    Expect({
        {R"(var row = [1.5, "a\0\ud800", true, null, undefined, new Date(2024, 1, 29)];
            Sheets.Add().Name = "Zweite 表"; Range("B2:G2").Value2 = row;
            var book = ActiveWorkbook; book.SaveAs(folder + "/a.book", 51); [book.Name, book.Saved])",
         R"(["a.book",true])"},
        {"Range('A1').Value2 = 'kept'; book.Close(true); book = Workbooks.Open(folder + '/a.book');"
         "[Sheets.Count, ActiveSheet.Name, Range('A1').Value2, book.Saved]",
         R"([2,"Zweite 表","kept",true])"},
        {"Range('B2:G2').Value2[0].every((value, i) => value?.valueOf() === row[i]?.valueOf())", "true"},
        {"book._SaveAs(folder + '/b'); Range('A1').Value2 = 'lost'; book.Close(); Workbooks.Open(folder + '/b');"
         "Range('A1').Value2",
         "kept"},
    });
    // A missing folder when saving gives another code than a missing file when opening.
    ExpectCode(E_FAIL, {"ActiveWorkbook.SaveAs(folder + '/absent/c')"});
    ExpectCode(E_INVALIDARG, {"Workbooks.Add().SaveAs()", "ActiveWorkbook.SaveAs(folder + '/b\\0c')"});
    ExpectCode(StatusCode(0x80070002), {"Workbooks.Open(folder + '/absent')"});
}

TEST_F(ApplicationTest, AWorkbookOpensFromItsSection) {
    Expect({
        {"Range('A1').Value2 = 'kept'; var section = ActiveWorkbook.GetWorkbookEx().SaveAsShm();"
         "var book = Workbooks.GetWorkbooksEx().OpenFromShm(section);"
         "[Workbooks.Count, book.Name === Workbooks.Item(2).Name, book.Sheets.Item(1).Range('A1').Value2]",
         R"([2,true,"kept"])"},
        {"book.Close(); Workbooks.Count", "1"},
    });
}

// The engine does not see the section that a binary string keeps, so without the host's count it collects them late.
TEST_F(ApplicationTest, DroppedBinaryStringsLetGoOfTheirSectionsInTime) {
    // Saves once more and returns the name of the new section. The text is copied out before
    // `saved` goes out of scope.
    const auto saveAndName = [this] {
        const NJSVariant saved =
            host.Values().FromScript(host.Engine().Evaluate("ActiveWorkbook.SaveAsBinaryString()"));
        return QString::fromStdU16String(std::u16string(static_cast<const ShmSectionRef*>(saved.byref)->name.View()));
    };
    // 500000 characters of two bytes each give every section its size.
    Show("Range('A1').Value2 = 'x'.repeat(500000)");
    const int first = saveAndName().toInt();
    Show("for (let i = 0; i < 200; ++i) ActiveWorkbook.SaveAsBinaryString()");
    const int last = saveAndName().toInt();
    // Names count upwards: 200 saves in the loop and one after it. The search below relies on
    // this, so the test stops here if it does not hold.
    ASSERT_EQ(last - first, 201);

    int kept = 0;
    for (int key = first + 1; key < last; ++key) {
        // A mapping can be opened by name only while something still holds it, so each success is
        // a section not yet let go of.
        kept +=
            UniqueHandle(OpenFileMappingW(FILE_MAP_ALL_ACCESS, false, WideView(QString::number(key)).data())) ? 1 : 0;
    }
    // Each holds about a megabyte.
    EXPECT_LT(kept, 100);
}

TEST_F(ApplicationTest, ADamagedFileIsRefused) {
    Show("Range('A1:B1').Value2 = ['text', 2]; ActiveWorkbook.SaveAs(folder + '/whole')");
    QFile file(folder.filePath("whole"));
    // Cuts off one byte at a time down to the empty file, so each possible truncation is tried.
    for (qint64 size = file.size() - 1; size >= 0; --size) {
        ASSERT_TRUE(file.resize(size));
        ExpectCode(StatusCode(0x8007000B), {"Workbooks.Open(folder + '/whole')"});
    }
    // None of the refused files may leave a half-opened workbook in the collection.
    Expect({{"Workbooks.Count", "1"}});
}

TEST_F(ApplicationTest, ObjectsOfAClosedWorkbookRefuse) {
    Expect(
        {{"var book = ActiveWorkbook, sheets = Sheets, sheet = ActiveSheet, range = Cells, font = range.Font;"
          "book.Close(); [Workbooks.Count, ActiveWorkbook, ActiveSheet]",
          "[0,null,null]"}});
    ExpectCode(standin::kDisconnected,
               {"book.Name", "book.Close()", "book.Sheets", "sheets.Count", "sheets.Add()", "[...sheets]", "sheet.Name",
                "sheet.Range('A1')", "sheet.Activate()", "range.Row", "range.Value2 = 1", "range.Offset()", "font.Bold",
                "WorksheetFunction.Sum(range)"});
    // With no workbook open, the globals have no active sheet to turn to; that is a plain failure,
    // not a lost connection.
    ExpectCode(E_FAIL, {"Range('A1')", "Sheets"});
}

TEST_F(ApplicationTest, FunctionsComputeOverNumbersAndRanges) {
    // Text and booleans in cells do not count: 1 - 4 + 6.5 is 3.5. Text given directly does, so
    // the second sum is 1 + 2 + 3 + (1 - 4) = 3, with 'x' inside the array passed over. Empty
    // cells do not enter the average: (1 - 4 + 9) / 3 is 2.
    Expect({
        {"Range('A1:C2').Value2 = [[1, '10', true], [-4, 6.5]]; var f = WorksheetFunction; f.Sum(Cells)", "3.5"},
        {"[f.Sum(1, '2', [3, 'x'], Range('A1:A2')), f.Average(Range('A1:A9'), 9), f.Max(Range('A2'), -7)]", "[3,2,-4]"},
        {"f.Sum(...Array(30).fill(1))", "30"},
    });
    ExpectCode(DISP_E_TYPEMISMATCH, {"f.Sum('many')"});
    // An empty cell gives no number to divide by.
    ExpectCode(E_INVALIDARG, {"f.Average(Range('Z9'))"});
}

TEST_F(ApplicationTest, WorkbooksRefuseTheirMethodsOnceTheApplicationQuits) {
    Show(
        "var workbooks = Workbooks; Application.Quit();"
        "var refusal = act => { try { act(); return 'done' } catch (e) { return [e.code, e.message] } }");
    // The refusal has the code 0 and only a message. Opening an absent file would otherwise fail
    // with its own code, so the check for quitting comes before any work.
    Expect({
        {"refusal(() => workbooks.Add())", R"([0,"Workbooks.Add: Application is quitting."])"},
        {"refusal(() => workbooks.Open(folder + '/absent'))", R"([0,"Workbooks.Open: Application is quitting."])"},
        {"refusal(() => workbooks.GetWorkbooksEx())", R"([0,"Workbooks.GetWorkbooksEx: Application is quitting."])"},
        {"workbooks.Count", "1"},
    });
}

TEST_F(ApplicationTest, TheServiceQuitsIt) {
    EXPECT_FALSE(host.TheApplication().HasQuit());
    EXPECT_EQ(host.Service().QuitApplication(), S_OK);
    EXPECT_TRUE(host.TheApplication().HasQuit());
}

}  // namespace
