// Enumerations of shadow, 3-D and picture effects.
#include "bindings/enums/enumeration.h"

using enumeration::Constant;

// Holds the named numbers behind Office's bevels, extrusion, lighting, cameras, materials,
// shadows, reflections, soft edges and picture effects. Each table is constant data that
// DEFINE_ENUMERATION receives with an NjCmn name directly after the table closes. Many begin with
// a mixed entry of -2, which Office reports when the shapes asked about don't agree; it isn't a
// preset to apply. Whether "none" has a number, and which one, varies from table to table, so it
// has to be looked up by name and not assumed to be 0.
constexpr Constant kMsoBevelType[] = {
    {u"msoBevelTypeMixed", -2},
    {u"msoBevelNone", 1},
    {u"msoBevelRelaxedInset", 2},
    {u"msoBevelCircle", 3},
    {u"msoBevelSlope", 4},
    {u"msoBevelCross", 5},
    {u"msoBevelAngle", 6},
    {u"msoBevelSoftRound", 7},
    {u"msoBevelConvex", 8},
    {u"msoBevelCoolSlant", 9},
    {u"msoBevelDivot", 10},
    {u"msoBevelRiblet", 11},
    {u"msoBevelHardEdge", 12},
    {u"msoBevelArtDeco", 13},
};
DEFINE_ENUMERATION(NjCmnMsoBevelType, kMsoBevelType);

// Automatic, 1, lets the extrusion take its colour from the shape; custom, 2, means that a colour
// was set for it.
constexpr Constant kMsoExtrusionColorType[] = {
    {u"msoExtrusionColorTypeMixed", -2},
    {u"msoExtrusionColorAutomatic", 1},
    {u"msoExtrusionColorCustom", 2},
};
DEFINE_ENUMERATION(NjCmnMsoExtrusionColorType, kMsoExtrusionColorType);

// The legacy rigs form three blocks of four: flat 1 to 4, normal 5 to 8 and harsh 9 to 12. The
// digit in the name is the place within the block, so msoLightRigLegacyHarsh3 is 8 + 3 = 11. From
// 13 on that pattern ends, and msoLightRigFlat, 24, is a rig of its own, separate from the legacy
// flat ones.
constexpr Constant kMsoLightRigType[] = {
    {u"msoLightRigMixed", -2},
    {u"msoLightRigLegacyFlat1", 1},
    {u"msoLightRigLegacyFlat2", 2},
    {u"msoLightRigLegacyFlat3", 3},
    {u"msoLightRigLegacyFlat4", 4},
    {u"msoLightRigLegacyNormal1", 5},
    {u"msoLightRigLegacyNormal2", 6},
    {u"msoLightRigLegacyNormal3", 7},
    {u"msoLightRigLegacyNormal4", 8},
    {u"msoLightRigLegacyHarsh1", 9},
    {u"msoLightRigLegacyHarsh2", 10},
    {u"msoLightRigLegacyHarsh3", 11},
    {u"msoLightRigLegacyHarsh4", 12},
    {u"msoLightRigThreePoint", 13},
    {u"msoLightRigBalanced", 14},
    {u"msoLightRigSoft", 15},
    {u"msoLightRigHarsh", 16},
    {u"msoLightRigFlood", 17},
    {u"msoLightRigContrasting", 18},
    {u"msoLightRigMorning", 19},
    {u"msoLightRigSunrise", 20},
    {u"msoLightRigSunset", 21},
    {u"msoLightRigChilly", 22},
    {u"msoLightRigFreezing", 23},
    {u"msoLightRigFlat", 24},
    {u"msoLightRigTwoPoint", 25},
    {u"msoLightRigGlow", 26},
    {u"msoLightRigBrightRoom", 27},
};
DEFINE_ENUMERATION(NjCmnMsoLightRigType, kMsoLightRigType);

