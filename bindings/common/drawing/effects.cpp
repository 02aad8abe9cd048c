// Shadows, glows, soft edges, reflections, 3-D formats and picture effects.
#include "runtime/table.h"

using namespace table;

// Registers the effect formats of a shape and the picture effects with their parameters, each as a
// constant table bound to its own type. The format tables consist mostly of value pairs with a
// getter and a setter, while colours are passed as NjCmnColorFormat objects. Picture effects form
// a chain: the collection's Item or Insert gives an effect, its EffectParameters gives a second
// collection, and that one's Item gives a single named parameter. Entry numbers belong to the
// member and not to the row's position, so they must move with it when rows are rearranged.
constexpr Row kShadowFormat[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"IncrementOffsetX", Entry{10}, In(u"Increment", Float)),
    Method(4, u"IncrementOffsetY", Entry{11}, In(u"Increment", Float)),
    ReadWrite(5, u"ForeColor", Entry{12, 13}, Value(u"ForeColor", Object<NjCmnColorFormat>)),
    ReadWrite(6, u"Obscured", Entry{14, 15}, Value(u"Obscured", Enum<NjCmnMsoTriState>)),
    ReadWrite(7, u"OffsetX", Entry{16, 17}, Value(u"OffsetX", Float)),
    ReadWrite(8, u"OffsetY", Entry{18, 19}, Value(u"OffsetY", Float)),
    ReadWrite(9, u"Transparency", Entry{20, 21}, Value(u"Transparency", Float)),
    ReadWrite(10, u"Type", Entry{22, 23}, Value(u"Type", Enum<NjCmnMsoShadowType>)),
    ReadWrite(11, u"Visible", Entry{24, 25}, Value(u"Visible", Enum<NjCmnMsoTriState>)),
    ReadWrite(12, u"Style", Entry{26, 27}, Value(u"ShadowStyle", Enum<NjCmnMsoShadowStyle>)),
    ReadWrite(13, u"Blur", Entry{28, 29}, Value(u"Blur", Float)),
    ReadWrite(14, u"Size", Entry{30, 31}, Value(u"Size", Float)),
    ReadWrite(15, u"RotateWithShape", Entry{32, 33}, Value(u"RotateWithShape", Enum<NjCmnMsoTriState>)),
};
DEFINE_DERIVED_BINDING(NjCmnShadowFormat, NjCmnMsoDispObj, kShadowFormat);

// Color has no setter, unlike ForeColor of the shadow, so a glow's colour object can be fetched
// but not replaced as a whole. That single entry also shifts what follows: Transparency is 12 and
// 13.
constexpr Row kGlowFormat[] = {
    ReadWrite(2, u"Radius", Entry{9, 10}, Value(u"Radius", Float)),
    ReadOnly(3, u"Color", Entry{11}, Object<NjCmnColorFormat>),
    ReadWrite(4, u"Transparency", Entry{12, 13}, Value(u"Transparency", Float)),
};
DEFINE_DERIVED_BINDING(NjCmnGlowFormat, NjCmnMsoDispObj, kGlowFormat);

constexpr Row kSoftEdgeFormat[] = {
    ReadWrite(2, u"Type", Entry{9, 10}, Value(u"Type", Enum<NjCmnMsoSoftEdgeType>)),
    ReadWrite(3, u"Radius", Entry{11, 12}, Value(u"Radius", Float)),
};
DEFINE_DERIVED_BINDING(NjCmnSoftEdgeFormat, NjCmnMsoDispObj, kSoftEdgeFormat);

// Each property uses two entries, so the getter is twice the member number plus 5: Type 2 reads
// through 9, Blur 6 through 17 and writes through 18.
constexpr Row kReflectionFormat[] = {
    ReadWrite(2, u"Type", Entry{9, 10}, Value(u"Type", Enum<NjCmnMsoReflectionType>)),
    ReadWrite(3, u"Transparency", Entry{11, 12}, Value(u"Transparency", Float)),
    ReadWrite(4, u"Size", Entry{13, 14}, Value(u"Size", Float)),
    ReadWrite(5, u"Offset", Entry{15, 16}, Value(u"Offset", Float)),
    ReadWrite(6, u"Blur", Entry{17, 18}, Value(u"Blur", Float)),
};
DEFINE_DERIVED_BINDING(NjCmnReflectionFormat, NjCmnMsoDispObj, kReflectionFormat);

