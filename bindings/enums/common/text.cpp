// Enumerations of text frames, paragraphs, fonts and equations.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Declares the constants for text frames, paragraphs, bullets, tabs, fonts, text effects and
// equations, each table followed by the macro line that registers it under its binding name. Mixed
// is -2 wherever it occurs; kMsoTextChangeCase and kCommonMathType do without it. Some tables
// number their real members from 0 and others from 1, even where they cover the same idea, so a
// value has meaning only together with its enumeration. The last table also passes an option that
// changes where its member indexes start.
constexpr Constant kMsoAutoSize[] = {
    {u"msoAutoSizeMixed", -2},
    {u"msoAutoSizeNone", 0},
    {u"msoAutoSizeShapeToFitText", 1},
    {u"msoAutoSizeTextToFitShape", 2},
};
DEFINE_ENUMERATION(NjCmnMsoAutoSize, kMsoAutoSize);

// Covers nearly the same positions as kMsoTextFontAlign with other numbers: baseline is 1 here and
// 3 there, top is 2 here and 1 there, and automatic is 5 here and 0 there. Convert by name, never
// by value.
constexpr Constant kMsoBaselineAlignment[] = {
    {u"msoBaselineAlignMixed", -2},
    {u"msoBaselineAlignBaseline", 1},
    {u"msoBaselineAlignTop", 2},
    {u"msoBaselineAlignCenter", 3},
    {u"msoBaselineAlignFarEast50", 4},
    {u"msoBaselineAlignAuto", 5},
};
DEFINE_ENUMERATION(NjCmnMsoBaselineAlignment, kMsoBaselineAlignment);

// Gives the kind of bullet. For a numbered one (2), the look of the number comes from
// kMsoNumberedBulletStyle, whose names share the prefix msoBullet.
constexpr Constant kMsoBulletType[] = {
    {u"msoBulletMixed", -2},
    {u"msoBulletNone", 0},
    {u"msoBulletUnnumbered", 1},
    {u"msoBulletNumbered", 2},
    {u"msoBulletPicture", 3},
};
DEFINE_ENUMERATION(NjCmnMsoBulletType, kMsoBulletType);

// Native data is 1 and plain text 4; zero matches no member.
constexpr Constant kMsoClipboardFormat[] = {
    {u"msoClipboardFormatMixed", -2},
    {u"msoClipboardFormatNative", 1},
    {u"msoClipboardFormatHTML", 2},
    {u"msoClipboardFormatRTF", 3},
    {u"msoClipboardFormatPlainText", 4},
};
DEFINE_ENUMERATION(NjCmnMsoClipboardFormat, kMsoClipboardFormat);

// The names spell out the pattern, and their case matters: M stands for the month and m for
// minutes, while H goes with the 24-hour forms and h with the AMPM ones. So msoDateTimeHmm is 10
// and msoDateTimehmmAMPM is 12. Changing the case of a letter would make it a different name.
constexpr Constant kMsoDateTimeFormat[] = {
    {u"msoDateTimeFormatMixed", -2},
    {u"msoDateTimeMdyy", 1},
    {u"msoDateTimeddddMMMMddyyyy", 2},
    {u"msoDateTimedMMMMyyyy", 3},
    {u"msoDateTimeMMMMdyyyy", 4},
    {u"msoDateTimedMMMyy", 5},
    {u"msoDateTimeMMMMyy", 6},
    {u"msoDateTimeMMyy", 7},
    {u"msoDateTimeMMddyyHmm", 8},
    {u"msoDateTimeMMddyyhmmAMPM", 9},
    {u"msoDateTimeHmm", 10},
    {u"msoDateTimeHmmss", 11},
    {u"msoDateTimehmmAMPM", 12},
    {u"msoDateTimehmmssAMPM", 13},
    {u"msoDateTimeFigureOut", 14},
};
DEFINE_ENUMERATION(NjCmnMsoDateTimeFormat, kMsoDateTimeFormat);

