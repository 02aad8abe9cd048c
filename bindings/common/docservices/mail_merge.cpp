// The data source of a mail merge, with its columns and filters.
#include "runtime/table.h"

using namespace table;

// Describes a data source that is opened, moved through row by row, sorted and filtered. The
// source itself is bound directly from row 0 and entry 7, while columns and filters derive from
// NjCmnMsoDispObj and start at row 2 and entry 9. Columns, Filters and the Item methods are typed
// AnyObject, so these rows don't say which binding comes back. Open passes its two flags as Int32,
// 0 and 1 by default, whereas SetSortOrder uses Bool.
constexpr Row kOfficeDataSourceObject[] = {
    ReadWrite(0, u"ConnectString", Entry{7, 8}, Value(u"pbstrConnect", Text)),
    ReadWrite(1, u"Table", Entry{9, 10}, Value(u"pbstrTable", Text)),
    ReadWrite(2, u"DataSource", Entry{11, 12}, Value(u"pbstrSrc", Text)),
    ReadOnly(3, u"Columns", Entry{13}, AnyObject),
    ReadOnly(4, u"RowCount", Entry{14}, Int32),
    ReadOnly(5, u"Filters", Entry{15}, AnyObject),
    Method(6, u"Move", Entry{16}, In(u"MsoMoveRow", Enum<NjCmnMsoMoveRow>), Optional(u"RowNbr", MachineInt, 1),
           Returns(MachineInt)),
    Method(7, u"Open", Entry{17}, Optional(u"bstrSrc", Text), Optional(u"bstrConnect", Text),
           Optional(u"bstrTable", Text), Optional(u"fOpenExclusive", Int32, 0), Optional(u"fNeverPrompt", Int32, 1)),
    Method(8, u"SetSortOrder", Entry{18}, In(u"SortField1", Text), Optional(u"SortAscending1", Bool, true),
           Optional(u"SortField2", Text), Optional(u"SortAscending2", Bool, true), Optional(u"SortField3", Text),
           Optional(u"SortAscending3", Bool, true)),
    Method(9, u"ApplyFilter", Entry{19}),
};
DEFINE_BINDING(NjCmnOfficeDataSourceObject, kOfficeDataSourceObject);

// The column index has no fixed type here; the filters below take an Int32.
constexpr Row kODSOColumns[] = {
    ReadOnly(2, u"Count", Entry{9}, Int32),
    ReadOnly(3, u"Parent", Entry{10}, AnyObject),
    Method(4, u"Item", Entry{11}, In(u"varIndex"), Returns(AnyObject)),
};
DEFINE_DERIVED_BINDING(NjCmnODSOColumns, NjCmnMsoDispObj, kODSOColumns);

constexpr Row kODSOColumn[] = {
    ReadOnly(2, u"Index", Entry{9}, Int32),
    ReadOnly(3, u"Name", Entry{10}, Text),
    ReadOnly(4, u"Parent", Entry{11}, AnyObject),
    ReadOnly(5, u"Value", Entry{12}, Text),
};
DEFINE_DERIVED_BINDING(NjCmnODSOColumn, NjCmnMsoDispObj, kODSOColumn);

// Add takes the conjunction before the text to compare with, the reverse of the row order on a
// single filter. Add and Delete both have DeferUpdate, which is false when left out.
constexpr Row kODSOFilters[] = {
    ReadOnly(2, u"Count", Entry{9}, Int32),
    ReadOnly(3, u"Parent", Entry{10}, AnyObject),
    Method(4, u"Item", Entry{11}, In(u"Index", Int32), Returns(AnyObject)),
    Method(5, u"Add", Entry{12}, In(u"Column", Text), In(u"Comparison", Enum<NjCmnMsoFilterComparison>),
           In(u"Conjunction", Enum<NjCmnMsoFilterConjunction>), Optional(u"bstrCompareTo", Text),
           Optional(u"DeferUpdate", Bool, false)),
    Method(6, u"Delete", Entry{13}, In(u"Index", Int32), Optional(u"DeferUpdate", Bool, false)),
};
DEFINE_DERIVED_BINDING(NjCmnODSOFilters, NjCmnMsoDispObj, kODSOFilters);

// A filter can be changed in place, apart from its Index, but has no Delete of its own; removal
// goes through the collection by index.
constexpr Row kODSOFilter[] = {
    ReadOnly(2, u"Index", Entry{9}, Int32),
    ReadOnly(3, u"Parent", Entry{10}, AnyObject),
    ReadWrite(4, u"Column", Entry{11, 12}, Value(u"pbstrCol", Text)),
    ReadWrite(5, u"Comparison", Entry{13, 14}, Value(u"pComparison", Enum<NjCmnMsoFilterComparison>)),
    ReadWrite(6, u"CompareTo", Entry{15, 16}, Value(u"pbstrCompareTo", Text)),
    ReadWrite(7, u"Conjunction", Entry{17, 18}, Value(u"pConjunction", Enum<NjCmnMsoFilterConjunction>)),
};
DEFINE_DERIVED_BINDING(NjCmnODSOFilter, NjCmnMsoDispObj, kODSOFilter);
