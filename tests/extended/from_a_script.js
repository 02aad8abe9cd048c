// The extended objects, as a script reaches them through the loaded library. An error fails the test.
"use strict";

function expect(actual, expected) {
    const [is, should] = [actual, expected].map(value => JSON.stringify(value));
    if (is !== should) throw new Error(`${is} is not ${should}`);
}

expect(Application.NewEnum.XlReferenceStyle.xlA1, 1);
expect(Application.JSIDE.Version, "1.0");
expect(typeof Application.Office.saveAs, "function");
expect(Application.ShtApplication().Name, Application.Name);

Application.TaskPanesEx.SetLock(true);
expect([Application.TaskPanesEx.Locked, Application.TaskPanesEx.Count], [true, 0]);

// The binary string keeps the values that were saved, also once the workbook is gone.
const values = [["Apples", 120], [true, 0.5]];
Range("A1:B2").Value2 = values;
const saved = ActiveWorkbook.SaveAsBinaryString();
Range("A1").Value2 = "Pears";
ActiveWorkbook.Close();
const copy = Workbooks.OpenFromBinaryString("Copy", saved);
expect([copy.Name, copy.ActiveSheet.Range("A1:B2").Value2], ["Copy", values]);
