// Enumerations of cell formats and table styles.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

constexpr Constant kXlBordersIndex[] = {
    {u"xlInsideHorizontal", 12},
    {u"xlInsideVertical", 11},
    {u"xlDiagonalDown", 5},
    {u"xlDiagonalUp", 6},
    {u"xlEdgeBottom", 9},
    {u"xlEdgeLeft", 7},
    {u"xlEdgeRight", 10},
    {u"xlEdgeTop", 8},
};
DEFINE_ENUMERATION(NjShtXlBordersIndex, kXlBordersIndex);

constexpr Constant kXlGradientFillType[] = {
    {u"xlGradientFillLinear", 0},
    {u"xlGradientFillPath", 1},
};
DEFINE_ENUMERATION(NjShtXlGradientFillType, kXlGradientFillType);

// No line is -4142, not 0, and the same number means none in kXlPattern and kXlRangeAutoFormat.
// Solid and dashed styles are spread over both signs, so the sign says nothing about whether a
// line is drawn.
constexpr Constant kXlLineStyle[] = {
    {u"xlContinuous", 1},
    {u"xlDash", -4115},
    {u"xlDashDot", 4},
    {u"xlDashDotDot", 5},
    {u"xlDot", -4118},
    {u"xlDouble", -4119},
    {u"xlSlantDashDot", 13},
    {u"xlLineStyleNone", -4142},
};
DEFINE_ENUMERATION(NjShtXlLineStyle, kXlLineStyle);

// All values are negative, so a positive number, such as an angle in degrees, cannot be mistaken
// for one of these constants.
constexpr Constant kXlOrientation[] = {
    {u"xlDownward", -4170},
    {u"xlHorizontal", -4128},
    {u"xlUpward", -4171},
    {u"xlVertical", -4166},
};
DEFINE_ENUMERATION(NjShtXlOrientation, kXlOrientation);

// The number in a gray's name is not its value: xlPatternGray8 reads 18, xlPatternGray16 reads 17
// and xlPatternGray25 reads -4124. xlPatternSemiGray75, at 10, is a different pattern from
// xlPatternGray75, at -4126. The two gradients stand last as members 21 and 22, outside the name
// order; sorted in, they would shift the indexes of the entries after them.
constexpr Constant kXlPattern[] = {
    {u"xlPatternAutomatic", -4105},
    {u"xlPatternChecker", 9},
    {u"xlPatternCrissCross", 16},
    {u"xlPatternDown", -4121},
    {u"xlPatternGray16", 17},
    {u"xlPatternGray25", -4124},
    {u"xlPatternGray50", -4125},
    {u"xlPatternGray75", -4126},
    {u"xlPatternGray8", 18},
    {u"xlPatternGrid", 15},
    {u"xlPatternHorizontal", -4128},
    {u"xlPatternLightDown", 13},
    {u"xlPatternLightHorizontal", 11},
    {u"xlPatternLightUp", 14},
    {u"xlPatternLightVertical", 12},
    {u"xlPatternNone", -4142},
    {u"xlPatternSemiGray75", 10},
    {u"xlPatternSolid", 1},
    {u"xlPatternUp", -4162},
    {u"xlPatternVertical", -4166},
    {u"xlPatternLinearGradient", 4000},
    {u"xlPatternRectangularGradient", 4001},
};
DEFINE_ENUMERATION(NjShtXlPattern, kXlPattern);

constexpr Constant kXlPhoneticAlignment[] = {
    {u"xlPhoneticAlignNoControl", 0},
    {u"xlPhoneticAlignLeft", 1},
    {u"xlPhoneticAlignCenter", 2},
    {u"xlPhoneticAlignDistributed", 3},
};
DEFINE_ENUMERATION(NjShtXlPhoneticAlignment, kXlPhoneticAlignment);

// Zero is a real conversion, to half-width katakana. Leaving the text unconverted is 3, so a zero
// default is not neutral.
constexpr Constant kXlPhoneticCharacterType[] = {
    {u"xlKatakanaHalf", 0},
    {u"xlKatakana", 1},
    {u"xlHiragana", 2},
    {u"xlNoConversion", 3},
};
DEFINE_ENUMERATION(NjShtXlPhoneticCharacterType, kXlPhoneticCharacterType);