// No anchor is 1 here, not 0. The names share the prefix msoAnchor with kMsoVerticalAnchor, where
// 1 is msoAnchorTop and the middle is called Middle, not Center.
constexpr Constant kMsoHorizontalAnchor[] = {
    {u"msoHorizontalAnchorMixed", -2},
    {u"msoAnchorNone", 1},
    {u"msoAnchorCenter", 2},
};
DEFINE_ENUMERATION(NjCmnMsoHorizontalAnchor, kMsoHorizontalAnchor);

// Zero is a real style, lower-case letters with a period, and does not mean that there is no
// bullet; that is msoBulletNone in kMsoBulletType. LC and UC stand for lower and upper case.
// Styles of one script are not kept together: msoBulletAlphaLCPeriod is 0, but its parenthesis
// forms are 8 and 9. The order of the endings changes as well, since lower-case Roman has
// ParenBoth, ParenRight, Period at 4 to 6, while Thai letters have Period, ParenRight, ParenBoth
// at 30 to 32.
constexpr Constant kMsoNumberedBulletStyle[] = {
    {u"msoBulletStyleMixed", -2},
    {u"msoBulletAlphaLCPeriod", 0},
    {u"msoBulletAlphaUCPeriod", 1},
    {u"msoBulletArabicParenRight", 2},
    {u"msoBulletArabicPeriod", 3},
    {u"msoBulletRomanLCParenBoth", 4},
    {u"msoBulletRomanLCParenRight", 5},
    {u"msoBulletRomanLCPeriod", 6},
    {u"msoBulletRomanUCPeriod", 7},
    {u"msoBulletAlphaLCParenBoth", 8},
    {u"msoBulletAlphaLCParenRight", 9},
    {u"msoBulletAlphaUCParenBoth", 10},
    {u"msoBulletAlphaUCParenRight", 11},
    {u"msoBulletArabicParenBoth", 12},
    {u"msoBulletArabicPlain", 13},
    {u"msoBulletRomanUCParenBoth", 14},
    {u"msoBulletRomanUCParenRight", 15},
    {u"msoBulletSimpChinPlain", 16},
    {u"msoBulletSimpChinPeriod", 17},
    {u"msoBulletCircleNumDBPlain", 18},
    {u"msoBulletCircleNumWDWhitePlain", 19},
    {u"msoBulletCircleNumWDBlackPlain", 20},
    {u"msoBulletTradChinPlain", 21},
    {u"msoBulletTradChinPeriod", 22},
    {u"msoBulletArabicAlphaDash", 23},
    {u"msoBulletArabicAbjadDash", 24},
    {u"msoBulletHebrewAlphaDash", 25},
    {u"msoBulletKanjiKoreanPlain", 26},
    {u"msoBulletKanjiKoreanPeriod", 27},
    {u"msoBulletArabicDBPlain", 28},
    {u"msoBulletArabicDBPeriod", 29},
    {u"msoBulletThaiAlphaPeriod", 30},
    {u"msoBulletThaiAlphaParenRight", 31},
    {u"msoBulletThaiAlphaParenBoth", 32},
    {u"msoBulletThaiNumPeriod", 33},
    {u"msoBulletThaiNumParenRight", 34},
    {u"msoBulletThaiNumParenBoth", 35},
    {u"msoBulletHindiAlphaPeriod", 36},
    {u"msoBulletHindiNumPeriod", 37},
    {u"msoBulletKanjiSimpChinDBPeriod", 38},
    {u"msoBulletHindiNumParenRight", 39},
    {u"msoBulletHindiAlpha1Period", 40},
};
DEFINE_ENUMERATION(NjCmnMsoNumberedBulletStyle, kMsoNumberedBulletStyle);

// The low form of justify is 7, away from msoAlignJustify at 4, so a check for justified text
// cannot use a simple range: 5 and 6 are the distributed forms.
constexpr Constant kMsoParagraphAlignment[] = {
    {u"msoAlignMixed", -2},
    {u"msoAlignLeft", 1},
    {u"msoAlignCenter", 2},
    {u"msoAlignRight", 3},
    {u"msoAlignJustify", 4},
    {u"msoAlignDistribute", 5},
    {u"msoAlignThaiDistribute", 6},
    {u"msoAlignJustifyLow", 7},
};
DEFINE_ENUMERATION(NjCmnMsoParagraphAlignment, kMsoParagraphAlignment);

