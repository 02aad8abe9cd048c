// Enumerations of charts.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Each kind of element has its own band of hundreds: titles of the chart from 0, legend from 100,
// data labels from 200, axes with their titles and gridlines from 300, data table from 500, and so
// on up to the chart floor at 1200. The band at 400 is empty. Within a band the first value is the
// None choice, except that the 300 band holds many groups, each with its own None.
constexpr Constant kMsoChartElementType[] = {
    {u"msoElementChartTitleNone", 0},
    {u"msoElementChartTitleCenteredOverlay", 1},
    {u"msoElementChartTitleAboveChart", 2},
    {u"msoElementLegendNone", 100},
    {u"msoElementLegendRight", 101},
    {u"msoElementLegendTop", 102},
    {u"msoElementLegendLeft", 103},
    {u"msoElementLegendBottom", 104},
    {u"msoElementLegendRightOverlay", 105},
    {u"msoElementLegendLeftOverlay", 106},
    {u"msoElementDataLabelNone", 200},
    {u"msoElementDataLabelShow", 201},
    {u"msoElementDataLabelCenter", 202},
    {u"msoElementDataLabelInsideEnd", 203},
    {u"msoElementDataLabelInsideBase", 204},
    {u"msoElementDataLabelOutSideEnd", 205},
    {u"msoElementDataLabelLeft", 206},
    {u"msoElementDataLabelRight", 207},
    {u"msoElementDataLabelTop", 208},
    {u"msoElementDataLabelBottom", 209},
    {u"msoElementDataLabelBestFit", 210},
    {u"msoElementDataLabelCallout", 211},
    {u"msoElementPrimaryCategoryAxisTitleNone", 300},
    {u"msoElementPrimaryCategoryAxisTitleAdjacentToAxis", 301},
    {u"msoElementPrimaryCategoryAxisTitleBelowAxis", 302},
    {u"msoElementPrimaryCategoryAxisTitleRotated", 303},
    {u"msoElementPrimaryCategoryAxisTitleVertical", 304},
    {u"msoElementPrimaryCategoryAxisTitleHorizontal", 305},
    {u"msoElementPrimaryValueAxisTitleNone", 306},
    {u"msoElementPrimaryValueAxisTitleAdjacentToAxis", 306},  // 306 again, not 307
    {u"msoElementPrimaryValueAxisTitleBelowAxis", 308},
    {u"msoElementPrimaryValueAxisTitleRotated", 309},
    {u"msoElementPrimaryValueAxisTitleVertical", 310},
    {u"msoElementPrimaryValueAxisTitleHorizontal", 311},
    {u"msoElementSecondaryCategoryAxisTitleNone", 312},
    {u"msoElementSecondaryCategoryAxisTitleAdjacentToAxis", 313},
    {u"msoElementSecondaryCategoryAxisTitleBelowAxis", 314},
    {u"msoElementSecondaryCategoryAxisTitleRotated", 315},
    {u"msoElementSecondaryCategoryAxisTitleVertical", 316},
    {u"msoElementSecondaryCategoryAxisTitleHorizontal", 317},
    {u"msoElementSecondaryValueAxisTitleNone", 318},
    {u"msoElementSecondaryValueAxisTitleAdjacentToAxis", 319},
    {u"msoElementSecondaryValueAxisTitleBelowAxis", 320},
    {u"msoElementSecondaryValueAxisTitleRotated", 321},
    {u"msoElementSecondaryValueAxisTitleVertical", 322},
    {u"msoElementSecondaryValueAxisTitleHorizontal", 323},
    {u"msoElementSeriesAxisTitleNone", 324},
    {u"msoElementSeriesAxisTitleRotated", 325},
    {u"msoElementSeriesAxisTitleVertical", 326},
    {u"msoElementSeriesAxisTitleHorizontal", 327},
    {u"msoElementPrimaryValueGridLinesNone", 328},
    {u"msoElementPrimaryValueGridLinesMinor", 329},
    {u"msoElementPrimaryValueGridLinesMajor", 330},
    {u"msoElementPrimaryValueGridLinesMinorMajor", 331},
    {u"msoElementPrimaryCategoryGridLinesNone", 332},
    {u"msoElementPrimaryCategoryGridLinesMinor", 333},
    {u"msoElementPrimaryCategoryGridLinesMajor", 334},
    {u"msoElementPrimaryCategoryGridLinesMinorMajor", 335},
    {u"msoElementSecondaryValueGridLinesNone", 336},
    {u"msoElementSecondaryValueGridLinesMinor", 337},
    {u"msoElementSecondaryValueGridLinesMajor", 338},
    {u"msoElementSecondaryValueGridLinesMinorMajor", 339},
    {u"msoElementSecondaryCategoryGridLinesNone", 340},
    {u"msoElementSecondaryCategoryGridLinesMinor", 341},
    {u"msoElementSecondaryCategoryGridLinesMajor", 342},
    {u"msoElementSecondaryCategoryGridLinesMinorMajor", 343},
    {u"msoElementSeriesAxisGridLinesNone", 344},
    {u"msoElementSeriesAxisGridLinesMinor", 345},
    {u"msoElementSeriesAxisGridLinesMajor", 346},
    {u"msoElementSeriesAxisGridLinesMinorMajor", 347},
    {u"msoElementPrimaryCategoryAxisNone", 348},
    {u"msoElementPrimaryCategoryAxisShow", 349},
    {u"msoElementPrimaryCategoryAxisWithoutLabels", 350},
    {u"msoElementPrimaryCategoryAxisReverse", 351},
    {u"msoElementPrimaryValueAxisNone", 352},
    {u"msoElementPrimaryValueAxisShow", 353},
    {u"msoElementPrimaryValueAxisThousands", 354},
    {u"msoElementPrimaryValueAxisMillions", 355},
    {u"msoElementPrimaryValueAxisBillions", 356},
    {u"msoElementPrimaryValueAxisLogScale", 357},
    {u"msoElementSecondaryCategoryAxisNone", 358},
    {u"msoElementSecondaryCategoryAxisShow", 359},
    {u"msoElementSecondaryCategoryAxisWithoutLabels", 360},
    {u"msoElementSecondaryCategoryAxisReverse", 361},
    {u"msoElementSecondaryValueAxisNone", 362},
    {u"msoElementSecondaryValueAxisShow", 363},
    {u"msoElementSecondaryValueAxisThousands", 364},
    {u"msoElementSecondaryValueAxisMillions", 365},
    {u"msoElementSecondaryValueAxisBillions", 366},
    {u"msoElementSecondaryValueAxisLogScale", 367},
    {u"msoElementSeriesAxisNone", 368},
    {u"msoElementSeriesAxisShow", 369},
    {u"msoElementSeriesAxisWithoutLabeling", 370},
    {u"msoElementSeriesAxisReverse", 371},
    {u"msoElementPrimaryCategoryAxisThousands", 372},
    {u"msoElementPrimaryCategoryAxisMillions", 373},
    {u"msoElementPrimaryCategoryAxisBillions", 374},
    {u"msoElementPrimaryCategoryAxisLogScale", 375},
    {u"msoElementSecondaryCategoryAxisThousands", 376},
    {u"msoElementSecondaryCategoryAxisMillions", 377},
    {u"msoElementSecondaryCategoryAxisBillions", 378},
    {u"msoElementSecondaryCategoryAxisLogScale", 379},
    {u"msoElementDataTableNone", 500},
    {u"msoElementDataTableShow", 501},
    {u"msoElementDataTableWithLegendKeys", 502},
    {u"msoElementTrendlineNone", 600},
    {u"msoElementTrendlineAddLinear", 601},
    {u"msoElementTrendlineAddExponential", 602},
    {u"msoElementTrendlineAddLinearForecast", 603},
    {u"msoElementTrendlineAddTwoPeriodMovingAverage", 604},
    {u"msoElementErrorBarNone", 700},
    {u"msoElementErrorBarStandardError", 701},
    {u"msoElementErrorBarPercentage", 702},
    {u"msoElementErrorBarStandardDeviation", 703},
    {u"msoElementLineNone", 800},
    {u"msoElementLineDropLine", 801},
    {u"msoElementLineHiLoLine", 802},
    {u"msoElementLineSeriesLine", 803},
    {u"msoElementLineDropHiLoLine", 804},
    {u"msoElementUpDownBarsNone", 900},
    {u"msoElementUpDownBarsShow", 901},
    {u"msoElementPlotAreaNone", 1000},
    {u"msoElementPlotAreaShow", 1001},
    {u"msoElementChartWallNone", 1100},
    {u"msoElementChartWallShow", 1101},
    {u"msoElementChartFloorNone", 1200},
    {u"msoElementChartFloorShow", 1201},
};
// Two traps for code that works on these numbers: 306 has two names, so a number can't always be
// turned back into one name, and the settings of one category axis are split. The primary one has
// 348 to 351 for showing and direction, but 372 to 375 for units and log scale.
DEFINE_ENUMERATION(NjCmnMsoChartElementType, kMsoChartElementType);

