// Enumerations of the application, its options and its windows.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// The list goes by name and the values do not, so index and value are unrelated: xlCountryCode is
// member 5 and reads 1, while the value 5 belongs to xlListSeparator. The values fill 1 to 45
// without a gap or a repeat, which is a quick check after an edit.
constexpr Constant kXlApplicationInternational[] = {
    {u"xl24HourClock", 33},
    {u"xl4DigitYears", 43},
    {u"xlAlternateArraySeparator", 16},
    {u"xlColumnSeparator", 14},
    {u"xlCountryCode", 1},
    {u"xlCountrySetting", 2},
    {u"xlCurrencyBefore", 37},
    {u"xlCurrencyCode", 25},
    {u"xlCurrencyDigits", 27},
    {u"xlCurrencyLeadingZeros", 40},
    {u"xlCurrencyMinusSign", 38},
    {u"xlCurrencyNegative", 28},
    {u"xlCurrencySpaceBefore", 36},
    {u"xlCurrencyTrailingZeros", 39},
    {u"xlDateOrder", 32},
    {u"xlDateSeparator", 17},
    {u"xlDayCode", 21},
    {u"xlDayLeadingZero", 42},
    {u"xlDecimalSeparator", 3},
    {u"xlGeneralFormatName", 26},
    {u"xlHourCode", 22},
    {u"xlLeftBrace", 12},
    {u"xlLeftBracket", 10},
    {u"xlListSeparator", 5},
    {u"xlLowerCaseColumnLetter", 9},
    {u"xlLowerCaseRowLetter", 8},
    {u"xlMDY", 44},
    {u"xlMetric", 35},
    {u"xlMinuteCode", 23},
    {u"xlMonthCode", 20},
    {u"xlMonthLeadingZero", 41},
    {u"xlMonthNameChars", 30},
    {u"xlNoncurrencyDigits", 29},
    {u"xlNonEnglishFunctions", 34},
    {u"xlRightBrace", 13},
    {u"xlRightBracket", 11},
    {u"xlRowSeparator", 15},
    {u"xlSecondCode", 24},
    {u"xlThousandsSeparator", 4},
    {u"xlTimeLeadingZero", 45},
    {u"xlTimeSeparator", 18},
    {u"xlUpperCaseColumnLetter", 7},
    {u"xlUpperCaseRowLetter", 6},
    {u"xlWeekdayNameChars", 31},
    {u"xlYearCode", 19},
};
DEFINE_ENUMERATION(NjShtXlApplicationInternational, kXlApplicationInternational);

// The two strict rules act as bits: 1 for the initial alef hamza, 2 for the final yaa, and 1 | 2 =
// 3 for both.
constexpr Constant kXlArabicModes[] = {
    {u"xlArabicNone", 0},
    {u"xlArabicStrictAlefHamza", 1},
    {u"xlArabicStrictFinalYaa", 2},
    {u"xlArabicBothStrict", 3},
};
DEFINE_ENUMERATION(NjShtXlArabicModes, kXlArabicModes);

// Small positive and large negative numbers are mixed, so no range check fits. The horizontal and
// vertical values, -4128 and -4166, are the same as in kXlOrientation and kXlPattern.
constexpr Constant kXlArrangeStyle[] = {
    {u"xlArrangeStyleCascade", 7},
    {u"xlArrangeStyleHorizontal", -4128},
    {u"xlArrangeStyleTiled", 1},
    {u"xlArrangeStyleVertical", -4166},
};
DEFINE_ENUMERATION(NjShtXlArrangeStyle, kXlArrangeStyle);

// Neither 0 nor 1 is a calculation mode, so a variable left at zero matches no constant. The -4105
// for automatic also serves kXlCommandUnderlines, kXlPattern and kXlBackground.
constexpr Constant kXlCalculation[] = {
    {u"xlCalculationAutomatic", -4105},
    {u"xlCalculationManual", -4135},
    {u"xlCalculationSemiautomatic", 2},
};
DEFINE_ENUMERATION(NjShtXlCalculation, kXlCalculation);

constexpr Constant kXlCalculationInterruptKey[] = {
    {u"xlNoKey", 0},
    {u"xlEscKey", 1},
    {u"xlAnyKey", 2},
};
DEFINE_ENUMERATION(NjShtXlCalculationInterruptKey, kXlCalculationInterruptKey);

// xlDone is 0, so a nonzero state means that calculation is running or still pending.
constexpr Constant kXlCalculationState[] = {
    {u"xlDone", 0},
    {u"xlCalculating", 1},
    {u"xlPending", 2},
};
DEFINE_ENUMERATION(NjShtXlCalculationState, kXlCalculationState);

