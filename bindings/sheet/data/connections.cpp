// A workbook's data connection, the ranges that it fills and each kind of source.
#include "runtime/table.h"

using namespace table;

// Describes workbook connections and their sources as constant tables of rows, and ties each table
// to its type with DEFINE_BINDING. A row holds its position, the member's name, one or two entry
// numbers and the types of its values. From a connection, Object rows lead to the ranges, to the
// model tables and to a separate type for each kind of source. Positions count up from 0, while
// entries start at 7 and a ReadWrite row takes two. The two sequences therefore drift apart, and
// an edit has to keep both right.
constexpr Row kWorkbookConnection[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Name", Entry{10, 11}, Text),
    ReadWrite(4, u"Description", Entry{12, 13}, Text),
    ReadWrite(5, u"_Default", Entry{14, 15}, Text),
    ReadOnly(6, u"Type", Entry{16}, Enum<NjShtXlConnectionType>),
    ReadOnly(7, u"OLEDBConnection", Entry{17}, Object<NjShtOLEDBConnection>),
    ReadOnly(8, u"ODBCConnection", Entry{18}, Object<NjShtODBCConnection>),
    ReadOnly(9, u"Ranges", Entry{19}, Object<NjShtRanges>),
    Method(10, u"Delete", Entry{20}),
    Method(11, u"Refresh", Entry{21}),
    ReadOnly(12, u"ModelConnection", Entry{22}, Object<NjShtModelConnection>),
    ReadOnly(13, u"WorksheetDataConnection", Entry{23}, Object<NjShtWorksheetDataConnection>),
    ReadWrite(14, u"RefreshWithRefreshAll", Entry{24, 25}, Bool),
    ReadOnly(15, u"TextConnection", Entry{26}, Object<NjShtTextConnection>),
    ReadOnly(16, u"DataFeedConnection", Entry{27}, Object<NjShtDataFeedConnection>),
    ReadOnly(17, u"InModel", Entry{28}, Bool),
    ReadOnly(18, u"ModelTables", Entry{29}, Object<NjShtModelTables>),
};
// The macro takes the table by name, so the table has to stand above it. Rows in the tables for
// table objects and model tables return this same type through Object<NjShtWorkbookConnection>, so
// renaming it means changing those rows as well.
DEFINE_BINDING(NjShtWorkbookConnection, kWorkbookConnection);

// Entry 11 is skipped: _Default has 10 and Item has 12. Working the numbers out by counting on
// from the row before would give Item 11 and Count 12, which is why they are written out. Both
// lookups take Index with no stated type, so the table itself does not restrict it to a number.
constexpr Row kRanges[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"_Default", Entry{10}, In(u"Index"), Returns(Object<NjShtRange>)),
    Method(4, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjShtRange>)),
    ReadOnly(5, u"Count", Entry{13}, Int32),
};
// The Ranges row of kWorkbookConnection names NjShtRanges before this line is reached, so the type
// has to be declared ahead of its binding and not by it.
DEFINE_BINDING(NjShtRanges, kRanges);