// Numbered from 1, so 0 names no field.
constexpr Constant kMsoChartFieldType[] = {
    {u"msoChartFieldBubbleSize", 1},
    {u"msoChartFieldCategoryName", 2},
    {u"msoChartFieldPercentage", 3},
    {u"msoChartFieldSeriesName", 4},
    {u"msoChartFieldValue", 5},
    {u"msoChartFieldFormula", 6},
    {u"msoChartFieldRange", 7},
};
DEFINE_ENUMERATION(NjCmnMsoChartFieldType, kMsoChartFieldType);

// The four values equal xlAutomatic, xlCustom, xlMaximum and xlMinimum in kXlConstants. Maximum is
// 2 and minimum 4, so the numbers say nothing about order.
constexpr Constant kXlAxisCrosses[] = {
    {u"xlAxisCrossesAutomatic", -4105},
    {u"xlAxisCrossesCustom", -4114},
    {u"xlAxisCrossesMaximum", 2},
    {u"xlAxisCrossesMinimum", 4},
};
DEFINE_ENUMERATION(NjCmnXlAxisCrosses, kXlAxisCrosses);

// Groups count from 1, so the number is not a zero-based index.
constexpr Constant kXlAxisGroup[] = {
    {u"xlPrimary", 1},
    {u"xlSecondary", 2},
};
DEFINE_ENUMERATION(NjCmnXlAxisGroup, kXlAxisGroup);

