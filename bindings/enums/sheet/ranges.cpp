// Enumerations of ranges: addressing, editing, searching and outlining.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Gives the constants that range operations take or return as tables of UTF-16 names and signed
// numbers, each passed to DEFINE_ENUMERATION right after it is declared. Several tables repeat a
// number under another name because Excel uses one number for one idea across enumerations, so a
// number can be read only together with its enumeration. Many lists are alphabetical, and the
// position of an entry says nothing about its number.
constexpr Constant kXlApplyNamesOrder[] = {
    {u"xlColumnThenRow", 2},
    {u"xlRowThenColumn", 1},
};
DEFINE_ENUMERATION(NjShtXlApplyNamesOrder, kXlApplyNamesOrder);

// The numbers cover 0 to 11 without a gap, but the listing hides this: xlFillDefault, the 0, is
// third, and xlLinearTrend, 9, follows xlGrowthTrend, 10.
constexpr Constant kXlAutoFillType[] = {
    {u"xlFillCopy", 1},
    {u"xlFillDays", 5},
    {u"xlFillDefault", 0},
    {u"xlFillFormats", 3},
    {u"xlFillMonths", 7},
    {u"xlFillSeries", 2},
    {u"xlFillValues", 4},
    {u"xlFillWeekdays", 6},
    {u"xlFillYears", 8},
    {u"xlGrowthTrend", 10},
    {u"xlLinearTrend", 9},
    {u"xlFlashFill", 11},
};
DEFINE_ENUMERATION(NjShtXlAutoFillType, kXlAutoFillType);

// These are the numbers CVErr takes, not complete error codes. A cell error read through COM
// carries the number in its low 16 bits: #DIV/0! arrives as 0x800A07D7, and 0x07D7 is 2007.
constexpr Constant kXlCVError[] = {
    {u"xlErrCalc", 2050},
    {u"xlErrDiv0", 2007},
    {u"xlErrField", 2049},
    {u"xlErrNA", 2042},
    {u"xlErrName", 2029},
    {u"xlErrNull", 2000},
    {u"xlErrNum", 2036},
    {u"xlErrRef", 2023},
    {u"xlErrSpill", 2045},
    {u"xlErrValue", 2015},
};
DEFINE_ENUMERATION(NjShtXlCVError, kXlCVError);

// Small positive and large negative numbers are mixed, so no range check can tell a valid cell
// type. The "All" and "Same" kinds are separate members: -4172 and -4173 for format conditions,
// -4174 and -4175 for validation.
constexpr Constant kXlCellType[] = {
    {u"xlCellTypeBlanks", 4},
    {u"xlCellTypeConstants", 2},
    {u"xlCellTypeFormulas", -4123},
    {u"xlCellTypeLastCell", 11},
    {u"xlCellTypeComments", -4144},
    {u"xlCellTypeVisible", 12},
    {u"xlCellTypeAllFormatConditions", -4172},
    {u"xlCellTypeSameFormatConditions", -4173},
    {u"xlCellTypeAllValidation", -4174},
    {u"xlCellTypeSameValidation", -4175},
};
DEFINE_ENUMERATION(NjShtXlCellType, kXlCellType);

// xlCount and xlCountNums differ by one, -4112 against -4113, yet count different things:
// non-empty values and numbers only. xlStDev and xlVar are the sample forms, and the names ending
// in P are the population forms.
constexpr Constant kXlConsolidationFunction[] = {
    {u"xlAverage", -4106},
    {u"xlCount", -4112},
    {u"xlCountNums", -4113},
    {u"xlMax", -4136},
    {u"xlMin", -4139},
    {u"xlProduct", -4149},
    {u"xlStDev", -4155},
    {u"xlStDevP", -4156},
    {u"xlSum", -4157},
    {u"xlVar", -4164},
    {u"xlVarP", -4165},
    {u"xlUnknown", 1000},
    {u"xlDistinctCount", 11},
};
DEFINE_ENUMERATION(NjShtXlConsolidationFunction, kXlConsolidationFunction);

constexpr Constant kXlDVAlertStyle[] = {
    {u"xlValidAlertStop", 1},
    {u"xlValidAlertWarning", 2},
    {u"xlValidAlertInformation", 3},
};
DEFINE_ENUMERATION(NjShtXlDVAlertStyle, kXlDVAlertStyle);

constexpr Constant kXlDVType[] = {
    {u"xlValidateInputOnly", 0},
    {u"xlValidateWholeNumber", 1},
    {u"xlValidateDecimal", 2},
    {u"xlValidateList", 3},
    {u"xlValidateDate", 4},
    {u"xlValidateTime", 5},
    {u"xlValidateTextLength", 6},
    {u"xlValidateCustom", 7},
};
DEFINE_ENUMERATION(NjShtXlDVType, kXlDVType);

