// Enumerations of pivot tables, cubes and slicers.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Defines the integer values of the pivot table, cube, slicer and timeline constants. An array of
// pairs is followed by the macro line that uses it, and no table reads another. Values span from
// -4158 to 1048576, and since brace initialisation rejects a constant that does not fit, the value
// type of Constant must hold that range. Related enumerations may number the same idea
// differently, so a value has to stay with the enumeration it came from.
constexpr Constant kXlActionType[] = {
    {u"xlActionTypeUrl", 1},
    {u"xlActionTypeRowset", 16},
    {u"xlActionTypeReport", 128},
    {u"xlActionTypeDrillthrough", 256},
};
// The values are single bits (1, 16, 128, 256), not a run, so they cannot serve as an index.
DEFINE_ENUMERATION(NjShtXlActionType, kXlActionType);

constexpr Constant kXlAllocation[] = {
    {u"xlManualAllocation", 1},
    {u"xlAutomaticAllocation", 2},
};
DEFINE_ENUMERATION(NjShtXlAllocation, kXlAllocation);

constexpr Constant kXlAllocationMethod[] = {
    {u"xlEqualAllocation", 1},
    {u"xlWeightedAllocation", 2},
};
DEFINE_ENUMERATION(NjShtXlAllocationMethod, kXlAllocationMethod);

constexpr Constant kXlAllocationValue[] = {
    {u"xlAllocateValue", 1},
    {u"xlAllocateIncrement", 2},
};
DEFINE_ENUMERATION(NjShtXlAllocationValue, kXlAllocationValue);

constexpr Constant kXlCalcMemNumberFormatType[] = {
    {u"xlNumberFormatTypeDefault", 0},
    {u"xlNumberFormatTypeNumber", 1},
    {u"xlNumberFormatTypePercent", 2},
};
DEFINE_ENUMERATION(NjShtXlCalcMemNumberFormatType, kXlCalcMemNumberFormatType);

constexpr Constant kXlCalculatedMemberType[] = {
    {u"xlCalculatedMember", 0},
    {u"xlCalculatedSet", 1},
    {u"xlCalculatedMeasure", 2},
};
DEFINE_ENUMERATION(NjShtXlCalculatedMemberType, kXlCalculatedMemberType);

constexpr Constant kXlCellChangedState[] = {
    {u"xlCellNotChanged", 1},
    {u"xlCellChanged", 2},
    {u"xlCellChangeApplied", 3},
};
DEFINE_ENUMERATION(NjShtXlCellChangedState, kXlCellChangedState);

// The first three values match kXlCubeFieldType, where hierarchy is 1, measure 2 and set 3. The
// later ones exist only here, with the KPI parts together at 6 to 10; used as a field type, they
// would match no row there.
constexpr Constant kXlCubeFieldSubType[] = {
    {u"xlCubeHierarchy", 1},
    {u"xlCubeMeasure", 2},
    {u"xlCubeSet", 3},
    {u"xlCubeAttribute", 4},
    {u"xlCubeCalculatedMeasure", 5},
    {u"xlCubeKPIValue", 6},
    {u"xlCubeKPIGoal", 7},
    {u"xlCubeKPIStatus", 8},
    {u"xlCubeKPITrend", 9},
    {u"xlCubeKPIWeight", 10},
    {u"xlCubeImplicitMeasure", 11},
};
DEFINE_ENUMERATION(NjShtXlCubeFieldSubType, kXlCubeFieldSubType);

constexpr Constant kXlCubeFieldType[] = {
    {u"xlHierarchy", 1},
    {u"xlMeasure", 2},
    {u"xlSet", 3},
};
DEFINE_ENUMERATION(NjShtXlCubeFieldType, kXlCubeFieldType);

constexpr Constant kXlLayoutFormType[] = {
    {u"xlTabular", 0},
    {u"xlOutline", 1},
};
DEFINE_ENUMERATION(NjShtXlLayoutFormType, kXlLayoutFormType);

// Shifted by one against kXlLayoutFormType, because compact takes 0: tabular is 0 there and 1
// here, outline 1 there and 2 here.
constexpr Constant kXlLayoutRowType[] = {
    {u"xlCompactRow", 0},
    {u"xlTabularRow", 1},
    {u"xlOutlineRow", 2},
};
DEFINE_ENUMERATION(NjShtXlLayoutRowType, kXlLayoutRowType);

