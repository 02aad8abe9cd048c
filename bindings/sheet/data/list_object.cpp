// A table on a worksheet with its columns, its rows and its link to a connection.
#include "runtime/table.h"

using namespace table;

// Describes a worksheet table and the objects reached from it: columns with their data formats,
// rows, and the table object that links back to a workbook connection. The list object is the
// starting point, and its ListColumns and ListRows collections look up or add single parts.
// Several tables return NjShtRange for the cells they cover, so cell access itself is left to that
// type. UpdateChanges differs from the other methods here in giving its optional parameter both an
// enum type and a default of 0. Entries run from 7 to 63 without a gap, as 14 of the 43 rows are
// ReadWrite and take two.
constexpr Row kListObject[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Delete", Entry{10}),
    Method(4, u"Publish", Entry{11}, In(u"Target"), In(u"LinkSource", Bool), Returns(Text)),
    Method(5, u"Refresh", Entry{12}),
    Method(6, u"Unlink", Entry{13}),
    Method(7, u"Unlist", Entry{14}),
    Method(8, u"UpdateChanges", Entry{15}, Optional(u"iConflictType", Enum<NjShtXlListConflict>, 0)),
    Method(9, u"Resize", Entry{16}, In(u"Range", Object<NjShtRange>)),
    ReadOnly(10, u"_Default", Entry{17}, Text),
    ReadOnly(11, u"Active", Entry{18}, Bool),
    ReadOnly(12, u"DataBodyRange", Entry{19}, Object<NjShtRange>),
    ReadOnly(13, u"DisplayRightToLeft", Entry{20}, Bool),
    ReadOnly(14, u"HeaderRowRange", Entry{21}, Object<NjShtRange>),
    ReadOnly(15, u"InsertRowRange", Entry{22}, Object<NjShtRange>),
    ReadOnly(16, u"ListColumns", Entry{23}, Object<NjShtListColumns>),
    ReadOnly(17, u"ListRows", Entry{24}, Object<NjShtListRows>),
    ReadWrite(18, u"Name", Entry{25, 26}, Text),
    ReadOnly(19, u"QueryTable", Entry{27}, Object<NjShtQueryTable>),
    ReadOnly(20, u"Range", Entry{28}, Object<NjShtRange>),
    ReadWrite(21, u"ShowAutoFilter", Entry{29, 30}, Bool),
    ReadWrite(22, u"ShowTotals", Entry{31, 32}, Bool),
    ReadOnly(23, u"SourceType", Entry{33}, Enum<NjShtXlListObjectSourceType>),
    ReadOnly(24, u"TotalsRowRange", Entry{34}, Object<NjShtRange>),
    ReadOnly(25, u"SharePointURL", Entry{35}, Text),
    ReadOnly(26, u"XmlMap", Entry{36}, Object<NjShtXmlMap>),
    ReadWrite(27, u"DisplayName", Entry{37, 38}, Text),
    ReadWrite(28, u"ShowHeaders", Entry{39, 40}, Bool),
    ReadOnly(29, u"AutoFilter", Entry{41}, Object<NjShtAutoFilter>),
    ReadWrite(30, u"TableStyle", Entry{42, 43}, Variant),
    ReadWrite(31, u"ShowTableStyleFirstColumn", Entry{44, 45}, Bool),
    ReadWrite(32, u"ShowTableStyleLastColumn", Entry{46, 47}, Bool),
    ReadWrite(33, u"ShowTableStyleRowStripes", Entry{48, 49}, Bool),
    ReadWrite(34, u"ShowTableStyleColumnStripes", Entry{50, 51}, Bool),
    ReadOnly(35, u"Sort", Entry{52}, Object<NjShtSort>),
    ReadWrite(36, u"Comment", Entry{53, 54}, Text),
    Method(37, u"ExportToVisio", Entry{55}),
    ReadWrite(38, u"AlternativeText", Entry{56, 57}, Text),
    ReadWrite(39, u"Summary", Entry{58, 59}, Text),
    ReadOnly(40, u"TableObject", Entry{60}, Object<NjShtTableObject>),
    ReadOnly(41, u"Slicers", Entry{61}, Object<NjShtSlicers>),
    ReadWrite(42, u"ShowAutoFilterDropDown", Entry{62, 63}, Bool),
};
// The ListObject row of kTableObject returns this type and the TableObject row here returns that
// one, so the two refer to each other. Both types must therefore be declared before either table.
DEFINE_BINDING(NjShtListObject, kListObject);

// Entry 12 is skipped between _Default and Item. Add takes an optional Position and returns the
// new column, so a caller can name it through the result without looking it up again.
constexpr Row kListColumns[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, Optional(u"Position"), Returns(Object<NjShtListColumn>)),
    Method(4, u"_Default", Entry{11}, In(u"Index"), Returns(Object<NjShtListColumn>)),
    Method(5, u"Item", Entry{13}, In(u"Index"), Returns(Object<NjShtListColumn>)),
    ReadOnly(6, u"Count", Entry{14}, Int32),
};
DEFINE_BINDING(NjShtListColumns, kListColumns);

