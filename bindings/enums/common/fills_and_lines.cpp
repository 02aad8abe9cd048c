// Enumerations of colours, fills and lines.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Declares tables of Office constants for arrowheads, backgrounds, colours, gradients, lines,
// patterns, textures and theme colours, and hands each one to DEFINE_ENUMERATION with the name of
// its enumeration. A table must stand above its macro line, because the macro takes the array by
// name. Entries pair a UTF-16 name with an integer that Office fixes, so a value must not be
// renumbered to suit the list. Except in kMsoThemeColorSchemeIndex, the first entry is a Mixed
// member with -2, which Office reports when the selected objects differ.
constexpr Constant kMsoArrowheadLength[] = {
    {u"msoArrowheadLengthMixed", -2},
    {u"msoArrowheadShort", 1},
    {u"msoArrowheadLengthMedium", 2},
    {u"msoArrowheadLong", 3},
};
DEFINE_ENUMERATION(NjCmnMsoArrowheadLength, kMsoArrowheadLength);

// Having no arrowhead is 1 here, not 0, so a test for zero does not find a plain line end.
constexpr Constant kMsoArrowheadStyle[] = {
    {u"msoArrowheadStyleMixed", -2},
    {u"msoArrowheadNone", 1},
    {u"msoArrowheadTriangle", 2},
    {u"msoArrowheadOpen", 3},
    {u"msoArrowheadStealth", 4},
    {u"msoArrowheadDiamond", 5},
    {u"msoArrowheadOval", 6},
};
DEFINE_ENUMERATION(NjCmnMsoArrowheadStyle, kMsoArrowheadStyle);

// Runs parallel to the length table: 1 is the smallest size, 2 the medium and 3 the largest. The
// two Medium members both have the value 2 and are told apart by Width or Length in the name.
constexpr Constant kMsoArrowheadWidth[] = {
    {u"msoArrowheadWidthMixed", -2},
    {u"msoArrowheadNarrow", 1},
    {u"msoArrowheadWidthMedium", 2},
    {u"msoArrowheadWide", 3},
};
DEFINE_ENUMERATION(NjCmnMsoArrowheadWidth, kMsoArrowheadWidth);

// The number in a preset's name is its value, so msoBackgroundStylePreset7 is 7. Zero is a real
// member, for a background that is not a preset, and differs from the Mixed value -2.
constexpr Constant kMsoBackgroundStyleIndex[] = {
    {u"msoBackgroundStyleMixed", -2},
    {u"msoBackgroundStyleNotAPreset", 0},
    {u"msoBackgroundStylePreset1", 1},
    {u"msoBackgroundStylePreset2", 2},
    {u"msoBackgroundStylePreset3", 3},
    {u"msoBackgroundStylePreset4", 4},
    {u"msoBackgroundStylePreset5", 5},
    {u"msoBackgroundStylePreset6", 6},
    {u"msoBackgroundStylePreset7", 7},
    {u"msoBackgroundStylePreset8", 8},
    {u"msoBackgroundStylePreset9", 9},
    {u"msoBackgroundStylePreset10", 10},
    {u"msoBackgroundStylePreset11", 11},
    {u"msoBackgroundStylePreset12", 12},
};
DEFINE_ENUMERATION(NjCmnMsoBackgroundStyleIndex, kMsoBackgroundStyleIndex);

// Tells how a colour is specified, not which colour it is. The values start at 1, so 0 matches no
// member.
constexpr Constant kMsoColorType[] = {
    {u"msoColorTypeMixed", -2},
    {u"msoColorTypeRGB", 1},
    {u"msoColorTypeScheme", 2},
    {u"msoColorTypeCMYK", 3},
    {u"msoColorTypeCMS", 4},
    {u"msoColorTypeInk", 5},
};
DEFINE_ENUMERATION(NjCmnMsoColorType, kMsoColorType);

// The values 1 to 6 mean the same kinds of fill as in kMsoLineFillType, which also has a None
// member at 0. Keep the two in step: a gradient is 3 in both.
constexpr Constant kMsoFillType[] = {
    {u"msoFillMixed", -2},
    {u"msoFillSolid", 1},
    {u"msoFillPatterned", 2},
    {u"msoFillGradient", 3},
    {u"msoFillTextured", 4},
    {u"msoFillBackground", 5},
    {u"msoFillPicture", 6},
};
DEFINE_ENUMERATION(NjCmnMsoFillType, kMsoFillType);

