// Enumerations of lists, sorting and filtering.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Supplies the values behind Excel's filter, sort, list and totals constants, held in one array
// per enumeration and handed on through DEFINE_ENUMERATION. The arrays are constexpr at namespace
// scope, which gives them internal linkage, so their names do not clash with those in other source
// files. Some arrays start at 0 and others at 1, and several list their rows out of numeric order,
// so the written value is what counts.
constexpr Constant kXlAutoFilterOperator[] = {
    {u"xlAnd", 1},
    {u"xlBottom10Items", 4},
    {u"xlBottom10Percent", 6},
    {u"xlOr", 2},
    {u"xlTop10Items", 3},
    {u"xlTop10Percent", 5},
    {u"xlFilterValues", 7},
    {u"xlFilterCellColor", 8},
    {u"xlFilterFontColor", 9},
    {u"xlFilterIcon", 10},
    {u"xlFilterDynamic", 11},
    {u"xlFilterNoFill", 12},
    {u"xlFilterAutomaticFontColor", 13},
    {u"xlFilterNoIcon", 14},
};
// In this table 3 and 4 are the top and bottom item forms, 5 and 6 the percent forms, and 1 and 2
// join two conditions with and or or. The rows are not in that order: xlBottom10Items comes second
// with 4.
DEFINE_ENUMERATION(NjShtXlAutoFilterOperator, kXlAutoFilterOperator);

// Months are 20 plus the month number (March is 23) and quarters 16 plus the quarter number.
// kXlPivotFilterType numbers both 36 higher, so March is 59 there, but the relative dates do not
// follow that offset: xlFilterToday is 1 and xlDateToday is 38. Excel's object model spells
// xlFilterAllDatesInPeriodFebruray this way, and a lookup by name needs that exact spelling.
constexpr Constant kXlDynamicFilterCriteria[] = {
    {u"xlFilterToday", 1},
    {u"xlFilterYesterday", 2},
    {u"xlFilterTomorrow", 3},
    {u"xlFilterThisWeek", 4},
    {u"xlFilterLastWeek", 5},
    {u"xlFilterNextWeek", 6},
    {u"xlFilterThisMonth", 7},
    {u"xlFilterLastMonth", 8},
    {u"xlFilterNextMonth", 9},
    {u"xlFilterThisQuarter", 10},
    {u"xlFilterLastQuarter", 11},
    {u"xlFilterNextQuarter", 12},
    {u"xlFilterThisYear", 13},
    {u"xlFilterLastYear", 14},
    {u"xlFilterNextYear", 15},
    {u"xlFilterYearToDate", 16},
    {u"xlFilterAllDatesInPeriodQuarter1", 17},
    {u"xlFilterAllDatesInPeriodQuarter2", 18},
    {u"xlFilterAllDatesInPeriodQuarter3", 19},
    {u"xlFilterAllDatesInPeriodQuarter4", 20},
    {u"xlFilterAllDatesInPeriodJanuary", 21},
    {u"xlFilterAllDatesInPeriodFebruray", 22},
    {u"xlFilterAllDatesInPeriodMarch", 23},
    {u"xlFilterAllDatesInPeriodApril", 24},
    {u"xlFilterAllDatesInPeriodMay", 25},
    {u"xlFilterAllDatesInPeriodJune", 26},
    {u"xlFilterAllDatesInPeriodJuly", 27},
    {u"xlFilterAllDatesInPeriodAugust", 28},
    {u"xlFilterAllDatesInPeriodSeptember", 29},
    {u"xlFilterAllDatesInPeriodOctober", 30},
    {u"xlFilterAllDatesInPeriodNovember", 31},
    {u"xlFilterAllDatesInPeriodDecember", 32},
    {u"xlFilterAboveAverage", 33},
    {u"xlFilterBelowAverage", 34},
};
DEFINE_ENUMERATION(NjShtXlDynamicFilterCriteria, kXlDynamicFilterCriteria);

constexpr Constant kXlFilterAction[] = {
    {u"xlFilterCopy", 2},
    {u"xlFilterInPlace", 1},
};
DEFINE_ENUMERATION(NjShtXlFilterAction, kXlFilterAction);

// The names begin like some in kXlDynamicFilterCriteria but the numbers are separate: 1 is the
// month level here and xlFilterToday there. Values grow as the unit gets finer.
constexpr Constant kXlFilterAllDatesInPeriod[] = {
    {u"xlFilterAllDatesInPeriodYear", 0},
    {u"xlFilterAllDatesInPeriodMonth", 1},
    {u"xlFilterAllDatesInPeriodDay", 2},
    {u"xlFilterAllDatesInPeriodHour", 3},
    {u"xlFilterAllDatesInPeriodMinute", 4},
    {u"xlFilterAllDatesInPeriodSecond", 5},
};
DEFINE_ENUMERATION(NjShtXlFilterAllDatesInPeriod, kXlFilterAllDatesInPeriod);