// The digit in a name is its value, unlike in kMsoWarpFormat and kMsoPresetTextEffect, where the
// value is one less. Zero means no path.
constexpr Constant kMsoPathFormat[] = {
    {u"msoPathTypeMixed", -2},
    {u"msoPathTypeNone", 0},
    {u"msoPathType1", 1},
    {u"msoPathType2", 2},
    {u"msoPathType3", 3},
    {u"msoPathType4", 4},
};
DEFINE_ENUMERATION(NjCmnMsoPathFormat, kMsoPathFormat);

// The value is one less than the number in the name: msoTextEffect1 is 0, msoTextEffect20 is 19
// and msoTextEffect50 is 49. Using the number from the name as the value would select the next
// effect.
constexpr Constant kMsoPresetTextEffect[] = {
    {u"msoTextEffectMixed", -2},
    {u"msoTextEffect1", 0},
    {u"msoTextEffect2", 1},
    {u"msoTextEffect3", 2},
    {u"msoTextEffect4", 3},
    {u"msoTextEffect5", 4},
    {u"msoTextEffect6", 5},
    {u"msoTextEffect7", 6},
    {u"msoTextEffect8", 7},
    {u"msoTextEffect9", 8},
    {u"msoTextEffect10", 9},
    {u"msoTextEffect11", 10},
    {u"msoTextEffect12", 11},
    {u"msoTextEffect13", 12},
    {u"msoTextEffect14", 13},
    {u"msoTextEffect15", 14},
    {u"msoTextEffect16", 15},
    {u"msoTextEffect17", 16},
    {u"msoTextEffect18", 17},
    {u"msoTextEffect19", 18},
    {u"msoTextEffect20", 19},
    {u"msoTextEffect21", 20},
    {u"msoTextEffect22", 21},
    {u"msoTextEffect23", 22},
    {u"msoTextEffect24", 23},
    {u"msoTextEffect25", 24},
    {u"msoTextEffect26", 25},
    {u"msoTextEffect27", 26},
    {u"msoTextEffect28", 27},
    {u"msoTextEffect29", 28},
    {u"msoTextEffect30", 29},
    {u"msoTextEffect31", 30},
    {u"msoTextEffect32", 31},
    {u"msoTextEffect33", 32},
    {u"msoTextEffect34", 33},
    {u"msoTextEffect35", 34},
    {u"msoTextEffect36", 35},
    {u"msoTextEffect37", 36},
    {u"msoTextEffect38", 37},
    {u"msoTextEffect39", 38},
    {u"msoTextEffect40", 39},
    {u"msoTextEffect41", 40},
    {u"msoTextEffect42", 41},
    {u"msoTextEffect43", 42},
    {u"msoTextEffect44", 43},
    {u"msoTextEffect45", 44},
    {u"msoTextEffect46", 45},
    {u"msoTextEffect47", 46},
    {u"msoTextEffect48", 47},
    {u"msoTextEffect49", 48},
    {u"msoTextEffect50", 49},
};
DEFINE_ENUMERATION(NjCmnMsoPresetTextEffect, kMsoPresetTextEffect);

