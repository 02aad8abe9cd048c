// A tour of the library. Run it with: scripts/run examples/tour.js
"use strict";

console.log(`Driving ${Application.Name} ${Application.Version}`);

// Properties read and write, and methods are called, as in any JavaScript.
const sheet = Application.ActiveSheet;
sheet.Range("A1").Value2 = "Harvest";
console.log(`${sheet.Name}!A1 is`, sheet.Range("A1").Value2);

// A block of cells is an array of rows.
const table = sheet.Range("A2:C4");
table.Value2 = [
    ["Apples", 120, true],
    ["Pears", 80.5, false],
    ["Quinces", 12, true],
];
console.log(table.Address(), "holds", table.Value2);

// Objects lead to further objects.
const title = table.Offset(-1, 0).Resize(1, 1);
title.Font.Bold = true;
title.Interior.Color = 0x99ffcc;
console.log(`${title.Address(false, false)} is bold:`, title.Font.Bold);

// The members of the global object need no "Application.".
const weights = Range("B2:B4");
console.log("Total", WorksheetFunction.Sum(weights), "and at most", WorksheetFunction.Max(weights));

// The enumerations are reached by name.
const {XlReferenceStyle} = Application.NewEnum;
console.log(`xlA1 is ${XlReferenceStyle.xlA1}:`, weights.Address(true, true, XlReferenceStyle.xlA1));

Worksheets.Add(undefined, ActiveSheet).Name = "Notes";
for (const each of Worksheets) console.log("There is a sheet", each.Name);

// A failure is an Error that names the member and carries the HRESULT.
try {
    Range("nowhere");
} catch (error) {
    console.log(error.message, "has the code", error.code);
}

// A workbook goes into a value that the script can keep, and comes out again as a copy.
const copy = Workbooks.OpenFromBinaryString("Copy", ActiveWorkbook.SaveAsBinaryString());
console.log(`${copy.Name} has`, copy.Worksheets.Item("Sheet1").Range("A2:B2").Value2);
copy.Close();

// Listeners hear the application's events, and cancel one by returning false.
host.on("SheetChange", (where, cells) => console.log(`Heard a change of ${where.Name}!${cells.Address()}`));
host.on("WorkbookBeforeClose", book => book.Saved);
sheet.Range("B4").Value2 = 15;
ActiveWorkbook.Close();
console.log(`${ActiveWorkbook.Name} has unsaved changes, so a listener kept it open`);

// Save, close and open again. The file lands in the current directory.
ActiveWorkbook.SaveAs("tour.sht");
ActiveWorkbook.Close();
const reopened = Workbooks.Open("tour.sht");
console.log(`${reopened.Name} still says`, reopened.Worksheets.Item("Sheet1").Range("A1").Value2);