// The rows are sorted by name, not by value: the series axis, 3, stands before the value axis, 2.
// A row's position must not be used as its value.
constexpr Constant kXlAxisType[] = {
    {u"xlCategory", 1},
    {u"xlSeriesAxis", 3},
    {u"xlValue", 2},
};
DEFINE_ENUMERATION(NjCmnXlAxisType, kXlAxisType);

// Pyramids and cones each have two forms, to the point and to the maximum: 1 and 2 for pyramids, 4
// and 5 for cones. Box and cylinder have one each.
constexpr Constant kXlBarShape[] = {
    {u"xlBox", 0},
    {u"xlPyramidToPoint", 1},
    {u"xlPyramidToMax", 2},
    {u"xlCylinder", 3},
    {u"xlConeToPoint", 4},
    {u"xlConeToMax", 5},
};
DEFINE_ENUMERATION(NjCmnXlBarShape, kXlBarShape);

// The values don't rise with thickness. Medium is -4138, lower than hairline at 1, so weights can
// be compared for equality but not with less-than.
constexpr Constant kXlBorderWeight[] = {
    {u"xlHairline", 1},
    {u"xlMedium", -4138},
    {u"xlThick", 4},
    {u"xlThin", 2},
};
DEFINE_ENUMERATION(NjCmnXlBorderWeight, kXlBorderWeight);

// All three are negative, so they can't collide with a level number of 0 or more.
constexpr Constant kXlCategoryLabelLevel[] = {
    {u"xlCategoryLabelLevelNone", -3},
    {u"xlCategoryLabelLevelCustom", -2},
    {u"xlCategoryLabelLevelAll", -1},
};
DEFINE_ENUMERATION(NjCmnXlCategoryLabelLevel, kXlCategoryLabelLevel);

// The automatic choice is -4105, as in the other enumerations with an automatic entry. The two
// real scales are 2 and 3, and 1 is not used.
constexpr Constant kXlCategoryType[] = {
    {u"xlCategoryScale", 2},
    {u"xlTimeScale", 3},
    {u"xlAutomaticScale", -4105},
};
DEFINE_ENUMERATION(NjCmnXlCategoryType, kXlCategoryType);

// Uses the same pair of numbers for automatic and custom as kXlAxisCrosses.
constexpr Constant kXlChartElementPosition[] = {
    {u"xlChartElementPositionAutomatic", -4105},
    {u"xlChartElementPositionCustom", -4114},
};
DEFINE_ENUMERATION(NjCmnXlChartElementPosition, kXlChartElementPosition);

// Runs from 0 to 32 with 1 left out. Zero is a data label, while the entry for nothing is 28, so a
// nonzero test doesn't tell whether an item was found. Error bars have three entries: 9 in
// general, 10 for X and 11 for Y.
constexpr Constant kXlChartItem[] = {
    {u"xlDataLabel", 0},
    {u"xlChartArea", 2},
    {u"xlSeries", 3},
    {u"xlChartTitle", 4},
    {u"xlWalls", 5},
    {u"xlCorners", 6},
    {u"xlDataTable", 7},
    {u"xlTrendline", 8},
    {u"xlErrorBars", 9},
    {u"xlXErrorBars", 10},
    {u"xlYErrorBars", 11},
    {u"xlLegendEntry", 12},
    {u"xlLegendKey", 13},
    {u"xlShape", 14},
    {u"xlMajorGridlines", 15},
    {u"xlMinorGridlines", 16},
    {u"xlAxisTitle", 17},
    {u"xlUpBars", 18},
    {u"xlPlotArea", 19},
    {u"xlDownBars", 20},
    {u"xlAxis", 21},
    {u"xlSeriesLines", 22},
    {u"xlFloor", 23},
    {u"xlLegend", 24},
    {u"xlHiLoLines", 25},
    {u"xlDropLines", 26},
    {u"xlRadarAxisLabels", 27},
    {u"xlNothing", 28},
    {u"xlLeaderLines", 29},
    {u"xlDisplayUnitLabel", 30},
    {u"xlPivotChartFieldButton", 31},
    {u"xlPivotChartDropZone", 32},
};
DEFINE_ENUMERATION(NjCmnXlChartItem, kXlChartItem);