// Counts from 1, unlike the preset effects above, so 1 is plain text here and msoTextEffect2
// there. Most shapes come in pairs of opposite directions on neighbouring values, such as
// msoTextEffectShapeCurveUp at 17 and msoTextEffectShapeCurveDown at 18.
constexpr Constant kMsoPresetTextEffectShape[] = {
    {u"msoTextEffectShapeMixed", -2},
    {u"msoTextEffectShapePlainText", 1},
    {u"msoTextEffectShapeStop", 2},
    {u"msoTextEffectShapeTriangleUp", 3},
    {u"msoTextEffectShapeTriangleDown", 4},
    {u"msoTextEffectShapeChevronUp", 5},
    {u"msoTextEffectShapeChevronDown", 6},
    {u"msoTextEffectShapeRingInside", 7},
    {u"msoTextEffectShapeRingOutside", 8},
    {u"msoTextEffectShapeArchUpCurve", 9},
    {u"msoTextEffectShapeArchDownCurve", 10},
    {u"msoTextEffectShapeCircleCurve", 11},
    {u"msoTextEffectShapeButtonCurve", 12},
    {u"msoTextEffectShapeArchUpPour", 13},
    {u"msoTextEffectShapeArchDownPour", 14},
    {u"msoTextEffectShapeCirclePour", 15},
    {u"msoTextEffectShapeButtonPour", 16},
    {u"msoTextEffectShapeCurveUp", 17},
    {u"msoTextEffectShapeCurveDown", 18},
    {u"msoTextEffectShapeCanUp", 19},
    {u"msoTextEffectShapeCanDown", 20},
    {u"msoTextEffectShapeWave1", 21},
    {u"msoTextEffectShapeWave2", 22},
    {u"msoTextEffectShapeDoubleWave1", 23},
    {u"msoTextEffectShapeDoubleWave2", 24},
    {u"msoTextEffectShapeInflate", 25},
    {u"msoTextEffectShapeDeflate", 26},
    {u"msoTextEffectShapeInflateBottom", 27},
    {u"msoTextEffectShapeDeflateBottom", 28},
    {u"msoTextEffectShapeInflateTop", 29},
    {u"msoTextEffectShapeDeflateTop", 30},
    {u"msoTextEffectShapeDeflateInflate", 31},
    {u"msoTextEffectShapeDeflateInflateDeflate", 32},
    {u"msoTextEffectShapeFadeRight", 33},
    {u"msoTextEffectShapeFadeLeft", 34},
    {u"msoTextEffectShapeFadeUp", 35},
    {u"msoTextEffectShapeFadeDown", 36},
    {u"msoTextEffectShapeSlantUp", 37},
    {u"msoTextEffectShapeSlantDown", 38},
    {u"msoTextEffectShapeCascadeUp", 39},
    {u"msoTextEffectShapeCascadeDown", 40},
};
DEFINE_ENUMERATION(NjCmnMsoPresetTextEffectShape, kMsoPresetTextEffectShape);

// Has the same four kinds as kMsoTextTabAlign, each one higher: a decimal tab is 4 here and 3
// there. Mixed is -2 in both, so a conversion that adds or subtracts 1 must leave it alone.
constexpr Constant kMsoTabStopType[] = {
    {u"msoTabStopMixed", -2},
    {u"msoTabStopLeft", 1},
    {u"msoTabStopCenter", 2},
    {u"msoTabStopRight", 3},
    {u"msoTabStopDecimal", 4},
};
DEFINE_ENUMERATION(NjCmnMsoTabStopType, kMsoTabStopType);

// Small capitals are 1 and full capitals 2, so testing for non-zero covers both but also lets
// Mixed through.
constexpr Constant kMsoTextCaps[] = {
    {u"msoCapsMixed", -2},
    {u"msoNoCaps", 0},
    {u"msoSmallCaps", 1},
    {u"msoAllCaps", 2},
};
DEFINE_ENUMERATION(NjCmnMsoTextCaps, kMsoTextCaps);

// These name a change to apply to text and not a state to read back, which fits the lack of a
// Mixed member. The resulting case is not to be confused with the display setting in kMsoTextCaps.
constexpr Constant kMsoTextChangeCase[] = {
    {u"msoCaseSentence", 1},
    {u"msoCaseLower", 2},
    {u"msoCaseUpper", 3},
    {u"msoCaseTitle", 4},
    {u"msoCaseToggle", 5},
};
DEFINE_ENUMERATION(NjCmnMsoTextChangeCase, kMsoTextChangeCase);

// Zero turns the wrapping rule off; 1 to 3 choose between the standard, strict and custom rules.
constexpr Constant kMsoTextCharWrap[] = {
    {u"msoCharWrapMixed", -2},
    {u"msoNoCharWrap", 0},
    {u"msoStandardCharWrap", 1},
    {u"msoStrictCharWrap", 2},
    {u"msoCustomCharWrap", 3},
};
DEFINE_ENUMERATION(NjCmnMsoTextCharWrap, kMsoTextCharWrap);

// Left to right is 1 and not 0, so a zeroed variable holds no valid direction.
constexpr Constant kMsoTextDirection[] = {
    {u"msoTextDirectionMixed", -2},
    {u"msoTextDirectionLeftToRight", 1},
    {u"msoTextDirectionRightToLeft", 2},
};
DEFINE_ENUMERATION(NjCmnMsoTextDirection, kMsoTextDirection);