// Name is ReadWrite while _Default is a ReadOnly Text, so a rename has to go through Name. Index
// is ReadOnly as well: the place of a column is chosen by Position when it is added, and no row
// here moves it later.
constexpr Row kListColumn[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Delete", Entry{10}),
    ReadOnly(4, u"_Default", Entry{11}, Text),
    ReadOnly(5, u"ListDataFormat", Entry{12}, Object<NjShtListDataFormat>),
    ReadOnly(6, u"Index", Entry{13}, Int32),
    ReadWrite(7, u"Name", Entry{14, 15}, Text),
    ReadOnly(8, u"Range", Entry{16}, Object<NjShtRange>),
    ReadWrite(9, u"TotalsCalculation", Entry{17, 18}, Enum<NjShtXlTotalsCalculation>),
    ReadOnly(10, u"XPath", Entry{19}, Object<NjShtXPath>),
    ReadOnly(11, u"SharePointFormula", Entry{20}, Text),
    ReadOnly(12, u"DataBodyRange", Entry{21}, Object<NjShtRange>),
    ReadOnly(13, u"Total", Entry{22}, Object<NjShtRange>),
};
DEFINE_BINDING(NjShtListColumn, kListColumn);

// The rows are all ReadOnly, so entries and positions stay in step and the entry is the position
// plus 7: Required at row 12 has 19. The quoted name ReadOnly at row 14 is a member of the bound
// type and has nothing to do with the ReadOnly helper that builds the row. MaxNumber and MinNumber
// are Variant, while MaxCharacters and DecimalPlaces are Int32.
constexpr Row kListDataFormat[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"_Default", Entry{10}, Enum<NjShtXlListDataType>),
    ReadOnly(4, u"Choices", Entry{11}, Variant),
    ReadOnly(5, u"DecimalPlaces", Entry{12}, Int32),
    ReadOnly(6, u"DefaultValue", Entry{13}, Variant),
    ReadOnly(7, u"IsPercent", Entry{14}, Bool),
    ReadOnly(8, u"lcid", Entry{15}, Int32),
    ReadOnly(9, u"MaxCharacters", Entry{16}, Int32),
    ReadOnly(10, u"MaxNumber", Entry{17}, Variant),
    ReadOnly(11, u"MinNumber", Entry{18}, Variant),
    ReadOnly(12, u"Required", Entry{19}, Bool),
    ReadOnly(13, u"Type", Entry{20}, Enum<NjShtXlListDataType>),
    ReadOnly(14, u"ReadOnly", Entry{21}, Bool),
    ReadOnly(15, u"AllowFillIn", Entry{22}, Bool),
};
DEFINE_BINDING(NjShtListDataFormat, kListDataFormat);

// _Add and Add are both kept, at entries 10 and 15, and differ in the optional AlwaysInsert that
// Add takes after Position. Entry 12 is skipped, as in the column collection, so the first six
// rows of the two tables share their entry numbers only from _Default to Count.
constexpr Row kListRows[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"_Add", Entry{10}, Optional(u"Position"), Returns(Object<NjShtListRow>)),
    Method(4, u"_Default", Entry{11}, In(u"Index"), Returns(Object<NjShtListRow>)),
    Method(5, u"Item", Entry{13}, In(u"Index"), Returns(Object<NjShtListRow>)),
    ReadOnly(6, u"Count", Entry{14}, Int32),
    Method(7, u"Add", Entry{15}, Optional(u"Position"), Optional(u"AlwaysInsert"), Returns(Object<NjShtListRow>)),
};
DEFINE_BINDING(NjShtListRows, kListRows);

// A row has no name, so Index and Range are what identify it. Code that stores an Index should
// expect it to go out of date once rows are added or deleted above it.
constexpr Row kListRow[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Delete", Entry{10}),
    ReadOnly(4, u"Index", Entry{11}, Int32),
    ReadOnly(5, u"InvalidData", Entry{12}, Bool),
    ReadOnly(6, u"Range", Entry{13}, Object<NjShtRange>),
};
DEFINE_BINDING(NjShtListRow, kListRow);

// Refresh returns a Bool here, whereas the Refresh row of kListObject declares no result, so the
// two calls are not interchangeable for a caller who checks the outcome. Destination and
// ResultRange are separate ReadOnly ranges with entries 17 and 18. The last two rows lead back to
// the list object and on to the workbook connection.
constexpr Row kTableObject[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"RowNumbers", Entry{10, 11}, Bool),
    ReadOnly(4, u"FetchedRowOverflow", Entry{12}, Bool),
    ReadWrite(5, u"RefreshStyle", Entry{13, 14}, Enum<NjShtXlCellInsertionMode>),
    ReadWrite(6, u"EnableRefresh", Entry{15, 16}, Bool),
    ReadOnly(7, u"Destination", Entry{17}, Object<NjShtRange>),
    ReadOnly(8, u"ResultRange", Entry{18}, Object<NjShtRange>),
    Method(9, u"Delete", Entry{19}),
    Method(10, u"Refresh", Entry{20}, Returns(Bool)),
    ReadWrite(11, u"EnableEditing", Entry{21, 22}, Bool),
    ReadWrite(12, u"PreserveColumnInfo", Entry{23, 24}, Bool),
    ReadWrite(13, u"PreserveFormatting", Entry{25, 26}, Bool),
    ReadWrite(14, u"AdjustColumnWidth", Entry{27, 28}, Bool),
    ReadOnly(15, u"ListObject", Entry{29}, Object<NjShtListObject>),
    ReadOnly(16, u"WorkbookConnection", Entry{30}, Object<NjShtWorkbookConnection>),
};
DEFINE_BINDING(NjShtTableObject, kTableObject);