// The same four numbers return in kXlTickLabelOrientation, which adds an automatic choice.
constexpr Constant kXlChartOrientation[] = {
    {u"xlDownward", -4170},
    {u"xlHorizontal", -4128},
    {u"xlUpward", -4171},
    {u"xlVertical", -4166},
};
DEFINE_ENUMERATION(NjCmnXlChartOrientation, kXlChartOrientation);

// Listed from 3 down to 1; the values, not the order of the rows, identify the choices.
constexpr Constant kXlChartPictureType[] = {
    {u"xlStackScale", 3},
    {u"xlStack", 2},
    {u"xlStretch", 1},
};
DEFINE_ENUMERATION(NjCmnXlChartPictureType, kXlChartPictureType);

// The split by value is 2, though its row comes last.
constexpr Constant kXlChartSplitType[] = {
    {u"xlSplitByPosition", 1},
    {u"xlSplitByPercentValue", 3},
    {u"xlSplitByCustomSplit", 4},
    {u"xlSplitByValue", 2},
};
DEFINE_ENUMERATION(NjCmnXlChartSplitType, kXlChartSplitType);

// The values fall into several groups: 51 to 112 without a gap for most variants, 113 to 116 for
// combinations, small numbers such as 1, 4, 5 and 15 for some basic types, and large negative ones
// for others. Related types can lie far apart: xlBubble is 15 but xlBubble3DEffect 87, and xlLine
// is 4 but xlLineStacked 63.
constexpr Constant kXlChartType[] = {
    {u"xlColumnClustered", 51},
    {u"xlColumnStacked", 52},
    {u"xlColumnStacked100", 53},
    {u"xl3DColumnClustered", 54},
    {u"xl3DColumnStacked", 55},
    {u"xl3DColumnStacked100", 56},
    {u"xlBarClustered", 57},
    {u"xlBarStacked", 58},
    {u"xlBarStacked100", 59},
    {u"xl3DBarClustered", 60},
    {u"xl3DBarStacked", 61},
    {u"xl3DBarStacked100", 62},
    {u"xlLineStacked", 63},
    {u"xlLineStacked100", 64},
    {u"xlLineMarkers", 65},
    {u"xlLineMarkersStacked", 66},
    {u"xlLineMarkersStacked100", 67},
    {u"xlPieOfPie", 68},
    {u"xlPieExploded", 69},
    {u"xl3DPieExploded", 70},
    {u"xlBarOfPie", 71},
    {u"xlXYScatterSmooth", 72},
    {u"xlXYScatterSmoothNoMarkers", 73},
    {u"xlXYScatterLines", 74},
    {u"xlXYScatterLinesNoMarkers", 75},
    {u"xlAreaStacked", 76},
    {u"xlAreaStacked100", 77},
    {u"xl3DAreaStacked", 78},
    {u"xl3DAreaStacked100", 79},
    {u"xlDoughnutExploded", 80},
    {u"xlRadarMarkers", 81},
    {u"xlRadarFilled", 82},
    {u"xlSurface", 83},
    {u"xlSurfaceWireframe", 84},
    {u"xlSurfaceTopView", 85},
    {u"xlSurfaceTopViewWireframe", 86},
    {u"xlBubble", 15},
    {u"xlBubble3DEffect", 87},
    {u"xlStockHLC", 88},
    {u"xlStockOHLC", 89},
    {u"xlStockVHLC", 90},
    {u"xlStockVOHLC", 91},
    {u"xlCylinderColClustered", 92},
    {u"xlCylinderColStacked", 93},
    {u"xlCylinderColStacked100", 94},
    {u"xlCylinderBarClustered", 95},
    {u"xlCylinderBarStacked", 96},
    {u"xlCylinderBarStacked100", 97},
    {u"xlCylinderCol", 98},
    {u"xlConeColClustered", 99},
    {u"xlConeColStacked", 100},
    {u"xlConeColStacked100", 101},
    {u"xlConeBarClustered", 102},
    {u"xlConeBarStacked", 103},
    {u"xlConeBarStacked100", 104},
    {u"xlConeCol", 105},
    {u"xlPyramidColClustered", 106},
    {u"xlPyramidColStacked", 107},
    {u"xlPyramidColStacked100", 108},
    {u"xlPyramidBarClustered", 109},
    {u"xlPyramidBarStacked", 110},
    {u"xlPyramidBarStacked100", 111},
    {u"xlPyramidCol", 112},
    {u"xl3DColumn", -4100},
    {u"xlLine", 4},
    {u"xl3DLine", -4101},
    {u"xl3DPie", -4102},
    {u"xlPie", 5},
    {u"xlXYScatter", -4169},
    {u"xl3DArea", -4098},
    {u"xlArea", 1},
    {u"xlDoughnut", -4120},
    {u"xlRadar", -4151},
    {u"xlCombo", -4152},
    {u"xlComboColumnClusteredLine", 113},
    {u"xlComboColumnClusteredLineSecondaryAxis", 114},
    {u"xlComboAreaStackedColumnClustered", 115},
    {u"xlOtherCombinations", 116},
    {u"xlSuggestedChart", -2},
};
// No range test picks out the 3-D types. Names with xl3D occur at 54 to 56, 60 to 62, 70, 78 and
// 79, and again among the negative values, such as -4100 for xl3DColumn. The number also means
// little without its enumeration: -4152 is xlCombo here but xlRight in kXlConstants.
DEFINE_ENUMERATION(NjCmnXlChartType, kXlChartType);