// The values cover 0 to 32 and then jump to 63 for xlClipboardFormatBIFF12. That entry stands
// first, so moving it to the end would lower the index of the other 33 by one. Zero is a real
// format here: xlClipboardFormatText is member 30 and reads 0.
constexpr Constant kXlClipboardFormat[] = {
    {u"xlClipboardFormatBIFF12", 63},
    {u"xlClipboardFormatBIFF", 8},
    {u"xlClipboardFormatBIFF2", 18},
    {u"xlClipboardFormatBIFF3", 20},
    {u"xlClipboardFormatBIFF4", 30},
    {u"xlClipboardFormatBinary", 15},
    {u"xlClipboardFormatBitmap", 9},
    {u"xlClipboardFormatCGM", 13},
    {u"xlClipboardFormatCSV", 5},
    {u"xlClipboardFormatDIF", 4},
    {u"xlClipboardFormatDspText", 12},
    {u"xlClipboardFormatEmbeddedObject", 21},
    {u"xlClipboardFormatEmbedSource", 22},
    {u"xlClipboardFormatLink", 11},
    {u"xlClipboardFormatLinkSource", 23},
    {u"xlClipboardFormatLinkSourceDesc", 32},
    {u"xlClipboardFormatMovie", 24},
    {u"xlClipboardFormatNative", 14},
    {u"xlClipboardFormatObjectDesc", 31},
    {u"xlClipboardFormatObjectLink", 19},
    {u"xlClipboardFormatOwnerLink", 17},
    {u"xlClipboardFormatPICT", 2},
    {u"xlClipboardFormatPrintPICT", 3},
    {u"xlClipboardFormatRTF", 7},
    {u"xlClipboardFormatScreenPICT", 29},
    {u"xlClipboardFormatStandardFont", 28},
    {u"xlClipboardFormatStandardScale", 27},
    {u"xlClipboardFormatSYLK", 6},
    {u"xlClipboardFormatTable", 16},
    {u"xlClipboardFormatText", 0},
    {u"xlClipboardFormatToolFace", 25},
    {u"xlClipboardFormatToolFacePICT", 26},
    {u"xlClipboardFormatVALU", 1},
    {u"xlClipboardFormatWK1", 10},
};
DEFINE_ENUMERATION(NjShtXlClipboardFormat, kXlClipboardFormat);

// Off is -4146, not 0, so it must be compared by value. Taken as a truth value, all three settings
// count as true.
constexpr Constant kXlCommandUnderlines[] = {
    {u"xlCommandUnderlinesAutomatic", -4105},
    {u"xlCommandUnderlinesOff", -4146},
    {u"xlCommandUnderlinesOn", 1},
};
DEFINE_ENUMERATION(NjShtXlCommandUnderlines, kXlCommandUnderlines);

// The sign matters: -1 shows the indicator alone, and 1 shows the comment as well. A nonzero test
// cannot tell them apart.
constexpr Constant kXlCommentDisplayMode[] = {
    {u"xlNoIndicator", 0},
    {u"xlCommentIndicatorOnly", -1},
    {u"xlCommentAndIndicator", 1},
};
DEFINE_ENUMERATION(NjShtXlCommentDisplayMode, kXlCommentDisplayMode);

// Neither constant is 0, so a mode of 0 has no name here.
constexpr Constant kXlCutCopyMode[] = {
    {u"xlCopy", 1},
    {u"xlCut", 2},
};
DEFINE_ENUMERATION(NjShtXlCutCopyMode, kXlCutCopyMode);

// Name order puts 2 before 1: member 2 is xlErrorHandler and reads 2, while member 3 is
// xlInterrupt and reads 1.
constexpr Constant kXlEnableCancelKey[] = {
    {u"xlDisabled", 0},
    {u"xlErrorHandler", 2},
    {u"xlInterrupt", 1},
};
DEFINE_ENUMERATION(NjShtXlEnableCancelKey, kXlEnableCancelKey);

// Here index and value agree, as both start at 1: xlNumberAsText is member 3 and reads 3. An entry
// added in the middle would end that. The values are numbers of checks, not bits to be combined.
constexpr Constant kXlErrorChecks[] = {
    {u"xlEvaluateToError", 1},
    {u"xlTextDate", 2},
    {u"xlNumberAsText", 3},
    {u"xlInconsistentFormula", 4},
    {u"xlOmittedCells", 5},
    {u"xlUnlockedFormulaCells", 6},
    {u"xlEmptyCellReferences", 7},
    {u"xlListDataValidation", 8},
    {u"xlInconsistentListFormula", 9},
};
DEFINE_ENUMERATION(NjShtXlErrorChecks, kXlErrorChecks);