// Some groups follow a rule: report n is 20 + n, so report 10 is 30, and table n is 31 + n, so
// table 10 is 41. The local formats do not: they take 15, 16, 19 and 20, with 17 used by
// xlRangeAutoFormatAccounting4 and 18 by nothing. There are also two constants for no format, 42
// for xlRangeAutoFormatPTNone and -4142 for xlRangeAutoFormatNone, and they are not equal.
constexpr Constant kXlRangeAutoFormat[] = {
    {u"xlRangeAutoFormat3DEffects1", 13},
    {u"xlRangeAutoFormat3DEffects2", 14},
    {u"xlRangeAutoFormatAccounting1", 4},
    {u"xlRangeAutoFormatAccounting2", 5},
    {u"xlRangeAutoFormatAccounting3", 6},
    {u"xlRangeAutoFormatAccounting4", 17},
    {u"xlRangeAutoFormatClassic1", 1},
    {u"xlRangeAutoFormatClassic2", 2},
    {u"xlRangeAutoFormatClassic3", 3},
    {u"xlRangeAutoFormatColor1", 7},
    {u"xlRangeAutoFormatColor2", 8},
    {u"xlRangeAutoFormatColor3", 9},
    {u"xlRangeAutoFormatList1", 10},
    {u"xlRangeAutoFormatList2", 11},
    {u"xlRangeAutoFormatList3", 12},
    {u"xlRangeAutoFormatLocalFormat1", 15},
    {u"xlRangeAutoFormatLocalFormat2", 16},
    {u"xlRangeAutoFormatLocalFormat3", 19},
    {u"xlRangeAutoFormatLocalFormat4", 20},
    {u"xlRangeAutoFormatReport1", 21},
    {u"xlRangeAutoFormatReport2", 22},
    {u"xlRangeAutoFormatReport3", 23},
    {u"xlRangeAutoFormatReport4", 24},
    {u"xlRangeAutoFormatReport5", 25},
    {u"xlRangeAutoFormatReport6", 26},
    {u"xlRangeAutoFormatReport7", 27},
    {u"xlRangeAutoFormatReport8", 28},
    {u"xlRangeAutoFormatReport9", 29},
    {u"xlRangeAutoFormatReport10", 30},
    {u"xlRangeAutoFormatClassicPivotTable", 31},
    {u"xlRangeAutoFormatTable1", 32},
    {u"xlRangeAutoFormatTable2", 33},
    {u"xlRangeAutoFormatTable3", 34},
    {u"xlRangeAutoFormatTable4", 35},
    {u"xlRangeAutoFormatTable5", 36},
    {u"xlRangeAutoFormatTable6", 37},
    {u"xlRangeAutoFormatTable7", 38},
    {u"xlRangeAutoFormatTable8", 39},
    {u"xlRangeAutoFormatTable9", 40},
    {u"xlRangeAutoFormatTable10", 41},
    {u"xlRangeAutoFormatPTNone", 42},
    {u"xlRangeAutoFormatNone", -4142},
    {u"xlRangeAutoFormatSimple", -4154},
};
DEFINE_ENUMERATION(NjShtXlRangeAutoFormat, kXlRangeAutoFormat);

// Two values have two names: 2 is xlTotalRow and xlGrandTotalRow, 4 is xlLastColumn and
// xlGrandTotalColumn. A value therefore cannot be turned back into one name, but each name keeps
// its own index. The repeats also widen the gap between index and value: xlHeaderRow reads 1 as
// member 2, and from xlGrandTotalColumn on the index is the value plus three, so xlRowStripe1
// reads 5 as member 8.
constexpr Constant kXlTableStyleElementType[] = {
    {u"xlWholeTable", 0},
    {u"xlHeaderRow", 1},
    {u"xlTotalRow", 2},
    {u"xlGrandTotalRow", 2},
    {u"xlFirstColumn", 3},
    {u"xlLastColumn", 4},
    {u"xlGrandTotalColumn", 4},
    {u"xlRowStripe1", 5},
    {u"xlRowStripe2", 6},
    {u"xlColumnStripe1", 7},
    {u"xlColumnStripe2", 8},
    {u"xlFirstHeaderCell", 9},
    {u"xlLastHeaderCell", 10},
    {u"xlFirstTotalCell", 11},
    {u"xlLastTotalCell", 12},
    {u"xlSubtotalColumn1", 13},
    {u"xlSubtotalColumn2", 14},
    {u"xlSubtotalColumn3", 15},
    {u"xlSubtotalRow1", 16},
    {u"xlSubtotalRow2", 17},
    {u"xlSubtotalRow3", 18},
    {u"xlBlankRow", 19},
    {u"xlColumnSubheading1", 20},
    {u"xlColumnSubheading2", 21},
    {u"xlColumnSubheading3", 22},
    {u"xlRowSubheading1", 23},
    {u"xlRowSubheading2", 24},
    {u"xlRowSubheading3", 25},
    {u"xlPageFieldLabels", 26},
    {u"xlPageFieldValues", 27},
    {u"xlSlicerUnselectedItemWithData", 28},
    {u"xlSlicerUnselectedItemWithNoData", 29},
    {u"xlSlicerSelectedItemWithData", 30},
    {u"xlSlicerSelectedItemWithNoData", 31},
    {u"xlSlicerHoveredUnselectedItemWithData", 32},
    {u"xlSlicerHoveredSelectedItemWithData", 33},
    {u"xlSlicerHoveredUnselectedItemWithNoData", 34},
    {u"xlSlicerHoveredSelectedItemWithNoData", 35},
    {u"xlTimelineSelectionLabel", 36},
    {u"xlTimelineTimeLevel", 37},
    {u"xlTimelinePeriodLabels1", 38},
    {u"xlTimelinePeriodLabels2", 39},
    {u"xlTimelineSelectedTimeBlock", 40},
    {u"xlTimelineUnselectedTimeBlock", 41},
    {u"xlTimelineSelectedTimeBlockSpace", 42},
};
DEFINE_ENUMERATION(NjShtXlTableStyleElementType, kXlTableStyleElementType);

// Zero means that the font does not come from the theme, so a nonzero test finds both theme fonts.
constexpr Constant kXlThemeFont[] = {
    {u"xlThemeFontNone", 0},
    {u"xlThemeFontMajor", 1},
    {u"xlThemeFontMinor", 2},
};
DEFINE_ENUMERATION(NjShtXlThemeFont, kXlThemeFont);