// Row and column headers have large negative values, while the page and data headers are 2 and 3,
// so the sign does not separate headers from items.
constexpr Constant kXlLocationInTable[] = {
    {u"xlColumnHeader", -4110},
    {u"xlColumnItem", 5},
    {u"xlDataHeader", 3},
    {u"xlDataItem", 7},
    {u"xlPageHeader", 2},
    {u"xlPageItem", 6},
    {u"xlRowHeader", -4153},
    {u"xlRowItem", 4},
    {u"xlTableBody", 8},
};
DEFINE_ENUMERATION(NjShtXlLocationInTable, kXlLocationInTable);

// A bit test cannot tell some of these modes apart. xlOrigin is 3, the same as xlLabelOnly |
// xlDataOnly, and xlButton is 15, which has the four low bits set and so would also pass a test
// for xlBlanks, 4.
constexpr Constant kXlPTSelectionMode[] = {
    {u"xlLabelOnly", 1},
    {u"xlDataAndLabel", 0},
    {u"xlDataOnly", 2},
    {u"xlOrigin", 3},
    {u"xlButton", 15},
    {u"xlBlanks", 4},
    {u"xlFirstRow", 256},
};
DEFINE_ENUMERATION(NjShtXlPTSelectionMode, kXlPTSelectionMode);

// Subtotals and grand totals are one higher than in kXlPivotLineType: 2 and 3 here against 1 and 2
// for lines. A blank is 9 for a cell and 3 for a line.
constexpr Constant kXlPivotCellType[] = {
    {u"xlPivotCellValue", 0},
    {u"xlPivotCellPivotItem", 1},
    {u"xlPivotCellSubtotal", 2},
    {u"xlPivotCellGrandTotal", 3},
    {u"xlPivotCellDataField", 4},
    {u"xlPivotCellPivotField", 5},
    {u"xlPivotCellPageFieldItem", 6},
    {u"xlPivotCellCustomSubtotal", 7},
    {u"xlPivotCellDataPivotField", 8},
    {u"xlPivotCellBlankCell", 9},
};
DEFINE_ENUMERATION(NjShtXlPivotCellType, kXlPivotCellType);

constexpr Constant kXlPivotConditionScope[] = {
    {u"xlSelectionScope", 0},
    {u"xlFieldsScope", 1},
    {u"xlDataFieldScope", 2},
};
DEFINE_ENUMERATION(NjShtXlPivotConditionScope, kXlPivotConditionScope);

// No additional calculation is -4143, and neither 0 nor 1 is a member. Excel's object model spells
// xlRankDecending this way, so the string must stay as it is for a lookup by that name to match.
constexpr Constant kXlPivotFieldCalculation[] = {
    {u"xlDifferenceFrom", 2},
    {u"xlIndex", 9},
    {u"xlNoAdditionalCalculation", -4143},
    {u"xlPercentDifferenceFrom", 4},
    {u"xlPercentOf", 3},
    {u"xlPercentOfColumn", 7},
    {u"xlPercentOfRow", 6},
    {u"xlPercentOfTotal", 8},
    {u"xlRunningTotal", 5},
    {u"xlPercentOfParentRow", 10},
    {u"xlPercentOfParentColumn", 11},
    {u"xlPercentOfParent", 12},
    {u"xlPercentRunningTotal", 13},
    {u"xlRankAscending", 14},
    {u"xlRankDecending", 15},
};
DEFINE_ENUMERATION(NjShtXlPivotFieldCalculation, kXlPivotFieldCalculation);

constexpr Constant kXlPivotFieldDataType[] = {
    {u"xlDate", 2},
    {u"xlNumber", -4145},
    {u"xlText", -4158},
};
DEFINE_ENUMERATION(NjShtXlPivotFieldDataType, kXlPivotFieldDataType);

constexpr Constant kXlPivotFieldRepeatLabels[] = {
    {u"xlDoNotRepeatLabels", 1},
    {u"xlRepeatLabels", 2},
};
DEFINE_ENUMERATION(NjShtXlPivotFieldRepeatLabels, kXlPivotFieldRepeatLabels);