constexpr Constant kXlFileValidationPivotMode[] = {
    {u"xlFileValidationPivotDefault", 0},
    {u"xlFileValidationPivotRun", 1},
    {u"xlFileValidationPivotSkip", 2},
};
DEFINE_ENUMERATION(NjShtXlFileValidationPivotMode, kXlFileValidationPivotMode);

constexpr Constant kXlGenerateTableRefs[] = {
    {u"xlGenerateTableRefA1", 0},
    {u"xlGenerateTableRefStruct", 1},
};
DEFINE_ENUMERATION(NjShtXlGenerateTableRefs, kXlGenerateTableRefs);

// Unlike kXlArabicModes, these are not bits: 3 is a mode of its own, not the partial and mixed
// scripts together.
constexpr Constant kXlHebrewModes[] = {
    {u"xlHebrewFullScript", 0},
    {u"xlHebrewPartialScript", 1},
    {u"xlHebrewMixedScript", 2},
    {u"xlHebrewMixedAuthorizedScript", 3},
};
DEFINE_ENUMERATION(NjShtXlHebrewModes, kXlHebrewModes);

// Sorted by name, so the order of the values is lost: xlMicrosoftAccess is member 1 and reads 4,
// and xlMicrosoftWord is member 7 and reads 1.
constexpr Constant kXlMSApplication[] = {
    {u"xlMicrosoftAccess", 4},
    {u"xlMicrosoftFoxPro", 5},
    {u"xlMicrosoftMail", 3},
    {u"xlMicrosoftPowerPoint", 2},
    {u"xlMicrosoftProject", 6},
    {u"xlMicrosoftSchedulePlus", 7},
    {u"xlMicrosoftWord", 1},
};
DEFINE_ENUMERATION(NjShtXlMSApplication, kXlMSApplication);

// xlNoMailSystem is 0 but stands second, so it is member 2. The first member, xlMAPI, reads 1.
constexpr Constant kXlMailSystem[] = {
    {u"xlMAPI", 1},
    {u"xlNoMailSystem", 0},
    {u"xlPowerTalk", 2},
};
DEFINE_ENUMERATION(NjShtXlMailSystem, kXlMailSystem);

constexpr Constant kXlMeasurementUnits[] = {
    {u"xlInches", 0},
    {u"xlCentimeters", 1},
    {u"xlMillimeters", 2},
};
DEFINE_ENUMERATION(NjShtXlMeasurementUnits, kXlMeasurementUnits);

constexpr Constant kXlMouseButton[] = {
    {u"xlNoButton", 0},
    {u"xlPrimaryButton", 1},
    {u"xlSecondaryButton", 2},
};
DEFINE_ENUMERATION(NjShtXlMouseButton, kXlMouseButton);

// xlDefault is -4143, not 0. The same number is xlNormal in kXlWindowState and
// xlToolbarProtectionNone in kXlToolbarProtection, so a bare value does not tell which enumeration
// it came from.
constexpr Constant kXlMousePointer[] = {
    {u"xlIBeam", 3},
    {u"xlDefault", -4143},
    {u"xlNorthwestArrow", 1},
    {u"xlWait", 2},
};
DEFINE_ENUMERATION(NjShtXlMousePointer, kXlMousePointer);

// Both spellings together are 1 | 2 = 3. There is no constant for neither, so 0 has no name.
constexpr Constant kXlPortugueseReform[] = {
    {u"xlPortuguesePreReform", 1},
    {u"xlPortuguesePostReform", 2},
    {u"xlPortugueseBoth", 3},
};
DEFINE_ENUMERATION(NjShtXlPortugueseReform, kXlPortugueseReform);

constexpr Constant kXlProtectedViewCloseReason[] = {
    {u"xlProtectedViewCloseNormal", 0},
    {u"xlProtectedViewCloseEdit", 1},
    {u"xlProtectedViewCloseForced", 2},
};
DEFINE_ENUMERATION(NjShtXlProtectedViewCloseReason, kXlProtectedViewCloseReason);

// Not interchangeable with kXlWindowState: a minimized window is 1 here and -4140 there.
constexpr Constant kXlProtectedViewWindowState[] = {
    {u"xlProtectedViewWindowNormal", 0},
    {u"xlProtectedViewWindowMinimized", 1},
    {u"xlProtectedViewWindowMaximized", 2},
};
DEFINE_ENUMERATION(NjShtXlProtectedViewWindowState, kXlProtectedViewWindowState);