// Entries run from 7 to 68 without a gap. There are 38 rows, 24 of them ReadWrite with a second
// number, which gives 62 entries. For example, MaintainConnection at row 11 holds 24 and 25, so
// MakeConnection at row 12 has 26. Turning a ReadOnly row into a ReadWrite one needs a second
// entry, and here the next number already belongs to the following row.
constexpr Row kOLEDBConnection[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"ADOConnection", Entry{10}, AnyObject),
    ReadWrite(4, u"BackgroundQuery", Entry{11, 12}, Bool),
    Method(5, u"CancelRefresh", Entry{13}),
    ReadWrite(6, u"CommandText", Entry{14, 15}, Variant),
    ReadWrite(7, u"CommandType", Entry{16, 17}, Enum<NjShtXlCmdType>),
    ReadWrite(8, u"Connection", Entry{18, 19}, Variant),
    ReadWrite(9, u"EnableRefresh", Entry{20, 21}, Bool),
    ReadWrite(10, u"LocalConnection", Entry{22, 23}, Variant),
    ReadWrite(11, u"MaintainConnection", Entry{24, 25}, Bool),
    Method(12, u"MakeConnection", Entry{26}),
    Method(13, u"Refresh", Entry{27}),
    ReadOnly(14, u"RefreshDate", Entry{28}, Date),
    ReadOnly(15, u"Refreshing", Entry{29}, Bool),
    ReadWrite(16, u"RefreshOnFileOpen", Entry{30, 31}, Bool),
    ReadWrite(17, u"RefreshPeriod", Entry{32, 33}, Int32),
    ReadWrite(18, u"RobustConnect", Entry{34, 35}, Enum<NjShtXlRobustConnect>),
    Method(19, u"SaveAsODC", Entry{36}, In(u"ODCFileName", Text), Optional(u"Description"), Optional(u"Keywords")),
    ReadWrite(20, u"SavePassword", Entry{37, 38}, Bool),
    ReadWrite(21, u"SourceConnectionFile", Entry{39, 40}, Text),
    ReadWrite(22, u"SourceDataFile", Entry{41, 42}, Text),
    ReadOnly(23, u"OLAP", Entry{43}, Bool),
    ReadWrite(24, u"UseLocalConnection", Entry{44, 45}, Bool),
    ReadWrite(25, u"MaxDrillthroughRecords", Entry{46, 47}, Int32),
    ReadOnly(26, u"IsConnected", Entry{48}, Bool),
    ReadWrite(27, u"ServerCredentialsMethod", Entry{49, 50}, Enum<NjShtXlCredentialsMethod>),
    ReadWrite(28, u"ServerSSOApplicationID", Entry{51, 52}, Text),
    ReadWrite(29, u"AlwaysUseConnectionFile", Entry{53, 54}, Bool),
    ReadWrite(30, u"ServerFillColor", Entry{55, 56}, Bool),
    ReadWrite(31, u"ServerFontStyle", Entry{57, 58}, Bool),
    ReadWrite(32, u"ServerNumberFormat", Entry{59, 60}, Bool),
    ReadWrite(33, u"ServerTextColor", Entry{61, 62}, Bool),
    ReadWrite(34, u"RetrieveInOfficeUILang", Entry{63, 64}, Bool),
    Method(35, u"Reconnect", Entry{65}),
    ReadOnly(36, u"CalculatedMembers", Entry{66}, Object<NjShtCalculatedMembers>),
    ReadWrite(37, u"LocaleID", Entry{67, 68}, Int32),
};
// The CalculatedMembers row returns a type whose own table is in pivot_calculations.cpp.
// kModelConnection returns the same type, so a change to that table shows up under both kinds of
// connection.
DEFINE_BINDING(NjShtOLEDBConnection, kOLEDBConnection);

// Many names match the OLE DB table, but their numbers do not: Refresh is row 13 with entry 27
// there and row 9 with entry 21 here. Copying a row between the two tables therefore means
// renumbering it. SourceData is listed here and not there, while ADOConnection, MakeConnection and
// Reconnect are listed there and not here.
constexpr Row kODBCConnection[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"BackgroundQuery", Entry{10, 11}, Bool),
    Method(4, u"CancelRefresh", Entry{12}),
    ReadWrite(5, u"CommandText", Entry{13, 14}, Variant),
    ReadWrite(6, u"CommandType", Entry{15, 16}, Enum<NjShtXlCmdType>),
    ReadWrite(7, u"Connection", Entry{17, 18}, Variant),
    ReadWrite(8, u"EnableRefresh", Entry{19, 20}, Bool),
    Method(9, u"Refresh", Entry{21}),
    ReadOnly(10, u"RefreshDate", Entry{22}, Date),
    ReadOnly(11, u"Refreshing", Entry{23}, Bool),
    ReadWrite(12, u"RefreshOnFileOpen", Entry{24, 25}, Bool),
    ReadWrite(13, u"RefreshPeriod", Entry{26, 27}, Int32),
    ReadWrite(14, u"RobustConnect", Entry{28, 29}, Enum<NjShtXlRobustConnect>),
    Method(15, u"SaveAsODC", Entry{30}, In(u"ODCFileName", Text), Optional(u"Description"), Optional(u"Keywords")),
    ReadWrite(16, u"SavePassword", Entry{31, 32}, Bool),
    ReadWrite(17, u"SourceConnectionFile", Entry{33, 34}, Text),
    ReadWrite(18, u"SourceData", Entry{35, 36}, Variant),
    ReadWrite(19, u"SourceDataFile", Entry{37, 38}, Text),
    ReadWrite(20, u"ServerCredentialsMethod", Entry{39, 40}, Enum<NjShtXlCredentialsMethod>),
    ReadWrite(21, u"ServerSSOApplicationID", Entry{41, 42}, Text),
    ReadWrite(22, u"AlwaysUseConnectionFile", Entry{43, 44}, Bool),
};
DEFINE_BINDING(NjShtODBCConnection, kODBCConnection);

// CommandText and CommandType can be written, but there is no Connection or Refresh row. A caller
// who wants to refresh goes through the Refresh row of the owning NjShtWorkbookConnection.
// ADOConnection is typed AnyObject, so the table promises no particular interface for the result.
constexpr Row kModelConnection[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"CommandText", Entry{10, 11}, Variant),
    ReadWrite(4, u"CommandType", Entry{12, 13}, Enum<NjShtXlCmdType>),
    ReadOnly(5, u"ADOConnection", Entry{14}, AnyObject),
    ReadOnly(6, u"CalculatedMembers", Entry{15}, Object<NjShtCalculatedMembers>),
};
DEFINE_BINDING(NjShtModelConnection, kModelConnection);

