// Enumerations of conditional formats.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Maps the names of Excel's conditional format constants to integer values. Each table is a
// constexpr array of name and value pairs, and the DEFINE_ENUMERATION line after it ties that
// array to an NjSht name, so a table has to stand before its macro line. The tables are
// independent and reuse the same numbers: 1 is xlBelowAverage in the first and xlRowGroups in the
// second. A value is written out beside its name, so the order of the rows does not set it.
constexpr Constant kXlAboveBelow[] = {
    {u"xlAboveAverage", 0},
    {u"xlBelowAverage", 1},
    {u"xlEqualAboveAverage", 2},
    {u"xlEqualBelowAverage", 3},
    {u"xlAboveStdDev", 4},
    {u"xlBelowStdDev", 5},
};
// The two arguments are matched by hand. The tables share the element type Constant, so the type
// cannot reveal a name paired with another enumeration's table; after copying a block, change
// both.
DEFINE_ENUMERATION(NjShtXlAboveBelow, kXlAboveBelow);

constexpr Constant kXlCalcFor[] = {
    {u"xlAllValues", 0},
    {u"xlRowGroups", 1},
    {u"xlColGroups", 2},
};
DEFINE_ENUMERATION(NjShtXlCalcFor, kXlCalcFor);

// Starts at -1, so a row's index is its value plus one: xlConditionValuePercent has value 3 but
// sits at index 4. Zero is a real member and does not mean none.
constexpr Constant kXlConditionValueTypes[] = {
    {u"xlConditionValueNone", -1},
    {u"xlConditionValueNumber", 0},
    {u"xlConditionValueLowestValue", 1},
    {u"xlConditionValueHighestValue", 2},
    {u"xlConditionValuePercent", 3},
    {u"xlConditionValueFormula", 4},
    {u"xlConditionValuePercentile", 5},
    {u"xlConditionValueAutomaticMin", 6},
    {u"xlConditionValueAutomaticMax", 7},
};
DEFINE_ENUMERATION(NjShtXlConditionValueTypes, kXlConditionValueTypes);

constexpr Constant kXlContainsOperator[] = {
    {u"xlContains", 0},
    {u"xlDoesNotContain", 1},
    {u"xlBeginsWith", 2},
    {u"xlEndsWith", 3},
};
DEFINE_ENUMERATION(NjShtXlContainsOperator, kXlContainsOperator);

constexpr Constant kXlDataBarAxisPosition[] = {
    {u"xlDataBarAxisAutomatic", 0},
    {u"xlDataBarAxisMidpoint", 1},
    {u"xlDataBarAxisNone", 2},
};
DEFINE_ENUMERATION(NjShtXlDataBarAxisPosition, kXlDataBarAxisPosition);

constexpr Constant kXlDataBarBorderType[] = {
    {u"xlDataBarBorderNone", 0},
    {u"xlDataBarBorderSolid", 1},
};
DEFINE_ENUMERATION(NjShtXlDataBarBorderType, kXlDataBarBorderType);

// Solid is 0 for a fill but 1 for a border, so a value cannot be passed between these two
// enumerations.
constexpr Constant kXlDataBarFillType[] = {
    {u"xlDataBarFillSolid", 0},
    {u"xlDataBarFillGradient", 1},
};
DEFINE_ENUMERATION(NjShtXlDataBarFillType, kXlDataBarFillType);

constexpr Constant kXlDataBarNegativeColorType[] = {
    {u"xlDataBarColor", 0},
    {u"xlDataBarSameAsPositive", 1},
};
DEFINE_ENUMERATION(NjShtXlDataBarNegativeColorType, kXlDataBarNegativeColorType);

constexpr Constant kXlDupeUnique[] = {
    {u"xlUnique", 0},
    {u"xlDuplicate", 1},
};
DEFINE_ENUMERATION(NjShtXlDupeUnique, kXlDupeUnique);

constexpr Constant kXlFormatConditionOperator[] = {
    {u"xlBetween", 1},
    {u"xlNotBetween", 2},
    {u"xlEqual", 3},
    {u"xlNotEqual", 4},
    {u"xlGreater", 5},
    {u"xlLess", 6},
    {u"xlGreaterEqual", 7},
    {u"xlLessEqual", 8},
};
DEFINE_ENUMERATION(NjShtXlFormatConditionOperator, kXlFormatConditionOperator);

// The values have gaps: 7, 14 and 15 have no name. Rows have to be found by value, since
// xlUniqueValues, for one, is at index 6 with value 8.
constexpr Constant kXlFormatConditionType[] = {
    {u"xlCellValue", 1},
    {u"xlExpression", 2},
    {u"xlColorScale", 3},
    {u"xlDatabar", 4},
    {u"xlTop10", 5},
    {u"xlIconSets", 6},
    {u"xlUniqueValues", 8},
    {u"xlTextString", 9},
    {u"xlBlanksCondition", 10},
    {u"xlTimePeriod", 11},
    {u"xlAboveAverageCondition", 12},
    {u"xlNoBlanksCondition", 13},
    {u"xlErrorsCondition", 16},
    {u"xlNoErrorsCondition", 17},
};
DEFINE_ENUMERATION(NjShtXlFormatConditionType, kXlFormatConditionType);

// Reads as two bits: bit 0 picks top over bottom and bit 1 picks the percent form, so
// xlFilterTopPercent is 1 + 2 = 3.
constexpr Constant kXlFormatFilterTypes[] = {
    {u"xlFilterBottom", 0},
    {u"xlFilterTop", 1},
    {u"xlFilterBottomPercent", 2},
    {u"xlFilterTopPercent", 3},
};
DEFINE_ENUMERATION(NjShtXlFormatFilterTypes, kXlFormatFilterTypes);