constexpr Constant kXlQuickAnalysisMode[] = {
    {u"xlLensOnly", 0},
    {u"xlFormatConditions", 1},
    {u"xlRecommendedCharts", 2},
    {u"xlTotals", 3},
    {u"xlTables", 4},
    {u"xlSparklines", 5},
};
DEFINE_ENUMERATION(NjShtXlQuickAnalysisMode, kXlQuickAnalysisMode);

// The values run from 1 to 14 in list order, so index and value are equal. Zero names no control
// type.
constexpr Constant kXlSmartTagControlType[] = {
    {u"xlSmartTagControlSmartTag", 1},
    {u"xlSmartTagControlLink", 2},
    {u"xlSmartTagControlHelp", 3},
    {u"xlSmartTagControlHelpURL", 4},
    {u"xlSmartTagControlSeparator", 5},
    {u"xlSmartTagControlButton", 6},
    {u"xlSmartTagControlLabel", 7},
    {u"xlSmartTagControlImage", 8},
    {u"xlSmartTagControlCheckbox", 9},
    {u"xlSmartTagControlTextbox", 10},
    {u"xlSmartTagControlListbox", 11},
    {u"xlSmartTagControlCombo", 12},
    {u"xlSmartTagControlActiveX", 13},
    {u"xlSmartTagControlRadioGroup", 14},
};
DEFINE_ENUMERATION(NjShtXlSmartTagControlType, kXlSmartTagControlType);

// Zero shows the most, both indicator and button. Showing nothing is 1, so a zero default does not
// switch the display off.
constexpr Constant kXlSmartTagDisplayMode[] = {
    {u"xlIndicatorAndButton", 0},
    {u"xlDisplayNone", 1},
    {u"xlButtonOnly", 2},
};
DEFINE_ENUMERATION(NjShtXlSmartTagDisplayMode, kXlSmartTagDisplayMode);

// The middle value, 1, accepts both forms, and 0 and 2 accept one each, so the values cannot be
// tested as bits.
constexpr Constant kXlSpanishModes[] = {
    {u"xlSpanishTuteoOnly", 0},
    {u"xlSpanishTuteoAndVoseo", 1},
    {u"xlSpanishVoseoOnly", 2},
};
DEFINE_ENUMERATION(NjShtXlSpanishModes, kXlSpanishModes);

constexpr Constant kXlSpeakDirection[] = {
    {u"xlSpeakByRows", 0},
    {u"xlSpeakByColumns", 1},
};
DEFINE_ENUMERATION(NjShtXlSpeakDirection, kXlSpeakDirection);

constexpr Constant kXlThreadMode[] = {
    {u"xlThreadModeAutomatic", 0},
    {u"xlThreadModeManual", 1},
};
DEFINE_ENUMERATION(NjShtXlThreadMode, kXlThreadMode);

// Not bits, unlike kMsoBarProtection: 3 is xlNoDockingChanges, not 1 and 2 together. No protection
// is -4143, so a test against 0 does not detect it.
constexpr Constant kXlToolbarProtection[] = {
    {u"xlNoButtonChanges", 1},
    {u"xlNoChanges", 4},
    {u"xlNoDockingChanges", 3},
    {u"xlToolbarProtectionNone", -4143},
    {u"xlNoShapeChanges", 2},
};
DEFINE_ENUMERATION(NjShtXlToolbarProtection, kXlToolbarProtection);

// All three values are negative, and the larger number is not the larger window, so compare for
// equality and not by order.
constexpr Constant kXlWindowState[] = {
    {u"xlMaximized", -4137},
    {u"xlMinimized", -4140},
    {u"xlNormal", -4143},
};
DEFINE_ENUMERATION(NjShtXlWindowState, kXlWindowState);

// The positive values skip 2, and xlInfo is -4129, so a loop from 1 to 5 meets a value without a
// name and passes xlInfo by.
constexpr Constant kXlWindowType[] = {
    {u"xlChartAsWindow", 5},
    {u"xlChartInPlace", 4},
    {u"xlClipboard", 3},
    {u"xlInfo", -4129},
    {u"xlWorkbook", 1},
};
DEFINE_ENUMERATION(NjShtXlWindowType, kXlWindowType);

constexpr Constant kXlWindowView[] = {
    {u"xlNormalView", 1},
    {u"xlPageBreakPreview", 2},
    {u"xlPageLayoutView", 3},
};
DEFINE_ENUMERATION(NjShtXlWindowView, kXlWindowView);
