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

const panes = Application.TaskPanesEx;
const heard = [];
const hear = (...values) => heard.push(values);
panes.AddChangeEventListener(hear);
panes.AddLockChangeEventListener(hear);
expect(panes.Activate({id: "styles"}), {code: true, errormsg: "", result: true});
panes.SetLock(true);
expect([panes.Locked, panes.Count, panes.Activate({id: "selection"}).result], [true, 2, false]);
const pane = panes.Item(1);
expect([pane.Name, pane.Visible, pane.IconUrls], ["Styles", true, ["icons/styles.svg"]]);
panes.RemoveLockChangeEventListener(hear);
panes.SetLock(false);
panes.addEventListener("ping", hear);
panes.dispatchEvent("ping", true, 1, "a");
expect(heard, [[], ['{"locked":true}'], [1, "a"]]);
expect(panes.getAllEventInfo(), ["event.taskpanesEx.change", "ping"]);

const components = Application.JSIDE.JSProjects.Item(1).JSComponents;
const code = components.Add(1).CodeModule;
code.AddFromString("function f() {\n}");
code.InsertLines(2, "    return 1;");
code.ReplaceLine(2, "    return two;");
expect([code.CountOfLines, code.Lines(2, 2)], [3, "    return two;\n}"]);
expect([code.Find("TWO", 1, 0, 3, -1), code.Find("tw", 1, 0, 3, -1, true)], [true, false]);
code.Parent.Activate();
expect([components.JSIDE.SelectedJSComponent.Name, components.Parent.Saved], ["Module1", false]);
expect([components.Remove(components.Item("Module1")), components.Count], [true, 0]);

// The binary string keeps the values that were saved, also once the workbook is gone.
const values = [["Apples", 120], [true, 0.5]];
Range("A1:B2").Value2 = values;
const saved = ActiveWorkbook.SaveAsBinaryString();
Range("A1").Value2 = "Pears";
ActiveWorkbook.Close();
const copy = Workbooks.OpenFromBinaryString("Copy", saved);
expect([copy.Name, copy.ActiveSheet.Range("A1:B2").Value2], ["Copy", values]);