constexpr Constant kMsoPictureColorType[] = {
    {u"msoPictureMixed", -2},
    {u"msoPictureAutomatic", 1},
    {u"msoPictureGrayscale", 2},
    {u"msoPictureBlackAndWhite", 3},
    {u"msoPictureWatermark", 4},
};
DEFINE_ENUMERATION(NjCmnMsoPictureColorType, kMsoPictureColorType);

// Here -1 means the document's default, not a mixed state, and true is 1. Office's general
// three-state type has msoTrue as -1, so passing that value here would select the default instead
// of turning compression on.
constexpr Constant kMsoPictureCompress[] = {
    {u"msoPictureCompressDocDefault", -1},
    {u"msoPictureCompressFalse", 0},
    {u"msoPictureCompressTrue", 1},
};
DEFINE_ENUMERATION(NjCmnMsoPictureCompress, kMsoPictureCompress);

// No mixed entry exists here, and 0 stands for no effect. The names are nearly alphabetical but
// not fully, as crisscross etching, 5, comes before chalk sketch, 6, so a number can't be worked
// out from sorting. The spelling of msoEffectMosiaicBubbles is the one Office uses; scripts
// written for Office rely on it.
constexpr Constant kMsoPictureEffectType[] = {
    {u"msoEffectNone", 0},
    {u"msoEffectBackgroundRemoval", 1},
    {u"msoEffectBlur", 2},
    {u"msoEffectBrightnessContrast", 3},
    {u"msoEffectCement", 4},
    {u"msoEffectCrisscrossEtching", 5},
    {u"msoEffectChalkSketch", 6},
    {u"msoEffectColorTemperature", 7},
    {u"msoEffectCutout", 8},
    {u"msoEffectFilmGrain", 9},
    {u"msoEffectGlass", 10},
    {u"msoEffectGlowDiffused", 11},
    {u"msoEffectGlowEdges", 12},
    {u"msoEffectLightScreen", 13},
    {u"msoEffectLineDrawing", 14},
    {u"msoEffectMarker", 15},
    {u"msoEffectMosiaicBubbles", 16},
    {u"msoEffectPaintBrush", 17},
    {u"msoEffectPaintStrokes", 18},
    {u"msoEffectPastelsSmooth", 19},
    {u"msoEffectPencilGrayscale", 20},
    {u"msoEffectPencilSketch", 21},
    {u"msoEffectPhotocopy", 22},
    {u"msoEffectPlasticWrap", 23},
    {u"msoEffectSaturation", 24},
    {u"msoEffectSharpenSoften", 25},
    {u"msoEffectTexturizer", 26},
    {u"msoEffectWatercolorSponge", 27},
};
DEFINE_ENUMERATION(NjCmnMsoPictureEffectType, kMsoPictureEffectType);