// Grouped by what is compared: 1 to 6 rank items, with odd values for top and even for bottom, 7
// to 14 test values, 15 to 28 captions, and 29 to 36 explicit dates. From 37 on come relative
// dates and named periods. Caption rows keep no fixed distance from value rows: equals goes from 7
// to 15, but greater-than from 9 to 23. A month is 56 plus its number, so December is 68.
constexpr Constant kXlPivotFilterType[] = {
    {u"xlTopCount", 1},
    {u"xlBottomCount", 2},
    {u"xlTopPercent", 3},
    {u"xlBottomPercent", 4},
    {u"xlTopSum", 5},
    {u"xlBottomSum", 6},
    {u"xlValueEquals", 7},
    {u"xlValueDoesNotEqual", 8},
    {u"xlValueIsGreaterThan", 9},
    {u"xlValueIsGreaterThanOrEqualTo", 10},
    {u"xlValueIsLessThan", 11},
    {u"xlValueIsLessThanOrEqualTo", 12},
    {u"xlValueIsBetween", 13},
    {u"xlValueIsNotBetween", 14},
    {u"xlCaptionEquals", 15},
    {u"xlCaptionDoesNotEqual", 16},
    {u"xlCaptionBeginsWith", 17},
    {u"xlCaptionDoesNotBeginWith", 18},
    {u"xlCaptionEndsWith", 19},
    {u"xlCaptionDoesNotEndWith", 20},
    {u"xlCaptionContains", 21},
    {u"xlCaptionDoesNotContain", 22},
    {u"xlCaptionIsGreaterThan", 23},
    {u"xlCaptionIsGreaterThanOrEqualTo", 24},
    {u"xlCaptionIsLessThan", 25},
    {u"xlCaptionIsLessThanOrEqualTo", 26},
    {u"xlCaptionIsBetween", 27},
    {u"xlCaptionIsNotBetween", 28},
    {u"xlSpecificDate", 29},
    {u"xlNotSpecificDate", 30},
    {u"xlBefore", 31},
    {u"xlBeforeOrEqualTo", 32},
    {u"xlAfter", 33},
    {u"xlAfterOrEqualTo", 34},
    {u"xlDateBetween", 35},
    {u"xlDateNotBetween", 36},
    {u"xlDateTomorrow", 37},
    {u"xlDateToday", 38},
    {u"xlDateYesterday", 39},
    {u"xlDateNextWeek", 40},
    {u"xlDateThisWeek", 41},
    {u"xlDateLastWeek", 42},
    {u"xlDateNextMonth", 43},
    {u"xlDateThisMonth", 44},
    {u"xlDateLastMonth", 45},
    {u"xlDateNextQuarter", 46},
    {u"xlDateThisQuarter", 47},
    {u"xlDateLastQuarter", 48},
    {u"xlDateNextYear", 49},
    {u"xlDateThisYear", 50},
    {u"xlDateLastYear", 51},
    {u"xlYearToDate", 52},
    {u"xlAllDatesInPeriodQuarter1", 53},
    {u"xlAllDatesInPeriodQuarter2", 54},
    {u"xlAllDatesInPeriodQuarter3", 55},
    {u"xlAllDatesInPeriodQuarter4", 56},
    {u"xlAllDatesInPeriodJanuary", 57},
    {u"xlAllDatesInPeriodFebruary", 58},
    {u"xlAllDatesInPeriodMarch", 59},
    {u"xlAllDatesInPeriodApril", 60},
    {u"xlAllDatesInPeriodMay", 61},
    {u"xlAllDatesInPeriodJune", 62},
    {u"xlAllDatesInPeriodJuly", 63},
    {u"xlAllDatesInPeriodAugust", 64},
    {u"xlAllDatesInPeriodSeptember", 65},
    {u"xlAllDatesInPeriodOctober", 66},
    {u"xlAllDatesInPeriodNovember", 67},
    {u"xlAllDatesInPeriodDecember", 68},
};
DEFINE_ENUMERATION(NjShtXlPivotFilterType, kXlPivotFilterType);

// Report formats are one less than the number in their name and table formats nine more: xlReport4
// is 3 and xlTable4 is 13. Zero is xlReport1, while no format is xlPTNone, 21.
constexpr Constant kXlPivotFormatType[] = {
    {u"xlReport1", 0},
    {u"xlReport2", 1},
    {u"xlReport3", 2},
    {u"xlReport4", 3},
    {u"xlReport5", 4},
    {u"xlReport6", 5},
    {u"xlReport7", 6},
    {u"xlReport8", 7},
    {u"xlReport9", 8},
    {u"xlReport10", 9},
    {u"xlTable1", 10},
    {u"xlTable2", 11},
    {u"xlTable3", 12},
    {u"xlTable4", 13},
    {u"xlTable5", 14},
    {u"xlTable6", 15},
    {u"xlTable7", 16},
    {u"xlTable8", 17},
    {u"xlTable9", 18},
    {u"xlTable10", 19},
    {u"xlPTClassic", 20},
    {u"xlPTNone", 21},
};
DEFINE_ENUMERATION(NjShtXlPivotFormatType, kXlPivotFormatType);

