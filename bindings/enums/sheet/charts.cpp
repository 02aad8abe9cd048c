// Enumerations of charts and sparklines.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Transparent is 2 and opaque is 3, with neither 0 nor 1 in use, so the value cannot serve as an
// on or off flag.
constexpr Constant kXlBackground[] = {
    {u"xlBackgroundAutomatic", -4105},
    {u"xlBackgroundOpaque", 3},
    {u"xlBackgroundTransparent", 2},
};
DEFINE_ENUMERATION(NjShtXlBackground, kXlBackground);

// The values start at 21, so the index does not hint at them: member 1 reads 21.
constexpr Constant kXlChartGallery[] = {
    {u"xlBuiltIn", 21},
    {u"xlUserDefined", 22},
    {u"xlAnyGallery", 23},
};
DEFINE_ENUMERATION(NjShtXlChartGallery, kXlChartGallery);

constexpr Constant kXlChartLocation[] = {
    {u"xlLocationAsNewSheet", 1},
    {u"xlLocationAsObject", 2},
    {u"xlLocationAutomatic", 3},
};
DEFINE_ENUMERATION(NjShtXlChartLocation, kXlChartLocation);

// Three bits: 1 for the sides, 2 for the ends, 4 for the front. The other names are their sums,
// such as xlFrontSides at 4 + 1 = 5 and xlAllFaces at 1 + 2 + 4 = 7.
constexpr Constant kXlChartPicturePlacement[] = {
    {u"xlSides", 1},
    {u"xlEnd", 2},
    {u"xlEndSides", 3},
    {u"xlFront", 4},
    {u"xlFrontSides", 5},
    {u"xlFrontEnd", 6},
    {u"xlAllFaces", 7},
};
DEFINE_ENUMERATION(NjShtXlChartPicturePlacement, kXlChartPicturePlacement);

// The first 36 members run from 51 to 86, so the value is the index plus 50. xlBubble then breaks
// in as member 37 with 15, and the run goes on from 87 to 112 at the index plus 49: xlPyramidCol
// is member 63 and reads 112. The plain types at the end follow no rule and are partly negative,
// so a chart type cannot be checked by range.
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
};
DEFINE_ENUMERATION(NjShtXlChartType, kXlChartType);

constexpr Constant kXlDataLabelSeparator[] = {
    {u"xlDataLabelSeparatorDefault", 1},
};
DEFINE_ENUMERATION(NjShtXlDataLabelSeparator, kXlDataLabelSeparator);

// Down to -9 the value is the negated power of ten: xlThousands is -3 for 10^3 and
// xlThousandMillions is -9 for 10^9. The last breaks the rule, as xlMillionMillions is -10 but
// means 10^12, so a divisor computed from the value would be a hundred times too small.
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
};
DEFINE_ENUMERATION(NjShtXlDisplayUnit, kXlDisplayUnit);

// The two directions are not a matched pair such as 0 and 1: X is -4168 and Y is 1.
constexpr Constant kXlErrorBarDirection[] = {
    {u"xlX", -4168},
    {u"xlY", 1},
};
DEFINE_ENUMERATION(NjShtXlErrorBarDirection, kXlErrorBarDirection);

constexpr Constant kXlSparkScale[] = {
    {u"xlSparkScaleGroup", 1},
    {u"xlSparkScaleSingle", 2},
    {u"xlSparkScaleCustom", 3},
};
DEFINE_ENUMERATION(NjShtXlSparkScale, kXlSparkScale);

// The values start at 1, so a type of 0 names no sparkline.
constexpr Constant kXlSparkType[] = {
    {u"xlSparkLine", 1},
    {u"xlSparkColumn", 2},
    {u"xlSparkColumnStacked100", 3},
};
DEFINE_ENUMERATION(NjShtXlSparkType, kXlSparkType);

// Zero is the case where the data is not square, so a nonzero test finds the two square cases,
// which differ in whether rows or columns are used.
constexpr Constant kXlSparklineRowCol[] = {
    {u"xlSparklineNonSquare", 0},
    {u"xlSparklineRowsSquare", 1},
    {u"xlSparklineColumnsSquare", 2},
};
DEFINE_ENUMERATION(NjShtXlSparklineRowCol, kXlSparklineRowCol);