// Connection is ReadOnly here, with the single entry 10, whereas the OLE DB, ODBC, text and data
// feed tables make it ReadWrite with a pair. The command rows that follow start at 11 for that
// reason.
constexpr Row kWorksheetDataConnection[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Connection", Entry{10}, Variant),
    ReadWrite(4, u"CommandText", Entry{11, 12}, Variant),
    ReadWrite(5, u"CommandType", Entry{13, 14}, Enum<NjShtXlCmdType>),
};
DEFINE_BINDING(NjShtWorksheetDataConnection, kWorksheetDataConnection);

// From row 3 on, the rows are all ReadWrite, so the pair for row n is 2n + 4 and 2n + 5.
// TextFilePlatform at row 12 has 28 and 29, and the last row, 21, has 46 and 47. A ReadOnly row or
// a method put among them would end that pattern for the rows below. Column types and fixed widths
// are Variant, a type that can carry a whole array in one value.
constexpr Row kTextConnection[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Connection", Entry{10, 11}, Variant),
    ReadWrite(4, u"TextFileHeaderRow", Entry{12, 13}, Bool),
    ReadWrite(5, u"TextFileColumnDataTypes", Entry{14, 15}, Variant),
    ReadWrite(6, u"TextFileCommaDelimiter", Entry{16, 17}, Bool),
    ReadWrite(7, u"TextFileConsecutiveDelimiter", Entry{18, 19}, Bool),
    ReadWrite(8, u"TextFileDecimalSeparator", Entry{20, 21}, Text),
    ReadWrite(9, u"TextFileFixedColumnWidths", Entry{22, 23}, Variant),
    ReadWrite(10, u"TextFileOtherDelimiter", Entry{24, 25}, Text),
    ReadWrite(11, u"TextFileParseType", Entry{26, 27}, Enum<NjShtXlTextParsingType>),
    ReadWrite(12, u"TextFilePlatform", Entry{28, 29}, Enum<NjShtXlPlatform>),
    ReadWrite(13, u"TextFilePromptOnRefresh", Entry{30, 31}, Bool),
    ReadWrite(14, u"TextFileSemicolonDelimiter", Entry{32, 33}, Bool),
    ReadWrite(15, u"TextFileSpaceDelimiter", Entry{34, 35}, Bool),
    ReadWrite(16, u"TextFileStartRow", Entry{36, 37}, Int32),
    ReadWrite(17, u"TextFileTabDelimiter", Entry{38, 39}, Bool),
    ReadWrite(18, u"TextFileTextQualifier", Entry{40, 41}, Enum<NjShtXlTextQualifier>),
    ReadWrite(19, u"TextFileThousandsSeparator", Entry{42, 43}, Text),
    ReadWrite(20, u"TextFileTrailingMinusNumbers", Entry{44, 45}, Bool),
    ReadWrite(21, u"TextFileVisualLayout", Entry{46, 47}, Enum<NjShtXlTextVisualLayoutType>),
};
// The table lists settings and no methods, so a text source is refreshed or deleted through the
// workbook connection that returned it.
DEFINE_BINDING(NjShtTextConnection, kTextConnection);

// The methods come last here, at entries 34 to 36, after the properties, while the OLE DB and ODBC
// tables mix them in. SaveAsODC has the same parameters in the three tables: a required file name
// typed as Text, then two optional ones with no stated type. A change to that signature has to be
// made three times.
constexpr Row kDataFeedConnection[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"AlwaysUseConnectionFile", Entry{10, 11}, Bool),
    ReadWrite(4, u"CommandText", Entry{12, 13}, Variant),
    ReadWrite(5, u"CommandType", Entry{14, 15}, Enum<NjShtXlCmdType>),
    ReadWrite(6, u"Connection", Entry{16, 17}, Variant),
    ReadWrite(7, u"EnableRefresh", Entry{18, 19}, Bool),
    ReadOnly(8, u"RefreshDate", Entry{20}, Date),
    ReadOnly(9, u"Refreshing", Entry{21}, Bool),
    ReadWrite(10, u"RefreshOnFileOpen", Entry{22, 23}, Bool),
    ReadWrite(11, u"RefreshPeriod", Entry{24, 25}, Int32),
    ReadWrite(12, u"SavePassword", Entry{26, 27}, Bool),
    ReadWrite(13, u"ServerCredentialsMethod", Entry{28, 29}, Enum<NjShtXlCredentialsMethod>),
    ReadWrite(14, u"SourceConnectionFile", Entry{30, 31}, Text),
    ReadWrite(15, u"SourceDataFile", Entry{32, 33}, Text),
    Method(16, u"CancelRefresh", Entry{34}),
    Method(17, u"Refresh", Entry{35}),
    Method(18, u"SaveAsODC", Entry{36}, In(u"ODCFileName", Text), Optional(u"Description"), Optional(u"Keywords")),
};
DEFINE_BINDING(NjShtDataFeedConnection, kDataFeedConnection);