constexpr Constant kXlPivotLineType[] = {
    {u"xlPivotLineRegular", 0},
    {u"xlPivotLineSubtotal", 1},
    {u"xlPivotLineGrandTotal", 2},
    {u"xlPivotLineBlank", 3},
};
DEFINE_ENUMERATION(NjShtXlPivotLineType, kXlPivotLineType);

// xlMissingItemsMax2 is 2 to the power 20 and, unlike xlMissingItemsMax, does not fit in 16 bits.
// Cutting it down to its low 16 bits would leave 0, which is xlMissingItemsNone.
constexpr Constant kXlPivotTableMissingItems[] = {
    {u"xlMissingItemsDefault", -1},
    {u"xlMissingItemsNone", 0},
    {u"xlMissingItemsMax", 32500},
    {u"xlMissingItemsMax2", 1048576},
};
DEFINE_ENUMERATION(NjShtXlPivotTableMissingItems, kXlPivotTableMissingItems);

constexpr Constant kXlPivotTableSourceType[] = {
    {u"xlScenario", 4},
    {u"xlConsolidation", 3},
    {u"xlDatabase", 1},
    {u"xlExternal", 2},
    {u"xlPivotTable", -4148},
};
DEFINE_ENUMERATION(NjShtXlPivotTableSourceType, kXlPivotTableSourceType);

// The number in a name is not the value: version 12 is 3, and 14 follows directly with 4 because
// 13 has no row. xlPivotTableVersionCurrent is -1, so a plain comparison places it below
// xlPivotTableVersion2000.
constexpr Constant kXlPivotTableVersionList[] = {
    {u"xlPivotTableVersion2000", 0},
    {u"xlPivotTableVersion10", 1},
    {u"xlPivotTableVersion11", 2},
    {u"xlPivotTableVersion12", 3},
    {u"xlPivotTableVersion14", 4},
    {u"xlPivotTableVersion15", 5},
    {u"xlPivotTableVersionCurrent", -1},
};
DEFINE_ENUMERATION(NjShtXlPivotTableVersionList, kXlPivotTableVersionList);

// The third value is the union of the other two: 1 | 2 = 3.
constexpr Constant kXlPropertyDisplayedIn[] = {
    {u"xlDisplayPropertyInPivotTable", 1},
    {u"xlDisplayPropertyInTooltip", 2},
    {u"xlDisplayPropertyInPivotTableAndTooltip", 3},
};
DEFINE_ENUMERATION(NjShtXlPropertyDisplayedIn, kXlPropertyDisplayedIn);

constexpr Constant kXlSlicerCacheType[] = {
    {u"xlSlicer", 1},
    {u"xlTimeline", 2},
};
DEFINE_ENUMERATION(NjShtXlSlicerCacheType, kXlSlicerCacheType);

constexpr Constant kXlSlicerCrossFilterType[] = {
    {u"xlSlicerNoCrossFilter", 1},
    {u"xlSlicerCrossFilterShowItemsWithDataAtTop", 2},
    {u"xlSlicerCrossFilterShowItemsWithNoData", 3},
    {u"xlSlicerCrossFilterHideButtonsWithNoData", 4},
};
DEFINE_ENUMERATION(NjShtXlSlicerCrossFilterType, kXlSlicerCrossFilterType);

constexpr Constant kXlSlicerSort[] = {
    {u"xlSlicerSortDataSourceOrder", 1},
    {u"xlSlicerSortAscending", 2},
    {u"xlSlicerSortDescending", 3},
};
DEFINE_ENUMERATION(NjShtXlSlicerSort, kXlSlicerSort);

// The object model spells the name this way.
constexpr Constant kXlSubtototalLocationType[] = {
    {u"xlAtTop", 1},
    {u"xlAtBottom", 2},
};
DEFINE_ENUMERATION(NjShtXlSubtototalLocationType, kXlSubtototalLocationType);

// Values rise from the coarsest level to the finest, so a greater number means a shorter unit.
constexpr Constant kXlTimelineLevel[] = {
    {u"xlTimelineLevelYears", 0},
    {u"xlTimelineLevelQuarters", 1},
    {u"xlTimelineLevelMonths", 2},
    {u"xlTimelineLevelDays", 3},
};
DEFINE_ENUMERATION(NjShtXlTimelineLevel, kXlTimelineLevel);