// Zero is not used: the first row is -1 and the rest run from 1 to 52, so index and value agree
// from index 1 on. Bar icons rise with the count in their name (37 + 4 = 41 for xlIcon4Bars),
// while filled boxes fall (52 - 4 = 48 for xlIcon4FilledBoxes).
constexpr Constant kXlIcon[] = {
    {u"xlIconNoCellIcon", -1},
    {u"xlIconGreenUpArrow", 1},
    {u"xlIconYellowSideArrow", 2},
    {u"xlIconRedDownArrow", 3},
    {u"xlIconGrayUpArrow", 4},
    {u"xlIconGraySideArrow", 5},
    {u"xlIconGrayDownArrow", 6},
    {u"xlIconGreenFlag", 7},
    {u"xlIconYellowFlag", 8},
    {u"xlIconRedFlag", 9},
    {u"xlIconGreenCircle", 10},
    {u"xlIconYellowCircle", 11},
    {u"xlIconRedCircleWithBorder", 12},
    {u"xlIconBlackCircleWithBorder", 13},
    {u"xlIconGreenTrafficLight", 14},
    {u"xlIconYellowTrafficLight", 15},
    {u"xlIconRedTrafficLight", 16},
    {u"xlIconYellowTriangle", 17},
    {u"xlIconRedDiamond", 18},
    {u"xlIconGreenCheckSymbol", 19},
    {u"xlIconYellowExclamationSymbol", 20},
    {u"xlIconRedCrossSymbol", 21},
    {u"xlIconGreenCheck", 22},
    {u"xlIconYellowExclamation", 23},
    {u"xlIconRedCross", 24},
    {u"xlIconYellowUpInclineArrow", 25},
    {u"xlIconYellowDownInclineArrow", 26},
    {u"xlIconGrayUpInclineArrow", 27},
    {u"xlIconGrayDownInclineArrow", 28},
    {u"xlIconRedCircle", 29},
    {u"xlIconPinkCircle", 30},
    {u"xlIconGrayCircle", 31},
    {u"xlIconBlackCircle", 32},
    {u"xlIconCircleWithOneWhiteQuarter", 33},
    {u"xlIconCircleWithTwoWhiteQuarters", 34},
    {u"xlIconCircleWithThreeWhiteQuarters", 35},
    {u"xlIconWhiteCircleAllWhiteQuarters", 36},
    {u"xlIcon0Bars", 37},
    {u"xlIcon1Bar", 38},
    {u"xlIcon2Bars", 39},
    {u"xlIcon3Bars", 40},
    {u"xlIcon4Bars", 41},
    {u"xlIconGoldStar", 42},
    {u"xlIconHalfGoldStar", 43},
    {u"xlIconSilverStar", 44},
    {u"xlIconGreenUpTriangle", 45},
    {u"xlIconYellowDash", 46},
    {u"xlIconRedDownTriangle", 47},
    {u"xlIcon4FilledBoxes", 48},
    {u"xlIcon3FilledBoxes", 49},
    {u"xlIcon2FilledBoxes", 50},
    {u"xlIcon1FilledBox", 51},
    {u"xlIcon0FilledBoxes", 52},
};
DEFINE_ENUMERATION(NjShtXlIcon, kXlIcon);

// Names with the same digit are not all adjacent: the xl3 names hold 1 to 8 and also 18 and 19,
// the xl5 names 14 to 17 and 20. A single range check cannot pick out either group.
constexpr Constant kXlIconSet[] = {
    {u"xlCustomSet", -1},
    {u"xl3Arrows", 1},
    {u"xl3ArrowsGray", 2},
    {u"xl3Flags", 3},
    {u"xl3TrafficLights1", 4},
    {u"xl3TrafficLights2", 5},
    {u"xl3Signs", 6},
    {u"xl3Symbols", 7},
    {u"xl3Symbols2", 8},
    {u"xl4Arrows", 9},
    {u"xl4ArrowsGray", 10},
    {u"xl4RedToBlack", 11},
    {u"xl4CRV", 12},
    {u"xl4TrafficLights", 13},
    {u"xl5Arrows", 14},
    {u"xl5ArrowsGray", 15},
    {u"xl5CRV", 16},
    {u"xl5Quarters", 17},
    {u"xl3Stars", 18},
    {u"xl3Triangles", 19},
    {u"xl5Boxes", 20},
};
DEFINE_ENUMERATION(NjShtXlIconSet, kXlIconSet);

constexpr Constant kXlStdColorScale[] = {
    {u"xlColorScaleRYG", 1},
    {u"xlColorScaleGYR", 2},
    {u"xlColorScaleBlackWhite", 3},
    {u"xlColorScaleWhiteBlack", 4},
};
DEFINE_ENUMERATION(NjShtXlStdColorScale, kXlStdColorScale);

// Numbered differently from kXlDynamicFilterCriteria although the periods overlap: xlTomorrow is 6
// here, and xlFilterTomorrow is 3 there.
constexpr Constant kXlTimePeriods[] = {
    {u"xlToday", 0},
    {u"xlYesterday", 1},
    {u"xlLast7Days", 2},
    {u"xlThisWeek", 3},
    {u"xlLastWeek", 4},
    {u"xlLastMonth", 5},
    {u"xlTomorrow", 6},
    {u"xlNextWeek", 7},
    {u"xlNextMonth", 8},
    {u"xlThisMonth", 9},
};
DEFINE_ENUMERATION(NjShtXlTimePeriods, kXlTimePeriods);

// The row with 1 comes first, so index and value are opposite here.
constexpr Constant kXlTopBottom[] = {
    {u"xlTop10Top", 1},
    {u"xlTop10Bottom", 0},
};
DEFINE_ENUMERATION(NjShtXlTopBottom, kXlTopBottom);