// By number the units run day, weekday, month, year, so xlWeekday is 2 and xlMonth is 3, the
// reverse of their order here.
constexpr Constant kXlDataSeriesDate[] = {
    {u"xlDay", 1},
    {u"xlMonth", 3},
    {u"xlWeekday", 2},
    {u"xlYear", 4},
};
DEFINE_ENUMERATION(NjShtXlDataSeriesDate, kXlDataSeriesDate);

constexpr Constant kXlDataSeriesType[] = {
    {u"xlAutoFill", 4},
    {u"xlChronological", 3},
    {u"xlGrowth", 2},
    {u"xlDataSeriesLinear", -4132},
};
DEFINE_ENUMERATION(NjShtXlDataSeriesType, kXlDataSeriesType);

// Both numbers recur in kXlDirection: xlShiftToLeft equals xlToLeft, -4159, and xlShiftUp equals
// xlUp, -4162. The other two directions belong to insertion, in kXlInsertShiftDirection.
constexpr Constant kXlDeleteShiftDirection[] = {
    {u"xlShiftToLeft", -4159},
    {u"xlShiftUp", -4162},
};
DEFINE_ENUMERATION(NjShtXlDeleteShiftDirection, kXlDeleteShiftDirection);

constexpr Constant kXlDirection[] = {
    {u"xlDown", -4121},
    {u"xlToLeft", -4159},
    {u"xlToRight", -4161},
    {u"xlUp", -4162},
};
DEFINE_ENUMERATION(NjShtXlDirection, kXlDirection);

// All and formats have the numbers of xlPasteAll and xlPasteFormats, -4104 and -4122, but contents
// is plain 2 and has no such twin in kXlPasteType.
constexpr Constant kXlFillWith[] = {
    {u"xlFillWithAll", -4104},
    {u"xlFillWithContents", 2},
    {u"xlFillWithFormats", -4122},
};
DEFINE_ENUMERATION(NjShtXlFillWith, kXlFillWith);

// The same three numbers stand for formulas, comments and values in kXlPasteType, and the first
// two also in kXlCellType. An edit to one table alone would break that agreement.
constexpr Constant kXlFindLookIn[] = {
    {u"xlFormulas", -4123},
    {u"xlComments", -4144},
    {u"xlValues", -4163},
};
DEFINE_ENUMERATION(NjShtXlFindLookIn, kXlFindLookIn);

constexpr Constant kXlFormulaLabel[] = {
    {u"xlNoLabels", -4142},
    {u"xlRowLabels", 1},
    {u"xlColumnLabels", 2},
    {u"xlMixedLabels", 3},
};
DEFINE_ENUMERATION(NjShtXlFormulaLabel, kXlFormulaLabel);

constexpr Constant kXlIMEMode[] = {
    {u"xlIMEModeNoControl", 0},
    {u"xlIMEModeOn", 1},
    {u"xlIMEModeOff", 2},
    {u"xlIMEModeDisable", 3},
    {u"xlIMEModeHiragana", 4},
    {u"xlIMEModeKatakana", 5},
    {u"xlIMEModeKatakanaHalf", 6},
    {u"xlIMEModeAlphaFull", 7},
    {u"xlIMEModeAlpha", 8},
    {u"xlIMEModeHangulFull", 9},
    {u"xlIMEModeHangul", 10},
};
DEFINE_ENUMERATION(NjShtXlIMEMode, kXlIMEMode);

constexpr Constant kXlInsertFormatOrigin[] = {
    {u"xlFormatFromLeftOrAbove", 0},
    {u"xlFormatFromRightOrBelow", 1},
};
DEFINE_ENUMERATION(NjShtXlInsertFormatOrigin, kXlInsertFormatOrigin);

// Complements kXlDeleteShiftDirection: cells move down or right on insertion, with the numbers of
// xlDown, -4121, and xlToRight, -4161.
constexpr Constant kXlInsertShiftDirection[] = {
    {u"xlShiftDown", -4121},
    {u"xlShiftToRight", -4161},
};
DEFINE_ENUMERATION(NjShtXlInsertShiftDirection, kXlInsertShiftDirection);

// The whole-cell match is 1 and the partial match is 2, so both are non-zero and neither can be
// read as a false flag.
constexpr Constant kXlLookAt[] = {
    {u"xlPart", 2},
    {u"xlWhole", 1},
};
DEFINE_ENUMERATION(NjShtXlLookAt, kXlLookAt);

constexpr Constant kXlLookFor[] = {
    {u"xlLookForBlanks", 0},
    {u"xlLookForErrors", 1},
    {u"xlLookForFormulas", 2},
};
DEFINE_ENUMERATION(NjShtXlLookFor, kXlLookFor);