// Names that begin with msoGradient are spread over this table, kMsoGradientStyle and
// kMsoPresetGradientType, so the prefix does not tell which enumeration a name belongs to. The
// value 1 is msoGradientOneColor here, msoGradientHorizontal in the style table and
// msoGradientEarlySunset in the preset table.
constexpr Constant kMsoGradientColorType[] = {
    {u"msoGradientColorMixed", -2},
    {u"msoGradientOneColor", 1},
    {u"msoGradientTwoColors", 2},
    {u"msoGradientPresetColors", 3},
    {u"msoGradientMultiColor", 4},
};
DEFINE_ENUMERATION(NjCmnMsoGradientColorType, kMsoGradientColorType);

// Describes the direction in which the colours run, apart from how many colours there are. Mind
// msoGradientHorizontal, 1 here, against msoGradientHorizon, which is the preset 5.
constexpr Constant kMsoGradientStyle[] = {
    {u"msoGradientMixed", -2},
    {u"msoGradientHorizontal", 1},
    {u"msoGradientVertical", 2},
    {u"msoGradientDiagonalUp", 3},
    {u"msoGradientDiagonalDown", 4},
    {u"msoGradientFromCorner", 5},
    {u"msoGradientFromTitle", 6},
    {u"msoGradientFromCenter", 7},
};
DEFINE_ENUMERATION(NjCmnMsoGradientStyle, kMsoGradientStyle);

// Caps and joins number their shapes differently: round is 2 for a cap here but 1 for a join in
// kMsoLineJoinStyle, so a value cannot be carried from one to the other.
constexpr Constant kMsoLineCapStyle[] = {
    {u"msoLineCapMixed", -2},
    {u"msoLineCapSquare", 1},
    {u"msoLineCapRound", 2},
    {u"msoLineCapFlat", 3},
};
DEFINE_ENUMERATION(NjCmnMsoLineCapStyle, kMsoLineCapStyle);

// The Sys members at 10 to 12 are separate styles and not other names for earlier ones:
// msoLineDash is 4, while msoLineSysDash is 10.
constexpr Constant kMsoLineDashStyle[] = {
    {u"msoLineDashStyleMixed", -2},
    {u"msoLineSolid", 1},
    {u"msoLineSquareDot", 2},
    {u"msoLineRoundDot", 3},
    {u"msoLineDash", 4},
    {u"msoLineDashDot", 5},
    {u"msoLineDashDotDot", 6},
    {u"msoLineLongDash", 7},
    {u"msoLineLongDashDot", 8},
    {u"msoLineLongDashDotDot", 9},
    {u"msoLineSysDash", 10},
    {u"msoLineSysDot", 11},
    {u"msoLineSysDashDot", 12},
};
DEFINE_ENUMERATION(NjCmnMsoLineDashStyle, kMsoLineDashStyle);

// Zero stands for a line without fill, a case that kMsoFillType does not list. From 1 upwards the
// numbers agree with that table.
constexpr Constant kMsoLineFillType[] = {
    {u"msoLineFillMixed", -2},
    {u"msoLineFillNone", 0},
    {u"msoLineFillSolid", 1},
    {u"msoLineFillPatterned", 2},
    {u"msoLineFillGradient", 3},
    {u"msoLineFillTextured", 4},
    {u"msoLineFillBackground", 5},
    {u"msoLineFillPicture", 6},
};
DEFINE_ENUMERATION(NjCmnMsoLineFillType, kMsoLineFillType);

constexpr Constant kMsoLineJoinStyle[] = {
    {u"msoLineJoinMixed", -2},
    {u"msoLineJoinRound", 1},
    {u"msoLineJoinBevel", 2},
    {u"msoLineJoinMiter", 3},
};
DEFINE_ENUMERATION(NjCmnMsoLineJoinStyle, kMsoLineJoinStyle);

// Covers how many strokes make up the line and how thick they are; the dashes are in
// kMsoLineDashStyle. The value 1 is msoLineSingle here and msoLineSolid there, so a bare number
// needs its enumeration to be understood.
constexpr Constant kMsoLineStyle[] = {
    {u"msoLineStyleMixed", -2},
    {u"msoLineSingle", 1},
    {u"msoLineThinThin", 2},
    {u"msoLineThinThick", 3},
    {u"msoLineThickThin", 4},
    {u"msoLineThickBetweenThin", 5},
};
DEFINE_ENUMERATION(NjCmnMsoLineStyle, kMsoLineStyle);