// The cameras come in runs: legacy oblique 1 to 9, legacy perspective 10 to 18, orthographic 19,
// isometric 20 to 39, oblique 40 to 47 and perspective 48 to 62. Both legacy runs list the same
// nine directions, so adding 9 leads from one to the other: front is 5 and 14. The newer oblique
// run has no front view, so no fixed offset works there: top left goes from 1 to 40, but right
// goes from 6 to 44. Off-axis sets 1 and 2 have a top view, sets 3 and 4 a bottom view.
constexpr Constant kMsoPresetCamera[] = {
    {u"msoPresetCameraMixed", -2},
    {u"msoCameraLegacyObliqueTopLeft", 1},
    {u"msoCameraLegacyObliqueTop", 2},
    {u"msoCameraLegacyObliqueTopRight", 3},
    {u"msoCameraLegacyObliqueLeft", 4},
    {u"msoCameraLegacyObliqueFront", 5},
    {u"msoCameraLegacyObliqueRight", 6},
    {u"msoCameraLegacyObliqueBottomLeft", 7},
    {u"msoCameraLegacyObliqueBottom", 8},
    {u"msoCameraLegacyObliqueBottomRight", 9},
    {u"msoCameraLegacyPerspectiveTopLeft", 10},
    {u"msoCameraLegacyPerspectiveTop", 11},
    {u"msoCameraLegacyPerspectiveTopRight", 12},
    {u"msoCameraLegacyPerspectiveLeft", 13},
    {u"msoCameraLegacyPerspectiveFront", 14},
    {u"msoCameraLegacyPerspectiveRight", 15},
    {u"msoCameraLegacyPerspectiveBottomLeft", 16},
    {u"msoCameraLegacyPerspectiveBottom", 17},
    {u"msoCameraLegacyPerspectiveBottomRight", 18},
    {u"msoCameraOrthographicFront", 19},
    {u"msoCameraIsometricTopUp", 20},
    {u"msoCameraIsometricTopDown", 21},
    {u"msoCameraIsometricBottomUp", 22},
    {u"msoCameraIsometricBottomDown", 23},
    {u"msoCameraIsometricLeftUp", 24},
    {u"msoCameraIsometricLeftDown", 25},
    {u"msoCameraIsometricRightUp", 26},
    {u"msoCameraIsometricRightDown", 27},
    {u"msoCameraIsometricOffAxis1Left", 28},
    {u"msoCameraIsometricOffAxis1Right", 29},
    {u"msoCameraIsometricOffAxis1Top", 30},
    {u"msoCameraIsometricOffAxis2Left", 31},
    {u"msoCameraIsometricOffAxis2Right", 32},
    {u"msoCameraIsometricOffAxis2Top", 33},
    {u"msoCameraIsometricOffAxis3Left", 34},
    {u"msoCameraIsometricOffAxis3Right", 35},
    {u"msoCameraIsometricOffAxis3Bottom", 36},
    {u"msoCameraIsometricOffAxis4Left", 37},
    {u"msoCameraIsometricOffAxis4Right", 38},
    {u"msoCameraIsometricOffAxis4Bottom", 39},
    {u"msoCameraObliqueTopLeft", 40},
    {u"msoCameraObliqueTop", 41},
    {u"msoCameraObliqueTopRight", 42},
    {u"msoCameraObliqueLeft", 43},
    {u"msoCameraObliqueRight", 44},
    {u"msoCameraObliqueBottomLeft", 45},
    {u"msoCameraObliqueBottom", 46},
    {u"msoCameraObliqueBottomRight", 47},
    {u"msoCameraPerspectiveFront", 48},
    {u"msoCameraPerspectiveLeft", 49},
    {u"msoCameraPerspectiveRight", 50},
    {u"msoCameraPerspectiveAbove", 51},
    {u"msoCameraPerspectiveBelow", 52},
    {u"msoCameraPerspectiveAboveLeftFacing", 53},
    {u"msoCameraPerspectiveAboveRightFacing", 54},
    {u"msoCameraPerspectiveContrastingLeftFacing", 55},
    {u"msoCameraPerspectiveContrastingRightFacing", 56},
    {u"msoCameraPerspectiveHeroicLeftFacing", 57},
    {u"msoCameraPerspectiveHeroicRightFacing", 58},
    {u"msoCameraPerspectiveHeroicExtremeLeftFacing", 59},
    {u"msoCameraPerspectiveHeroicExtremeRightFacing", 60},
    {u"msoCameraPerspectiveRelaxed", 61},
    {u"msoCameraPerspectiveRelaxedModerately", 62},
};
DEFINE_ENUMERATION(NjCmnMsoPresetCamera, kMsoPresetCamera);

// The nine values form a three by three grid read from bottom right to top left, with none in the
// centre at 5. Opposite directions therefore add up to 10, as with right, 4, and left, 6. None
// isn't 0 here.
constexpr Constant kMsoPresetExtrusionDirection[] = {
    {u"msoPresetExtrusionDirectionMixed", -2},
    {u"msoExtrusionBottomRight", 1},
    {u"msoExtrusionBottom", 2},
    {u"msoExtrusionBottomLeft", 3},
    {u"msoExtrusionRight", 4},
    {u"msoExtrusionNone", 5},
    {u"msoExtrusionLeft", 6},
    {u"msoExtrusionTopRight", 7},
    {u"msoExtrusionTop", 8},
    {u"msoExtrusionTopLeft", 9},
};
DEFINE_ENUMERATION(NjCmnMsoPresetExtrusionDirection, kMsoPresetExtrusionDirection);