// Both values are negative, so they can share a property with positive color indexes without being
// mistaken for one.
constexpr Constant kXlColorIndex[] = {
    {u"xlColorIndexAutomatic", -4105},
    {u"xlColorIndexNone", -4142},
};
DEFINE_ENUMERATION(NjCmnXlColorIndex, kXlColorIndex);

// A mixed pool of constants for unrelated settings, in which many numbers repeat. The value 2
// alone belongs to xlBar, xlCorner, xlDiamond, xlInside, xlMaximum, xlPercent and several more,
// and 1 to both xlBelow and xlBoth. Going from name to value is exact, but a value can't be turned
// back into a name without knowing the setting it came from.
constexpr Constant kXlConstants[] = {
    {u"xlAutomatic", -4105},
    {u"xlCombination", -4111},
    {u"xlCustom", -4114},
    {u"xlBar", 2},
    {u"xlColumn", 3},
    {u"xl3DBar", -4099},
    {u"xl3DSurface", -4103},
    {u"xlDefaultAutoFormat", -1},
    {u"xlNone", -4142},
    {u"xlAbove", 0},
    {u"xlBelow", 1},
    {u"xlBoth", 1},
    {u"xlBottom", -4107},
    {u"xlCenter", -4108},
    {u"xlChecker", 9},
    {u"xlCircle", 8},
    {u"xlCorner", 2},
    {u"xlCrissCross", 16},
    {u"xlCross", 4},
    {u"xlDiamond", 2},
    {u"xlDistributed", -4117},
    {u"xlFill", 5},
    {u"xlFixedValue", 1},
    {u"xlGeneral", 1},
    {u"xlGray16", 17},
    {u"xlGray25", -4124},
    {u"xlGray50", -4125},
    {u"xlGray75", -4126},
    {u"xlGray8", 18},
    {u"xlGrid", 15},
    {u"xlHigh", -4127},
    {u"xlInside", 2},
    {u"xlJustify", -4130},
    {u"xlLeft", -4131},
    {u"xlLightDown", 13},
    {u"xlLightHorizontal", 11},
    {u"xlLightUp", 14},
    {u"xlLightVertical", 12},
    {u"xlLow", -4134},
    {u"xlMaximum", 2},
    {u"xlMinimum", 4},
    {u"xlMinusValues", 3},
    {u"xlNextToAxis", 4},
    {u"xlOpaque", 3},
    {u"xlOutside", 3},
    {u"xlPercent", 2},
    {u"xlPlus", 9},
    {u"xlPlusValues", 2},
    {u"xlRight", -4152},
    {u"xlScale", 3},
    {u"xlSemiGray75", 10},
    {u"xlShowLabel", 4},
    {u"xlShowLabelAndPercent", 5},
    {u"xlShowPercent", 3},
    {u"xlShowValue", 2},
    {u"xlSingle", 2},
    {u"xlSolid", 1},
    {u"xlSquare", 1},
    {u"xlStar", 5},
    {u"xlStError", 4},
    {u"xlTop", -4160},
    {u"xlTransparent", 2},
    {u"xlTriangle", 3},
};
// Many of the narrower enumerations in this file reuse these numbers, such as -4142 for none and
// -4105 for automatic, so a change to one of them would break the agreement. Similar names don't
// guarantee it, though: xlColumn is 3 here, while xlColumns in kXlRowCol is 2.
DEFINE_ENUMERATION(NjCmnXlConstants, kXlConstants);