// Left, centred and right are 1 to 3 as in kMsoParagraphAlignment, but the two part at 4: letter
// justify here, ordinary justify there.
constexpr Constant kMsoTextEffectAlignment[] = {
    {u"msoTextEffectAlignmentMixed", -2},
    {u"msoTextEffectAlignmentLeft", 1},
    {u"msoTextEffectAlignmentCentered", 2},
    {u"msoTextEffectAlignmentRight", 3},
    {u"msoTextEffectAlignmentLetterJustify", 4},
    {u"msoTextEffectAlignmentWordJustify", 5},
    {u"msoTextEffectAlignmentStretchJustify", 6},
};
DEFINE_ENUMERATION(NjCmnMsoTextEffectAlignment, kMsoTextEffectAlignment);

// Zero is the automatic setting, not a position. See kMsoBaselineAlignment for the similar table
// with different numbers.
constexpr Constant kMsoTextFontAlign[] = {
    {u"msoFontAlignMixed", -2},
    {u"msoFontAlignAuto", 0},
    {u"msoFontAlignTop", 1},
    {u"msoFontAlignCenter", 2},
    {u"msoFontAlignBaseline", 3},
    {u"msoFontAlignBottom", 4},
};
DEFINE_ENUMERATION(NjCmnMsoTextFontAlign, kMsoTextFontAlign);

// The FarEast members are orientations of their own: msoTextOrientationVerticalFarEast is 4 and
// msoTextOrientationVertical is 5.
constexpr Constant kMsoTextOrientation[] = {
    {u"msoTextOrientationMixed", -2},
    {u"msoTextOrientationHorizontal", 1},
    {u"msoTextOrientationUpward", 2},
    {u"msoTextOrientationDownward", 3},
    {u"msoTextOrientationVerticalFarEast", 4},
    {u"msoTextOrientationVertical", 5},
    {u"msoTextOrientationHorizontalRotatedFarEast", 6},
};
DEFINE_ENUMERATION(NjCmnMsoTextOrientation, kMsoTextOrientation);

// Single is 1 and double 2, whereas in kMsoTextUnderlineType single is 2 and double 3.
constexpr Constant kMsoTextStrike[] = {
    {u"msoStrikeMixed", -2},
    {u"msoNoStrike", 0},
    {u"msoSingleStrike", 1},
    {u"msoDoubleStrike", 2},
};
DEFINE_ENUMERATION(NjCmnMsoTextStrike, kMsoTextStrike);

// The zero-based counterpart of kMsoTabStopType: left is 0 here, so zero must not be read as the
// lack of a tab.
constexpr Constant kMsoTextTabAlign[] = {
    {u"msoTabAlignMixed", -2},
    {u"msoTabAlignLeft", 0},
    {u"msoTabAlignCenter", 1},
    {u"msoTabAlignRight", 2},
    {u"msoTabAlignDecimal", 3},
};
DEFINE_ENUMERATION(NjCmnMsoTextTabAlign, kMsoTextTabAlign);

// From 5 to 16 the styles come in pairs, with the heavy form one above the light one: dotted is 5
// and 6, wavy 15 and 16. The solid line breaks this pattern, with single at 2, double at 3 and
// heavy at 4. The value 1 underlines words only and is not the plain single line.
constexpr Constant kMsoTextUnderlineType[] = {
    {u"msoUnderlineMixed", -2},
    {u"msoNoUnderline", 0},
    {u"msoUnderlineWords", 1},
    {u"msoUnderlineSingleLine", 2},
    {u"msoUnderlineDoubleLine", 3},
    {u"msoUnderlineHeavyLine", 4},
    {u"msoUnderlineDottedLine", 5},
    {u"msoUnderlineDottedHeavyLine", 6},
    {u"msoUnderlineDashLine", 7},
    {u"msoUnderlineDashHeavyLine", 8},
    {u"msoUnderlineDashLongLine", 9},
    {u"msoUnderlineDashLongHeavyLine", 10},
    {u"msoUnderlineDotDashLine", 11},
    {u"msoUnderlineDotDashHeavyLine", 12},
    {u"msoUnderlineDotDotDashLine", 13},
    {u"msoUnderlineDotDotDashHeavyLine", 14},
    {u"msoUnderlineWavyLine", 15},
    {u"msoUnderlineWavyHeavyLine", 16},
    {u"msoUnderlineWavyDoubleLine", 17},
};
DEFINE_ENUMERATION(NjCmnMsoTextUnderlineType, kMsoTextUnderlineType);