// The same grid as kMsoPresetExtrusionDirection, read from the other end. A direction's number
// here is 10 minus its number there: top left is 1 here and 9 there, right is 6 here and 4 there.
// Just the centre, 5, agrees, so a number copied across the two tables would point the opposite
// way.
constexpr Constant kMsoPresetLightingDirection[] = {
    {u"msoPresetLightingDirectionMixed", -2},
    {u"msoLightingTopLeft", 1},
    {u"msoLightingTop", 2},
    {u"msoLightingTopRight", 3},
    {u"msoLightingLeft", 4},
    {u"msoLightingNone", 5},
    {u"msoLightingRight", 6},
    {u"msoLightingBottomLeft", 7},
    {u"msoLightingBottom", 8},
    {u"msoLightingBottomRight", 9},
};
DEFINE_ENUMERATION(NjCmnMsoPresetLightingDirection, kMsoPresetLightingDirection);

// The numbers rise with brightness, from dim to bright, so they can be compared once -2 has been
// ruled out.
constexpr Constant kMsoPresetLightingSoftness[] = {
    {u"msoPresetLightingSoftnessMixed", -2},
    {u"msoLightingDim", 1},
    {u"msoLightingNormal", 2},
    {u"msoLightingBright", 3},
};
DEFINE_ENUMERATION(NjCmnMsoPresetLightingSoftness, kMsoPresetLightingSoftness);

// Matte, plastic and metal each have a second version 4 higher: 1 and 5, 2 and 6, 3 and 7. The
// rule stops there, because wire frame, 4, has no second version and 8 is warm matte.
constexpr Constant kMsoPresetMaterial[] = {
    {u"msoPresetMaterialMixed", -2},
    {u"msoMaterialMatte", 1},
    {u"msoMaterialPlastic", 2},
    {u"msoMaterialMetal", 3},
    {u"msoMaterialWireFrame", 4},
    {u"msoMaterialMatte2", 5},
    {u"msoMaterialPlastic2", 6},
    {u"msoMaterialMetal2", 7},
    {u"msoMaterialWarmMatte", 8},
    {u"msoMaterialTranslucentPowder", 9},
    {u"msoMaterialPowder", 10},
    {u"msoMaterialDarkEdge", 11},
    {u"msoMaterialSoftEdge", 12},
    {u"msoMaterialClear", 13},
    {u"msoMaterialFlat", 14},
    {u"msoMaterialSoftMetal", 15},
};
DEFINE_ENUMERATION(NjCmnMsoPresetMaterial, kMsoPresetMaterial);

// The digits in each preset's name equal its value, from 1 to 20. There is no entry for "no 3-D
// format", and 0 has no name.
constexpr Constant kMsoPresetThreeDFormat[] = {
    {u"msoPresetThreeDFormatMixed", -2},
    {u"msoThreeD1", 1},
    {u"msoThreeD2", 2},
    {u"msoThreeD3", 3},
    {u"msoThreeD4", 4},
    {u"msoThreeD5", 5},
    {u"msoThreeD6", 6},
    {u"msoThreeD7", 7},
    {u"msoThreeD8", 8},
    {u"msoThreeD9", 9},
    {u"msoThreeD10", 10},
    {u"msoThreeD11", 11},
    {u"msoThreeD12", 12},
    {u"msoThreeD13", 13},
    {u"msoThreeD14", 14},
    {u"msoThreeD15", 15},
    {u"msoThreeD16", 16},
    {u"msoThreeD17", 17},
    {u"msoThreeD18", 18},
    {u"msoThreeD19", 19},
    {u"msoThreeD20", 20},
};
DEFINE_ENUMERATION(NjCmnMsoPresetThreeDFormat, kMsoPresetThreeDFormat);