// The percentage in a name is not its value: msoPattern5Percent is 1, msoPattern50Percent is 7 and
// msoPattern90Percent is 12. The order of paired directions varies too. Dark, Light, Wide and
// plain diagonals put downward before upward, as in 15 and 16, but the dashed ones put upward at
// 27 and downward at 28. Likewise narrow and dashed lines list vertical before horizontal, while
// dark, light and plain ones do the reverse. Look up each value instead of working it out from a
// neighbour.
constexpr Constant kMsoPatternType[] = {
    {u"msoPatternMixed", -2},
    {u"msoPattern5Percent", 1},
    {u"msoPattern10Percent", 2},
    {u"msoPattern20Percent", 3},
    {u"msoPattern25Percent", 4},
    {u"msoPattern30Percent", 5},
    {u"msoPattern40Percent", 6},
    {u"msoPattern50Percent", 7},
    {u"msoPattern60Percent", 8},
    {u"msoPattern70Percent", 9},
    {u"msoPattern75Percent", 10},
    {u"msoPattern80Percent", 11},
    {u"msoPattern90Percent", 12},
    {u"msoPatternDarkHorizontal", 13},
    {u"msoPatternDarkVertical", 14},
    {u"msoPatternDarkDownwardDiagonal", 15},
    {u"msoPatternDarkUpwardDiagonal", 16},
    {u"msoPatternSmallCheckerBoard", 17},
    {u"msoPatternTrellis", 18},
    {u"msoPatternLightHorizontal", 19},
    {u"msoPatternLightVertical", 20},
    {u"msoPatternLightDownwardDiagonal", 21},
    {u"msoPatternLightUpwardDiagonal", 22},
    {u"msoPatternSmallGrid", 23},
    {u"msoPatternDottedDiamond", 24},
    {u"msoPatternWideDownwardDiagonal", 25},
    {u"msoPatternWideUpwardDiagonal", 26},
    {u"msoPatternDashedUpwardDiagonal", 27},
    {u"msoPatternDashedDownwardDiagonal", 28},
    {u"msoPatternNarrowVertical", 29},
    {u"msoPatternNarrowHorizontal", 30},
    {u"msoPatternDashedVertical", 31},
    {u"msoPatternDashedHorizontal", 32},
    {u"msoPatternLargeConfetti", 33},
    {u"msoPatternLargeGrid", 34},
    {u"msoPatternHorizontalBrick", 35},
    {u"msoPatternLargeCheckerBoard", 36},
    {u"msoPatternSmallConfetti", 37},
    {u"msoPatternZigZag", 38},
    {u"msoPatternSolidDiamond", 39},
    {u"msoPatternDiagonalBrick", 40},
    {u"msoPatternOutlinedDiamond", 41},
    {u"msoPatternPlaid", 42},
    {u"msoPatternSphere", 43},
    {u"msoPatternWeave", 44},
    {u"msoPatternDottedGrid", 45},
    {u"msoPatternDivot", 46},
    {u"msoPatternShingle", 47},
    {u"msoPatternWave", 48},
    {u"msoPatternHorizontal", 49},
    {u"msoPatternVertical", 50},
    {u"msoPatternCross", 51},
    {u"msoPatternDownwardDiagonal", 52},
    {u"msoPatternUpwardDiagonal", 53},
    {u"msoPatternDiagonalCross", 54},
};
DEFINE_ENUMERATION(NjCmnMsoPatternType, kMsoPatternType);

// A second version marked II takes the number after its first, as with msoGradientGold at 18 and
// msoGradientGoldII at 19. That shifts the members behind it, so positions cannot be guessed from
// the names.
constexpr Constant kMsoPresetGradientType[] = {
    {u"msoPresetGradientMixed", -2},
    {u"msoGradientEarlySunset", 1},
    {u"msoGradientLateSunset", 2},
    {u"msoGradientNightfall", 3},
    {u"msoGradientDaybreak", 4},
    {u"msoGradientHorizon", 5},
    {u"msoGradientDesert", 6},
    {u"msoGradientOcean", 7},
    {u"msoGradientCalmWater", 8},
    {u"msoGradientFire", 9},
    {u"msoGradientFog", 10},
    {u"msoGradientMoss", 11},
    {u"msoGradientPeacock", 12},
    {u"msoGradientWheat", 13},
    {u"msoGradientParchment", 14},
    {u"msoGradientMahogany", 15},
    {u"msoGradientRainbow", 16},
    {u"msoGradientRainbowII", 17},
    {u"msoGradientGold", 18},
    {u"msoGradientGoldII", 19},
    {u"msoGradientBrass", 20},
    {u"msoGradientChrome", 21},
    {u"msoGradientChromeII", 22},
    {u"msoGradientSilver", 23},
    {u"msoGradientSapphire", 24},
};
DEFINE_ENUMERATION(NjCmnMsoPresetGradientType, kMsoPresetGradientType);