// The two baseline names differ in their capitals, msoAnchorTopBaseline against
// msoAnchorBottomBaseLine. Both follow Office's spelling, so making them alike would change a
// published name.
constexpr Constant kMsoVerticalAnchor[] = {
    {u"msoVerticalAnchorMixed", -2},
    {u"msoAnchorTop", 1},
    {u"msoAnchorTopBaseline", 2},
    {u"msoAnchorMiddle", 3},
    {u"msoAnchorBottom", 4},
    {u"msoAnchorBottomBaseLine", 5},
};
DEFINE_ENUMERATION(NjCmnMsoVerticalAnchor, kMsoVerticalAnchor);

// As with the preset text effects, the value is the number in the name minus 1: msoWarpFormat1 is
// 0 and msoWarpFormat37 is 36.
constexpr Constant kMsoWarpFormat[] = {
    {u"msoWarpFormatMixed", -2},
    {u"msoWarpFormat1", 0},
    {u"msoWarpFormat2", 1},
    {u"msoWarpFormat3", 2},
    {u"msoWarpFormat4", 3},
    {u"msoWarpFormat5", 4},
    {u"msoWarpFormat6", 5},
    {u"msoWarpFormat7", 6},
    {u"msoWarpFormat8", 7},
    {u"msoWarpFormat9", 8},
    {u"msoWarpFormat10", 9},
    {u"msoWarpFormat11", 10},
    {u"msoWarpFormat12", 11},
    {u"msoWarpFormat13", 12},
    {u"msoWarpFormat14", 13},
    {u"msoWarpFormat15", 14},
    {u"msoWarpFormat16", 15},
    {u"msoWarpFormat17", 16},
    {u"msoWarpFormat18", 17},
    {u"msoWarpFormat19", 18},
    {u"msoWarpFormat20", 19},
    {u"msoWarpFormat21", 20},
    {u"msoWarpFormat22", 21},
    {u"msoWarpFormat23", 22},
    {u"msoWarpFormat24", 23},
    {u"msoWarpFormat25", 24},
    {u"msoWarpFormat26", 25},
    {u"msoWarpFormat27", 26},
    {u"msoWarpFormat28", 27},
    {u"msoWarpFormat29", 28},
    {u"msoWarpFormat30", 29},
    {u"msoWarpFormat31", 30},
    {u"msoWarpFormat32", 31},
    {u"msoWarpFormat33", 32},
    {u"msoWarpFormat34", 33},
    {u"msoWarpFormat35", 34},
    {u"msoWarpFormat36", 35},
    {u"msoWarpFormat37", 36},
};
DEFINE_ENUMERATION(NjCmnMsoWarpFormat, kMsoWarpFormat);

// The one enumeration whose member indexes count from 0.
constexpr Constant kCommonMathType[] = {
    {u"CommonMathCircleArea", 1},
    {u"CommonMathBinomial", 2},
    {u"CommonMathAndExpansion", 3},
    {u"CommonMathFourier", 4},
    {u"CommonMathPythagorean", 5},
    {u"CommonMathQuadraticFormula", 6},
    {u"CommonMathTaylorExpansion", 7},
    {u"CommonMathTrigonometric1", 8},
    {u"CommonMathTrigonometric2", 9},
};
// The option concerns the indexes and leaves the values in the table alone, which still run from 1
// to 9. Counted in table order from 0, CommonMathCircleArea has index 0 and value 1, and
// CommonMathTrigonometric2 has index 8 and value 9. Without the option this enumeration would fall
// back to the macro's usual numbering, so keep index and value apart when changing it.
DEFINE_ENUMERATION(NjCmnCommonMathType, kCommonMathType, .firstIndex = 0);