// Unlike the shadow and 3-D presets, this table names 0, as no reflection. Three cases thus have
// to be kept apart: -2 for differing shapes, 0 for none, and 1 to 9 for a preset.
constexpr Constant kMsoReflectionType[] = {
    {u"msoReflectionTypeMixed", -2},
    {u"msoReflectionTypeNone", 0},
    {u"msoReflectionType1", 1},
    {u"msoReflectionType2", 2},
    {u"msoReflectionType3", 3},
    {u"msoReflectionType4", 4},
    {u"msoReflectionType5", 5},
    {u"msoReflectionType6", 6},
    {u"msoReflectionType7", 7},
    {u"msoReflectionType8", 8},
    {u"msoReflectionType9", 9},
};
DEFINE_ENUMERATION(NjCmnMsoReflectionType, kMsoReflectionType);

// This tells on which side of the outline a shadow falls, inner or outer; the numbered presets are
// in kMsoShadowType, where 1 and 2 mean something else.
constexpr Constant kMsoShadowStyle[] = {
    {u"msoShadowStyleMixed", -2},
    {u"msoShadowStyleInnerShadow", 1},
    {u"msoShadowStyleOuterShadow", 2},
};
DEFINE_ENUMERATION(NjCmnMsoShadowStyle, kMsoShadowStyle);

// Presets run without a gap from 1 to 43, each value matching the digits in its name. No name
// stands for the absence of a shadow, so 0 can't be translated through this table.
constexpr Constant kMsoShadowType[] = {
    {u"msoShadowMixed", -2},
    {u"msoShadow1", 1},
    {u"msoShadow2", 2},
    {u"msoShadow3", 3},
    {u"msoShadow4", 4},
    {u"msoShadow5", 5},
    {u"msoShadow6", 6},
    {u"msoShadow7", 7},
    {u"msoShadow8", 8},
    {u"msoShadow9", 9},
    {u"msoShadow10", 10},
    {u"msoShadow11", 11},
    {u"msoShadow12", 12},
    {u"msoShadow13", 13},
    {u"msoShadow14", 14},
    {u"msoShadow15", 15},
    {u"msoShadow16", 16},
    {u"msoShadow17", 17},
    {u"msoShadow18", 18},
    {u"msoShadow19", 19},
    {u"msoShadow20", 20},
    {u"msoShadow21", 21},
    {u"msoShadow22", 22},
    {u"msoShadow23", 23},
    {u"msoShadow24", 24},
    {u"msoShadow25", 25},
    {u"msoShadow26", 26},
    {u"msoShadow27", 27},
    {u"msoShadow28", 28},
    {u"msoShadow29", 29},
    {u"msoShadow30", 30},
    {u"msoShadow31", 31},
    {u"msoShadow32", 32},
    {u"msoShadow33", 33},
    {u"msoShadow34", 34},
    {u"msoShadow35", 35},
    {u"msoShadow36", 36},
    {u"msoShadow37", 37},
    {u"msoShadow38", 38},
    {u"msoShadow39", 39},
    {u"msoShadow40", 40},
    {u"msoShadow41", 41},
    {u"msoShadow42", 42},
    {u"msoShadow43", 43},
};
DEFINE_ENUMERATION(NjCmnMsoShadowType, kMsoShadowType);

// Laid out like kMsoReflectionType, with 0 for none, but the presets end at 6 instead of 9. A
// range check written for one doesn't fit the other.
constexpr Constant kMsoSoftEdgeType[] = {
    {u"msoSoftEdgeTypeMixed", -2},
    {u"msoSoftEdgeTypeNone", 0},
    {u"msoSoftEdgeType1", 1},
    {u"msoSoftEdgeType2", 2},
    {u"msoSoftEdgeType3", 3},
    {u"msoSoftEdgeType4", 4},
    {u"msoSoftEdgeType5", 5},
    {u"msoSoftEdgeType6", 6},
};
DEFINE_ENUMERATION(NjCmnMsoSoftEdgeType, kMsoSoftEdgeType);