// Left, right and center use the shared negative numbers, but custom doesn't: it is 7 here, not
// the -4114 found in most other tables. Mixed, 6, is a value of its own beside the real positions.
constexpr Constant kXlDataLabelPosition[] = {
    {u"xlLabelPositionCenter", -4108},
    {u"xlLabelPositionAbove", 0},
    {u"xlLabelPositionBelow", 1},
    {u"xlLabelPositionLeft", -4131},
    {u"xlLabelPositionRight", -4152},
    {u"xlLabelPositionOutsideEnd", 2},
    {u"xlLabelPositionInsideEnd", 3},
    {u"xlLabelPositionInsideBase", 4},
    {u"xlLabelPositionBestFit", 5},
    {u"xlLabelPositionMixed", 6},
    {u"xlLabelPositionCustom", 7},
};
DEFINE_ENUMERATION(NjCmnXlDataLabelPosition, kXlDataLabelPosition);

// Values 2 to 5 equal xlShowValue, xlShowPercent, xlShowLabel and xlShowLabelAndPercent in
// kXlConstants. Bubble sizes, 6, has no counterpart there. Showing none is -4142, not 0.
constexpr Constant kXlDataLabelsType[] = {
    {u"xlDataLabelsShowNone", -4142},
    {u"xlDataLabelsShowValue", 2},
    {u"xlDataLabelsShowPercent", 3},
    {u"xlDataLabelsShowLabel", 4},
    {u"xlDataLabelsShowLabelAndPercent", 5},
    {u"xlDataLabelsShowBubbleSizes", 6},
};
DEFINE_ENUMERATION(NjCmnXlDataLabelsType, kXlDataLabelsType);

// Despite its name, xlZero is 2; the number 0 stands for none of the choices.
constexpr Constant kXlDisplayBlanksAs[] = {
    {u"xlInterpolated", 3},
    {u"xlNotPlotted", 1},
    {u"xlZero", 2},
};
DEFINE_ENUMERATION(NjCmnXlDisplayBlanksAs, kXlDisplayBlanksAs);

// From -2 to -9 the value is the negated power of ten: xlMillions, -6, is 10 to the 6th. The rule
// ends at xlMillionMillions, which is -10 but means 10 to the 12th. Code that computes a divisor
// from the value has to treat that one separately, and also custom (-4114) and none (-4142), which
// are not powers at all.
constexpr Constant kXlDisplayUnit[] = {
    {u"xlHundreds", -2},
    {u"xlThousands", -3},
    {u"xlTenThousands", -4},
    {u"xlHundredThousands", -5},
    {u"xlMillions", -6},
    {u"xlTenMillions", -7},
    {u"xlHundredMillions", -8},
    {u"xlThousandMillions", -9},
    {u"xlMillionMillions", -10},
    {u"xlDisplayUnitCustom", -4114},
    {u"xlDisplayUnitNone", -4142},
};
DEFINE_ENUMERATION(NjCmnXlDisplayUnit, kXlDisplayUnit);

// Both values are nonzero, so xlNoCap, 2, would count as true in a plain Boolean test.
constexpr Constant kXlEndStyleCap[] = {
    {u"xlCap", 1},
    {u"xlNoCap", 2},
};
DEFINE_ENUMERATION(NjCmnXlEndStyleCap, kXlEndStyleCap);

// The two directions have unrelated numbers. X is -4168, the same as xlMarkerStyleX, and Y is 1.
constexpr Constant kXlErrorBarDirection[] = {
    {u"xlChartX", -4168},
    {u"xlChartY", 1},
};
DEFINE_ENUMERATION(NjCmnXlErrorBarDirection, kXlErrorBarDirection);

// Not bit flags: plus is 2 and minus is 3, and combining their bits gives 3, which is minus again.
// Both sides together have their own value, 1.
constexpr Constant kXlErrorBarInclude[] = {
    {u"xlErrorBarIncludeBoth", 1},
    {u"xlErrorBarIncludeMinusValues", 3},
    {u"xlErrorBarIncludeNone", -4142},
    {u"xlErrorBarIncludePlusValues", 2},
};
DEFINE_ENUMERATION(NjCmnXlErrorBarInclude, kXlErrorBarInclude);

// All but the standard deviation agree with kXlConstants. Standard deviation (-4155) and standard
// error (4) have similar names and are easily swapped.
constexpr Constant kXlErrorBarType[] = {
    {u"xlErrorBarTypeCustom", -4114},
    {u"xlErrorBarTypeFixedValue", 1},
    {u"xlErrorBarTypePercent", 2},
    {u"xlErrorBarTypeStDev", -4155},
    {u"xlErrorBarTypeStError", 4},
};
DEFINE_ENUMERATION(NjCmnXlErrorBarType, kXlErrorBarType);