// Some materials also occur as preset gradients under other numbers: parchment is 15 as a texture
// and 14 as a gradient.
constexpr Constant kMsoPresetTexture[] = {
    {u"msoPresetTextureMixed", -2},
    {u"msoTexturePapyrus", 1},
    {u"msoTextureCanvas", 2},
    {u"msoTextureDenim", 3},
    {u"msoTextureWovenMat", 4},
    {u"msoTextureWaterDroplets", 5},
    {u"msoTexturePaperBag", 6},
    {u"msoTextureFishFossil", 7},
    {u"msoTextureSand", 8},
    {u"msoTextureGreenMarble", 9},
    {u"msoTextureWhiteMarble", 10},
    {u"msoTextureBrownMarble", 11},
    {u"msoTextureGranite", 12},
    {u"msoTextureNewsprint", 13},
    {u"msoTextureRecycledPaper", 14},
    {u"msoTextureParchment", 15},
    {u"msoTextureStationery", 16},
    {u"msoTextureBlueTissuePaper", 17},
    {u"msoTexturePinkTissuePaper", 18},
    {u"msoTexturePurpleMesh", 19},
    {u"msoTextureBouquet", 20},
    {u"msoTextureCork", 21},
    {u"msoTextureWalnut", 22},
    {u"msoTextureOak", 23},
    {u"msoTextureMediumWood", 24},
};
DEFINE_ENUMERATION(NjCmnMsoPresetTexture, kMsoPresetTexture);

// From 0 to 8 the values walk a grid of three rows and three columns, left to right and top to
// bottom, so a value is row * 3 + column. The centre is 1 * 3 + 1 = 4 and the bottom left is 2 * 3
// + 0 = 6. Zero is the top left corner, not the lack of an alignment.
constexpr Constant kMsoTextureAlignment[] = {
    {u"msoTextureAlignmentMixed", -2},
    {u"msoTextureTopLeft", 0},
    {u"msoTextureTop", 1},
    {u"msoTextureTopRight", 2},
    {u"msoTextureLeft", 3},
    {u"msoTextureCenter", 4},
    {u"msoTextureRight", 5},
    {u"msoTextureBottomLeft", 6},
    {u"msoTextureBottom", 7},
    {u"msoTextureBottomRight", 8},
};
DEFINE_ENUMERATION(NjCmnMsoTextureAlignment, kMsoTextureAlignment);

// Says where a texture comes from. Which preset it is comes from kMsoPresetTexture.
constexpr Constant kMsoTextureType[] = {
    {u"msoTextureTypeMixed", -2},
    {u"msoTexturePreset", 1},
    {u"msoTextureUserDefined", 2},
};
DEFINE_ENUMERATION(NjCmnMsoTextureType, kMsoTextureType);

// The values 1 to 12 name the same slots as kMsoThemeColorSchemeIndex, and accent n is n + 4, so
// accent 3 is 7. The text and background members at 13 to 16 have no counterpart there, and 0
// marks a colour that is not taken from the theme.
constexpr Constant kMsoThemeColorIndex[] = {
    {u"msoThemeColorMixed", -2},
    {u"msoNotThemeColor", 0},
    {u"msoThemeColorDark1", 1},
    {u"msoThemeColorLight1", 2},
    {u"msoThemeColorDark2", 3},
    {u"msoThemeColorLight2", 4},
    {u"msoThemeColorAccent1", 5},
    {u"msoThemeColorAccent2", 6},
    {u"msoThemeColorAccent3", 7},
    {u"msoThemeColorAccent4", 8},
    {u"msoThemeColorAccent5", 9},
    {u"msoThemeColorAccent6", 10},
    {u"msoThemeColorHyperlink", 11},
    {u"msoThemeColorFollowedHyperlink", 12},
    {u"msoThemeColorText1", 13},
    {u"msoThemeColorBackground1", 14},
    {u"msoThemeColorText2", 15},
    {u"msoThemeColorBackground2", 16},
};
DEFINE_ENUMERATION(NjCmnMsoThemeColorIndex, kMsoThemeColorIndex);

// Holds just the twelve slots of a colour scheme, without Mixed or zero. A value from
// kMsoThemeColorIndex fits here only if it lies between 1 and 12.
constexpr Constant kMsoThemeColorSchemeIndex[] = {
    {u"msoThemeDark1", 1},
    {u"msoThemeLight1", 2},
    {u"msoThemeDark2", 3},
    {u"msoThemeLight2", 4},
    {u"msoThemeAccent1", 5},
    {u"msoThemeAccent2", 6},
    {u"msoThemeAccent3", 7},
    {u"msoThemeAccent4", 8},
    {u"msoThemeAccent5", 9},
    {u"msoThemeAccent6", 10},
    {u"msoThemeHyperlink", 11},
    {u"msoThemeFollowedHyperlink", 12},
};
DEFINE_ENUMERATION(NjCmnMsoThemeColorSchemeIndex, kMsoThemeColorSchemeIndex);
