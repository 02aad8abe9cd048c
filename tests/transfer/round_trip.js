// Saves a workbook to a server and opens it again, by file and by memory. An error fails the test, which defines
// `server` and `folder`.
function expect(actual, expected) {
    if (JSON.stringify(actual) !== JSON.stringify(expected)) throw new Error(`${JSON.stringify(actual)} is unexpected`);
}

for (const isNoTmpFile of [false, true]) {
    const values = [["Äpfel", 120], ["by memory", isNoTmpFile]];
    const book = Workbooks.Add();
    Range("A1:B2").Value2 = values;
    const parameters = JSON.stringify({fileName: "stock.sht", isNoTmpFile, readOnly: true});

    expect(JSON.parse(Office.SaveDocumentToServer(`${server}/missing`, parameters)).result, false);
    expect(book.Saved, false);
    expect(JSON.parse(Office.SaveDocumentToServer(`${server}/save`, parameters)), {result: true});
    book.Close();

    expect(JSON.parse(Office.OpenDocumentFromServer(`${server}/stock.sht`, parameters)).result, true);
    expect([ActiveWorkbook.Name === "stock.sht", Range("A1:B2").Value2], [!isNoTmpFile, values]);
    try {
        Range("A1").Value2 = "Pears";
    } catch {
        // It was opened read-only.
    }
    expect(Range("A1").Value2, "Äpfel");
}

expect(JSON.parse(Office.DownloadFileFromServer(`${server}/stock.sht`, `${folder}/copy.sht`)).result, true);
expect(Application.Office.openDocument(`${folder}/copy.sht`, false), true);
expect(ActiveWorkbook.Name, "copy.sht");

expect(Office.enableCut(false), true);
expect(["Copy", "Cut"].map(command => Application.CommandBars.GetEnabledMso(command)), [true, false]);