// Centering across a selection is 7, separate from the ordinary center at -4108. Center,
// distributed and justify have the same numbers as in kXlVAlign.
constexpr Constant kXlHAlign[] = {
    {u"xlHAlignCenter", -4108},
    {u"xlHAlignCenterAcrossSelection", 7},
    {u"xlHAlignDistributed", -4117},
    {u"xlHAlignFill", 5},
    {u"xlHAlignGeneral", 1},
    {u"xlHAlignJustify", -4130},
    {u"xlHAlignLeft", -4131},
    {u"xlHAlignRight", -4152},
};
DEFINE_ENUMERATION(NjCmnXlHAlign, kXlHAlign);

// Custom is -4161 here, next to top at -4160, and not the -4114 of xlCustom. A check for the
// general custom value would miss it.
constexpr Constant kXlLegendPosition[] = {
    {u"xlLegendPositionBottom", -4107},
    {u"xlLegendPositionCorner", 2},
    {u"xlLegendPositionLeft", -4131},
    {u"xlLegendPositionRight", -4152},
    {u"xlLegendPositionTop", -4160},
    {u"xlLegendPositionCustom", -4161},
};
DEFINE_ENUMERATION(NjCmnXlLegendPosition, kXlLegendPosition);

// The shapes with positive numbers, from square at 1 to plus at 9, match xlSquare, xlPlus and
// their like in kXlConstants. Dash, dot, picture and X have large negative values and no entry
// there.
constexpr Constant kXlMarkerStyle[] = {
    {u"xlMarkerStyleAutomatic", -4105},
    {u"xlMarkerStyleCircle", 8},
    {u"xlMarkerStyleDash", -4115},
    {u"xlMarkerStyleDiamond", 2},
    {u"xlMarkerStyleDot", -4118},
    {u"xlMarkerStyleNone", -4142},
    {u"xlMarkerStylePicture", -4147},
    {u"xlMarkerStylePlus", 9},
    {u"xlMarkerStyleSquare", 1},
    {u"xlMarkerStyleStar", 5},
    {u"xlMarkerStyleTriangle", 3},
    {u"xlMarkerStyleX", -4168},
};
DEFINE_ENUMERATION(NjCmnXlMarkerStyle, kXlMarkerStyle);

// The numbers go clockwise along the outer edge, 1 to 3, and back along the inner edge, 7 to 9. An
// outer point and its inner counterpart therefore add up to 10: the clockwise ones are 3 and 7,
// the counterclockwise ones 1 and 9. Adding a fixed offset would land on the wrong side.
constexpr Constant kXlPieSliceIndex[] = {
    {u"xlOuterCounterClockwisePoint", 1},
    {u"xlOuterCenterPoint", 2},
    {u"xlOuterClockwisePoint", 3},
    {u"xlMidClockwiseRadiusPoint", 4},
    {u"xlCenterPoint", 5},
    {u"xlMidCounterClockwiseRadiusPoint", 6},
    {u"xlInnerClockwisePoint", 7},
    {u"xlInnerCenterPoint", 8},
    {u"xlInnerCounterClockwisePoint", 9},
};
DEFINE_ENUMERATION(NjCmnXlPieSliceIndex, kXlPieSliceIndex);

// Selects which coordinate is meant, while kXlPieSliceIndex names the point on the slice.
constexpr Constant kXlPieSliceLocation[] = {
    {u"xlHorizontalCoordinate", 1},
    {u"xlVerticalCoordinate", 2},
};
DEFINE_ENUMERATION(NjCmnXlPieSliceLocation, kXlPieSliceLocation);

// Sorted by name; by value the order is hidden 0, row 1, column 2, page 3, data 4. Row and column
// agree with kXlRowCol.
constexpr Constant kXlPivotFieldOrientation[] = {
    {u"xlColumnField", 2},
    {u"xlDataField", 4},
    {u"xlHidden", 0},
    {u"xlPageField", 3},
    {u"xlRowField", 1},
};
DEFINE_ENUMERATION(NjCmnXlPivotFieldOrientation, kXlPivotFieldOrientation);

// These values form a block of their own, -5002 to -5004, and the context choice is not the shared
// automatic number -4105.
constexpr Constant kXlReadingOrder[] = {
    {u"xlContext", -5002},
    {u"xlLTR", -5003},
    {u"xlRTL", -5004},
};
DEFINE_ENUMERATION(NjCmnXlReadingOrder, kXlReadingOrder);

// Columns are listed first but have the higher value, 2.
constexpr Constant kXlRowCol[] = {
    {u"xlColumns", 2},
    {u"xlRows", 1},
};
DEFINE_ENUMERATION(NjCmnXlRowCol, kXlRowCol);