// Three presets are read through a property but chosen through a method with the same enum type:
// PresetThreeDFormat by SetThreeDFormat, PresetExtrusionDirection by SetExtrusionDirection, and
// PresetCamera by SetPresetCamera. Their property rows therefore have one entry, while
// PresetLighting and PresetMaterial are assigned directly and have two. Some values are registered
// under a name other than the property's: PresetLighting uses PresetLightRigType, ContourWidth
// uses Width and FieldOfView uses FOV.
constexpr Row kThreeDFormat[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"IncrementRotationX", Entry{10}, In(u"Increment", Float)),
    Method(4, u"IncrementRotationY", Entry{11}, In(u"Increment", Float)),
    Method(5, u"ResetRotation", Entry{12}),
    Method(6, u"SetThreeDFormat", Entry{13}, In(u"PresetThreeDFormat", Enum<NjCmnMsoPresetThreeDFormat>)),
    Method(7, u"SetExtrusionDirection", Entry{14},
           In(u"PresetExtrusionDirection", Enum<NjCmnMsoPresetExtrusionDirection>)),
    ReadWrite(8, u"Depth", Entry{15, 16}, Value(u"Depth", Float)),
    ReadOnly(9, u"ExtrusionColor", Entry{17}, Object<NjCmnColorFormat>),
    ReadWrite(10, u"ExtrusionColorType", Entry{18, 19}, Value(u"ExtrusionColorType", Enum<NjCmnMsoExtrusionColorType>)),
    ReadWrite(11, u"Perspective", Entry{20, 21}, Value(u"Perspective", Enum<NjCmnMsoTriState>)),
    ReadOnly(12, u"PresetExtrusionDirection", Entry{22}, Enum<NjCmnMsoPresetExtrusionDirection>),
    ReadWrite(13, u"PresetLightingDirection", Entry{23, 24},
              Value(u"PresetLightingDirection", Enum<NjCmnMsoPresetLightingDirection>)),
    ReadWrite(14, u"PresetLightingSoftness", Entry{25, 26},
              Value(u"PresetLightingSoftness", Enum<NjCmnMsoPresetLightingSoftness>)),
    ReadWrite(15, u"PresetMaterial", Entry{27, 28}, Value(u"PresetMaterial", Enum<NjCmnMsoPresetMaterial>)),
    ReadOnly(16, u"PresetThreeDFormat", Entry{29}, Enum<NjCmnMsoPresetThreeDFormat>),
    ReadWrite(17, u"RotationX", Entry{30, 31}, Value(u"RotationX", Float)),
    ReadWrite(18, u"RotationY", Entry{32, 33}, Value(u"RotationY", Float)),
    ReadWrite(19, u"Visible", Entry{34, 35}, Value(u"Visible", Enum<NjCmnMsoTriState>)),
    Method(20, u"SetPresetCamera", Entry{36}, In(u"PresetCamera", Enum<NjCmnMsoPresetCamera>)),
    Method(21, u"IncrementRotationZ", Entry{37}, In(u"Increment", Float)),
    Method(22, u"IncrementRotationHorizontal", Entry{38}, In(u"Increment", Float)),
    Method(23, u"IncrementRotationVertical", Entry{39}, In(u"Increment", Float)),
    ReadWrite(24, u"PresetLighting", Entry{40, 41}, Value(u"PresetLightRigType", Enum<NjCmnMsoLightRigType>)),
    ReadWrite(25, u"Z", Entry{42, 43}, Value(u"Z", Float)),
    ReadWrite(26, u"BevelTopType", Entry{44, 45}, Value(u"BevelTopType", Enum<NjCmnMsoBevelType>)),
    ReadWrite(27, u"BevelTopInset", Entry{46, 47}, Value(u"BevelTopInset", Float)),
    ReadWrite(28, u"BevelTopDepth", Entry{48, 49}, Value(u"BevelTopDepth", Float)),
    ReadWrite(29, u"BevelBottomType", Entry{50, 51}, Value(u"BevelBottomType", Enum<NjCmnMsoBevelType>)),
    ReadWrite(30, u"BevelBottomInset", Entry{52, 53}, Value(u"BevelBottomInset", Float)),
    ReadWrite(31, u"BevelBottomDepth", Entry{54, 55}, Value(u"BevelBottomDepth", Float)),
    ReadOnly(32, u"PresetCamera", Entry{56}, Enum<NjCmnMsoPresetCamera>),
    ReadWrite(33, u"RotationZ", Entry{57, 58}, Value(u"RotationZ", Float)),
    ReadWrite(34, u"ContourWidth", Entry{59, 60}, Value(u"Width", Float)),
    ReadOnly(35, u"ContourColor", Entry{61}, Object<NjCmnColorFormat>),
    ReadWrite(36, u"FieldOfView", Entry{62, 63}, Value(u"FOV", Float)),
    ReadWrite(37, u"ProjectText", Entry{64, 65}, Value(u"ProjectText", Enum<NjCmnMsoTriState>)),
    ReadWrite(38, u"LightAngle", Entry{66, 67}, Value(u"LightAngle", Float)),
};
DEFINE_DERIVED_BINDING(NjCmnThreeDFormat, NjCmnMsoDispObj, kThreeDFormat);