// The arithmetic operations are 2 to 5 in the order add, subtract, multiply, divide. Pasting
// without arithmetic is -4142, not 0 or 1.
constexpr Constant kXlPasteSpecialOperation[] = {
    {u"xlPasteSpecialOperationAdd", 2},
    {u"xlPasteSpecialOperationDivide", 5},
    {u"xlPasteSpecialOperationMultiply", 4},
    {u"xlPasteSpecialOperationNone", -4142},
    {u"xlPasteSpecialOperationSubtract", 3},
};
DEFINE_ENUMERATION(NjShtXlPasteSpecialOperation, kXlPasteSpecialOperation);

constexpr Constant kXlPasteType[] = {
    {u"xlPasteAll", -4104},
    {u"xlPasteAllUsingSourceTheme", 13},
    {u"xlPasteAllMergingConditionalFormats", 14},
    {u"xlPasteAllExceptBorders", 7},
    {u"xlPasteFormats", -4122},
    {u"xlPasteFormulas", -4123},
    {u"xlPasteComments", -4144},
    {u"xlPasteValues", -4163},
    {u"xlPasteColumnWidths", 8},
    {u"xlPasteValidation", 6},
    {u"xlPasteFormulasAndNumberFormats", 11},
    {u"xlPasteValuesAndNumberFormats", 12},
};
DEFINE_ENUMERATION(NjShtXlPasteType, kXlPasteType);

constexpr Constant kXlRangeValueDataType[] = {
    {u"xlRangeValueDefault", 10},
    {u"xlRangeValueXMLSpreadsheet", 11},
    {u"xlRangeValueMSPersistXML", 12},
};
DEFINE_ENUMERATION(NjShtXlRangeValueDataType, kXlRangeValueDataType);

// The two styles are 1 and -4150, so the R1C1 style cannot be had by adding one to xlA1.
constexpr Constant kXlReferenceStyle[] = {
    {u"xlA1", 1},
    {u"xlR1C1", -4150},
};
DEFINE_ENUMERATION(NjShtXlReferenceStyle, kXlReferenceStyle);

// By number the kinds go from fully fixed to fully relative: $A$1 is 1, A$1 is 2, $A1 is 3 and A1
// is 4. The last two entries are listed the other way round.
constexpr Constant kXlReferenceType[] = {
    {u"xlAbsolute", 1},
    {u"xlAbsRowRelColumn", 2},
    {u"xlRelative", 4},
    {u"xlRelRowAbsColumn", 3},
};
DEFINE_ENUMERATION(NjShtXlReferenceType, kXlReferenceType);

constexpr Constant kXlSearchDirection[] = {
    {u"xlNext", 1},
    {u"xlPrevious", 2},
};
DEFINE_ENUMERATION(NjShtXlSearchDirection, kXlSearchDirection);

constexpr Constant kXlSearchOrder[] = {
    {u"xlByColumns", 2},
    {u"xlByRows", 1},
};
DEFINE_ENUMERATION(NjShtXlSearchOrder, kXlSearchOrder);

constexpr Constant kXlSearchWithin[] = {
    {u"xlWithinSheet", 1},
    {u"xlWithinWorkbook", 2},
};
DEFINE_ENUMERATION(NjShtXlSearchWithin, kXlSearchWithin);

// Each number is a separate bit, so kinds can be added to ask for several at once: numbers and
// text are 1 + 2 = 3, and all four together are 1 + 2 + 4 + 16 = 23. The bit 8 is not used.
constexpr Constant kXlSpecialCellsValue[] = {
    {u"xlErrors", 16},
    {u"xlLogical", 4},
    {u"xlNumbers", 1},
    {u"xlTextValues", 2},
};
DEFINE_ENUMERATION(NjShtXlSpecialCellsValue, kXlSpecialCellsValue);

constexpr Constant kXlSummaryColumn[] = {
    {u"xlSummaryOnLeft", -4131},
    {u"xlSummaryOnRight", -4152},
};
DEFINE_ENUMERATION(NjShtXlSummaryColumn, kXlSummaryColumn);

constexpr Constant kXlSummaryReportType[] = {
    {u"xlSummaryPivotTable", -4148},
    {u"xlStandardSummary", 1},
};
DEFINE_ENUMERATION(NjShtXlSummaryReportType, kXlSummaryReportType);

// Here above is 0 and below is 1, unlike kXlSummaryColumn, whose two sides are large negative
// numbers. The row and column settings therefore cannot share a conversion.
constexpr Constant kXlSummaryRow[] = {
    {u"xlSummaryAbove", 0},
    {u"xlSummaryBelow", 1},
};
DEFINE_ENUMERATION(NjShtXlSummaryRow, kXlSummaryRow);
