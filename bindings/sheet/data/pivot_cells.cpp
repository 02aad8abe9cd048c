// A pivot table as it is laid out: axes, lines and cells, and the server actions of a cell.
#include "runtime/table.h"

using namespace table;

// Describes the objects of a laid-out pivot table as constant tables, one row for each member, and
// ties each table to its type with DEFINE_BINDING. A row gives its place in the table counted from
// 0, the member's name, its entry number and the type it yields. Navigation runs through those
// types: an axis yields its lines, a line its cells, and a cell leads on to its items, its range,
// its actions and back to its row and column lines. Each table opens with the same three rows on
// entries 7 to 9, so a type's own members start at row 3 and entry 10.
constexpr Row kPivotAxis[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"PivotLines", Entry{10}, Object<NjShtPivotLines>),
};
DEFINE_BINDING(NjShtPivotAxis, kPivotAxis);

// Row and entry numbers drift apart in this table. _Default is row 3 on entry 10, but Item is row
// 4 on entry 12, because the table has no row for entry 11. Count follows on 13. Closing the gap
// would point Item and Count at other entries, so an entry can't be worked out from the row number
// alone.
constexpr Row kPivotLines[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"_Default", Entry{10}, In(u"Index"), Returns(Object<NjShtPivotLine>)),
    Method(4, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjShtPivotLine>)),
    ReadOnly(5, u"Count", Entry{13}, Int32),
};
DEFINE_BINDING(NjShtPivotLines, kPivotLines);

// PivotLineCells and PivotLineCellsFull yield the same collection type from different entries, 12
// and 13. The declared type therefore doesn't tell a caller which of the two was read.
constexpr Row kPivotLine[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"LineType", Entry{10}, Enum<NjShtXlPivotLineType>),
    ReadOnly(4, u"Position", Entry{11}, Int32),
    ReadOnly(5, u"PivotLineCells", Entry{12}, Object<NjShtPivotLineCells>),
    ReadOnly(6, u"PivotLineCellsFull", Entry{13}, Object<NjShtPivotLineCells>),
};
DEFINE_BINDING(NjShtPivotLine, kPivotLine);

// Entry 11 is left out here as well, which puts Item on 12, Count on 13 and Full on 14. _Default
// and Item take the same Index and yield the same type, but each has its own entry.
constexpr Row kPivotLineCells[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"_Default", Entry{10}, In(u"Index"), Returns(Object<NjShtPivotCell>)),
    Method(4, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjShtPivotCell>)),
    ReadOnly(5, u"Count", Entry{13}, Int32),
    ReadOnly(6, u"Full", Entry{14}, Bool),
};
DEFINE_BINDING(NjShtPivotLineCells, kPivotLineCells);

// With no writable member and no gap, each entry is the row number plus 7: PivotCellType is row 3
// on entry 10, and ServerActions is row 20 on entry 27. AllocateChange and DiscardChange declare
// neither arguments nor a result, so a caller has to read CellChanged to learn the cell's state.
constexpr Row kPivotCell[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"PivotCellType", Entry{10}, Enum<NjShtXlPivotCellType>),
    ReadOnly(4, u"PivotTable", Entry{11}, Object<NjShtPivotTable>),
    ReadOnly(5, u"DataField", Entry{12}, Object<NjShtPivotField>),
    ReadOnly(6, u"PivotField", Entry{13}, Object<NjShtPivotField>),
    ReadOnly(7, u"PivotItem", Entry{14}, Object<NjShtPivotItem>),
    ReadOnly(8, u"RowItems", Entry{15}, Object<NjShtPivotItemList>),
    ReadOnly(9, u"ColumnItems", Entry{16}, Object<NjShtPivotItemList>),
    ReadOnly(10, u"Range", Entry{17}, Object<NjShtRange>),
    ReadOnly(11, u"Dummy18", Entry{18}, Text),
    ReadOnly(12, u"CustomSubtotalFunction", Entry{19}, Enum<NjShtXlConsolidationFunction>),
    ReadOnly(13, u"PivotRowLine", Entry{20}, Object<NjShtPivotLine>),
    ReadOnly(14, u"PivotColumnLine", Entry{21}, Object<NjShtPivotLine>),
    Method(15, u"AllocateChange", Entry{22}),
    Method(16, u"DiscardChange", Entry{23}),
    ReadOnly(17, u"DataSourceValue", Entry{24}, Variant),
    ReadOnly(18, u"CellChanged", Entry{25}, Enum<NjShtXlCellChangedState>),
    ReadOnly(19, u"MDX", Entry{26}, Text),
    ReadOnly(20, u"ServerActions", Entry{27}, Object<NjShtActions>),
};
DEFINE_BINDING(NjShtPivotCell, kPivotCell);

constexpr Row kPivotValueCell[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"PivotCell", Entry{10}, Object<NjShtPivotCell>),
    ReadOnly(4, u"Value", Entry{11}, Variant),
    Method(5, u"ShowDetail", Entry{12}),
    ReadOnly(6, u"ServerActions", Entry{13}, Object<NjShtActions>),
};
DEFINE_BINDING(NjShtPivotValueCell, kPivotValueCell);

// Item and _Default differ in more than their entry: the first names its argument Index and the
// second names it Field. Don't treat the two as copies of one signature, as they are in the line
// and cell collections.
constexpr Row kPivotItemList[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtPivotItem>)),
    Method(5, u"_Default", Entry{12}, In(u"Field"), Returns(Object<NjShtPivotItem>)),
};
DEFINE_BINDING(NjShtPivotItemList, kPivotItemList);

// Shared by the ServerActions members of both cell types, so a change here affects both. Entry 11
// has no row, as in the other collections here that place _Default before Item.
constexpr Row kActions[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"_Default", Entry{10}, In(u"Index"), Returns(Object<NjShtAction>)),
    Method(4, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjShtAction>)),
    ReadOnly(5, u"Count", Entry{13}, Int32),
};
DEFINE_BINDING(NjShtActions, kActions);

constexpr Row kAction[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    ReadOnly(4, u"Caption", Entry{11}, Text),
    ReadOnly(5, u"Type", Entry{12}, Enum<NjShtXlActionType>),
    ReadOnly(6, u"Coordinate", Entry{13}, Text),
    ReadOnly(7, u"Content", Entry{14}, Text),
    Method(8, u"Execute", Entry{15}),
};
DEFINE_BINDING(NjShtAction, kAction);