// The same two numbers stand for linear and logarithmic in kXlTrendlineType.
constexpr Constant kXlScaleType[] = {
    {u"xlScaleLinear", -4132},
    {u"xlScaleLogarithmic", -4133},
};
DEFINE_ENUMERATION(NjCmnXlScaleType, kXlScaleType);

// The numbers are the same as in kXlCategoryLabelLevel, so a value from the wrong one of the two
// would go unnoticed.
constexpr Constant kXlSeriesNameLevel[] = {
    {u"xlSeriesNameLevelNone", -3},
    {u"xlSeriesNameLevelCustom", -2},
    {u"xlSeriesNameLevelAll", -1},
};
DEFINE_ENUMERATION(NjCmnXlSeriesNameLevel, kXlSeriesNameLevel);

// Area is 1 and width 2, the reverse of the row order.
constexpr Constant kXlSizeRepresents[] = {
    {u"xlSizeIsWidth", 2},
    {u"xlSizeIsArea", 1},
};
DEFINE_ENUMERATION(NjCmnXlSizeRepresents, kXlSizeRepresents);

// The four directions repeat kXlChartOrientation. All five values lie far below -90, so none can
// be confused with an angle between -90 and 90 degrees.
constexpr Constant kXlTickLabelOrientation[] = {
    {u"xlTickLabelOrientationAutomatic", -4105},
    {u"xlTickLabelOrientationDownward", -4170},
    {u"xlTickLabelOrientationHorizontal", -4128},
    {u"xlTickLabelOrientationUpward", -4171},
    {u"xlTickLabelOrientationVertical", -4166},
};
DEFINE_ENUMERATION(NjCmnXlTickLabelOrientation, kXlTickLabelOrientation);

// Next to axis, 4, is the only positive value, so the sign doesn't separate shown labels from
// hidden ones. Only -4142 means none.
constexpr Constant kXlTickLabelPosition[] = {
    {u"xlTickLabelPositionHigh", -4127},
    {u"xlTickLabelPositionLow", -4134},
    {u"xlTickLabelPositionNextToAxis", 4},
    {u"xlTickLabelPositionNone", -4142},
};
DEFINE_ENUMERATION(NjCmnXlTickLabelPosition, kXlTickLabelPosition);

// A cross is 4 and not a combination of inside (2) and outside (3), whose bits together give just
// 3, outside again.
constexpr Constant kXlTickMark[] = {
    {u"xlTickMarkCross", 4},
    {u"xlTickMarkInside", 2},
    {u"xlTickMarkNone", -4142},
    {u"xlTickMarkOutside", 3},
};
DEFINE_ENUMERATION(NjCmnXlTickMark, kXlTickMark);

// Zero means days, a valid unit, so it can't double as a sign that no unit was set.
constexpr Constant kXlTimeUnit[] = {
    {u"xlDays", 0},
    {u"xlMonths", 1},
    {u"xlYears", 2},
};
DEFINE_ENUMERATION(NjCmnXlTimeUnit, kXlTimeUnit);

// Linear and logarithmic have the shared negative numbers, the other four run from 3 to 6. The
// value for a polynomial is the kind of line and not its degree.
constexpr Constant kXlTrendlineType[] = {
    {u"xlExponential", 5},
    {u"xlLinear", -4132},
    {u"xlLogarithmic", -4133},
    {u"xlMovingAvg", 6},
    {u"xlPolynomial", 3},
    {u"xlPower", 4},
};
DEFINE_ENUMERATION(NjCmnXlTrendlineType, kXlTrendlineType);

// The accounting forms have no fixed distance from the plain ones: single goes from 2 to 4, double
// from -4119 to 5. None is -4142, so a nonzero test would take it for an underline.
constexpr Constant kXlUnderlineStyle[] = {
    {u"xlUnderlineStyleDouble", -4119},
    {u"xlUnderlineStyleDoubleAccounting", 5},
    {u"xlUnderlineStyleNone", -4142},
    {u"xlUnderlineStyleSingle", 2},
    {u"xlUnderlineStyleSingleAccounting", 4},
};
DEFINE_ENUMERATION(NjCmnXlUnderlineStyle, kXlUnderlineStyle);

// Top and bottom have the same numbers as in kXlLegendPosition, and the other three are shared
// with kXlHAlign. A general or fill choice exists only for the horizontal direction.
constexpr Constant kXlVAlign[] = {
    {u"xlVAlignBottom", -4107},
    {u"xlVAlignCenter", -4108},
    {u"xlVAlignDistributed", -4117},
    {u"xlVAlignJustify", -4130},
    {u"xlVAlignTop", -4160},
};
DEFINE_ENUMERATION(NjCmnXlVAlign, kXlVAlign);