// Position and Visible list their entries in descending order because here the setter has the
// lower number: Position is read through 11 and written through 10. Sorting the pair would swap
// reading and writing.
constexpr Row kPictureEffect[] = {
    ReadOnly(2, u"Type", Entry{9}, Enum<NjCmnMsoPictureEffectType>),
    ReadWrite(3, u"Position", Entry{11, 10}, Value(u"Position", MachineInt)),
    Method(4, u"Delete", Entry{12}),
    ReadOnly(5, u"EffectParameters", Entry{13}, Object<NjCmnEffectParameters>),
    ReadWrite(6, u"Visible", Entry{15, 14}, Value(u"Visible", Enum<NjCmnMsoTriState>)),
};
DEFINE_DERIVED_BINDING(NjCmnPictureEffect, NjCmnMsoDispObj, kPictureEffect);

// Entry 11 has no row, so Insert is 12 although Count is 10. A left-out Position or Index is
// passed as -1: Insert with only an effect type passes that type and -1. Insert returns the new
// effect, so no lookup through Item is needed afterwards.
constexpr Row kPictureEffects[] = {
    Method(2, u"Item", Entry{9}, In(u"Index", MachineInt), Returns(Object<NjCmnPictureEffect>)),
    ReadOnly(3, u"Count", Entry{10}, MachineInt),
    Method(4, u"Insert", Entry{12}, In(u"EffectType", Enum<NjCmnMsoPictureEffectType>),
           Optional(u"Position", MachineInt, -1), Returns(Object<NjCmnPictureEffect>)),
    Method(5, u"Delete", Entry{13}, Optional(u"Index", MachineInt, -1)),
};
DEFINE_DERIVED_BINDING(NjCmnPictureEffects, NjCmnMsoDispObj, kPictureEffects);

// Value states no type, unlike Name, which is registered as text; the row itself sets no limit on
// the kind of value a parameter holds.
constexpr Row kEffectParameter[] = {
    ReadOnly(2, u"Name", Entry{9}, Text),
    ReadWrite(3, u"Value", Entry{10, 11}, Value(u"Value")),
};
DEFINE_DERIVED_BINDING(NjCmnEffectParameter, NjCmnMsoDispObj, kEffectParameter);

// Item's Index likewise states no type, whereas the picture effect collection takes a MachineInt
// there.
constexpr Row kEffectParameters[] = {
    Method(2, u"Item", Entry{9}, In(u"Index"), Returns(Object<NjCmnEffectParameter>)),
    ReadOnly(3, u"Count", Entry{10}, MachineInt),
};
DEFINE_DERIVED_BINDING(NjCmnEffectParameters, NjCmnMsoDispObj, kEffectParameters);