constexpr Constant kXlFilterStatus[] = {
    {u"xlFilterStatusOK", 0},
    {u"xlFilterStatusDateWrongOrder", 1},
    {u"xlFilterStatusDateHasTime", 2},
    {u"xlFilterStatusInvalidDate", 3},
};
DEFINE_ENUMERATION(NjShtXlFilterStatus, kXlFilterStatus);

constexpr Constant kXlListConflict[] = {
    {u"xlListConflictDialog", 0},
    {u"xlListConflictRetryAllConflicts", 1},
    {u"xlListConflictDiscardAllConflicts", 2},
    {u"xlListConflictError", 3},
};
DEFINE_ENUMERATION(NjShtXlListConflict, kXlListConflict);

constexpr Constant kXlListDataType[] = {
    {u"xlListDataTypeNone", 0},
    {u"xlListDataTypeText", 1},
    {u"xlListDataTypeMultiLineText", 2},
    {u"xlListDataTypeNumber", 3},
    {u"xlListDataTypeCurrency", 4},
    {u"xlListDataTypeDateTime", 5},
    {u"xlListDataTypeChoice", 6},
    {u"xlListDataTypeChoiceMulti", 7},
    {u"xlListDataTypeListLookup", 8},
    {u"xlListDataTypeCheckbox", 9},
    {u"xlListDataTypeHyperLink", 10},
    {u"xlListDataTypeCounter", 11},
    {u"xlListDataTypeMultiLineRichText", 12},
};
DEFINE_ENUMERATION(NjShtXlListDataType, kXlListDataType);

constexpr Constant kXlListObjectSourceType[] = {
    {u"xlSrcExternal", 0},
    {u"xlSrcRange", 1},
    {u"xlSrcXml", 2},
    {u"xlSrcQuery", 3},
    {u"xlSrcModel", 4},
};
DEFINE_ENUMERATION(NjShtXlListObjectSourceType, kXlListObjectSourceType);

constexpr Constant kXlSortDataOption[] = {
    {u"xlSortNormal", 0},
    {u"xlSortTextAsNumbers", 1},
};
DEFINE_ENUMERATION(NjShtXlSortDataOption, kXlSortDataOption);

constexpr Constant kXlSortMethod[] = {
    {u"xlPinYin", 1},
    {u"xlStroke", 2},
};
DEFINE_ENUMERATION(NjShtXlSortMethod, kXlSortMethod);

// Uses the same two numbers as kXlSortMethod, so a bare 1 could be xlPinYin or xlSyllabary; the
// enumeration has to be known to tell them apart.
constexpr Constant kXlSortMethodOld[] = {
    {u"xlCodePage", 2},
    {u"xlSyllabary", 1},
};
DEFINE_ENUMERATION(NjShtXlSortMethodOld, kXlSortMethodOld);

constexpr Constant kXlSortOn[] = {
    {u"xlSortOnValues", 0},
    {u"xlSortOnCellColor", 1},
    {u"xlSortOnFontColor", 2},
    {u"xlSortOnIcon", 3},
};
DEFINE_ENUMERATION(NjShtXlSortOn, kXlSortOn);

constexpr Constant kXlSortOrder[] = {
    {u"xlAscending", 1},
    {u"xlDescending", 2},
};
DEFINE_ENUMERATION(NjShtXlSortOrder, kXlSortOrder);

// Columns are 1 and rows 2, the reverse of the listing.
constexpr Constant kXlSortOrientation[] = {
    {u"xlSortRows", 2},
    {u"xlSortColumns", 1},
};
DEFINE_ENUMERATION(NjShtXlSortOrientation, kXlSortOrientation);

constexpr Constant kXlSortType[] = {
    {u"xlSortLabels", 2},
    {u"xlSortValues", 1},
};
DEFINE_ENUMERATION(NjShtXlSortType, kXlSortType);

constexpr Constant kXlTotalsCalculation[] = {
    {u"xlTotalsCalculationNone", 0},
    {u"xlTotalsCalculationSum", 1},
    {u"xlTotalsCalculationAverage", 2},
    {u"xlTotalsCalculationCount", 3},
    {u"xlTotalsCalculationCountNums", 4},
    {u"xlTotalsCalculationMin", 5},
    {u"xlTotalsCalculationMax", 6},
    {u"xlTotalsCalculationStdDev", 7},
    {u"xlTotalsCalculationVar", 8},
    {u"xlTotalsCalculationCustom", 9},
};
DEFINE_ENUMERATION(NjShtXlTotalsCalculation, kXlTotalsCalculation);

// Not a boolean: xlNo is 2, which counts as true in a C++ condition, and zero means guess. Compare
// against the exact value.
constexpr Constant kXlYesNoGuess[] = {
    {u"xlGuess", 0},
    {u"xlNo", 2},
    {u"xlYes", 1},
};
DEFINE_ENUMERATION(NjShtXlYesNoGuess, kXlYesNoGuess);
