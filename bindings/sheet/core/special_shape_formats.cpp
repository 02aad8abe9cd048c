// The formats that only callouts, pictures and text effects have. They are the same in both models.
#include "runtime/table.h"

using namespace table;

// Binds the formats of callouts, pictures and text effects, each table to a sheet class and to a
// common class. One table can serve both because its rows name no sheet class, only common enums
// and objects; a row that returned a sheet object would put that object into the common model too.
// Rows start at 2 and entries at 9, as both classes derive from NjCmnMsoDispObj. Value names the
// argument that a write passes. Drop, DropType and Length are read-only, and the methods that take
// such values are CustomDrop, PresetDrop and CustomLength.
constexpr Row kCalloutFormat[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"AutomaticLength", Entry{10}),
    Method(4, u"CustomDrop", Entry{11}, In(u"Drop", Float)),
    Method(5, u"CustomLength", Entry{12}, In(u"Length", Float)),
    Method(6, u"PresetDrop", Entry{13}, In(u"DropType", Enum<NjCmnMsoCalloutDropType>)),
    ReadWrite(7, u"Accent", Entry{14, 15}, Value(u"Accent", Enum<NjCmnMsoTriState>)),
    ReadWrite(8, u"Angle", Entry{16, 17}, Value(u"Angle", Enum<NjCmnMsoCalloutAngleType>)),
    ReadWrite(9, u"AutoAttach", Entry{18, 19}, Value(u"AutoAttach", Enum<NjCmnMsoTriState>)),
    ReadOnly(10, u"AutoLength", Entry{20}, Enum<NjCmnMsoTriState>),
    ReadWrite(11, u"Border", Entry{21, 22}, Value(u"Border", Enum<NjCmnMsoTriState>)),
    ReadOnly(12, u"Drop", Entry{23}, Float),
    ReadOnly(13, u"DropType", Entry{24}, Enum<NjCmnMsoCalloutDropType>),
    ReadWrite(14, u"Gap", Entry{25, 26}, Value(u"Gap", Float)),
    ReadOnly(15, u"Length", Entry{27}, Float),
    ReadWrite(16, u"Type", Entry{28, 29}, Value(u"Type", Enum<NjCmnMsoCalloutType>)),
};
DEFINE_DERIVED_BINDING(NjShtCalloutFormat, NjCmnMsoDispObj, kCalloutFormat);
DEFINE_DERIVED_BINDING(NjCmnCalloutFormat, NjCmnMsoDispObj, kCalloutFormat);

// Brightness and contrast can be written outright or given to a method as an increment, so the
// same number means different things: 0.5 is the new value for Brightness but a step for
// IncrementBrightness. TransparentBackground is a tri-state enum and not a Bool. Crop is an object
// of the common model, which keeps the table fit for both classes.
constexpr Row kPictureFormat[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"IncrementBrightness", Entry{10}, In(u"Increment", Float)),
    Method(4, u"IncrementContrast", Entry{11}, In(u"Increment", Float)),
    ReadWrite(5, u"Brightness", Entry{12, 13}, Value(u"Brightness", Float)),
    ReadWrite(6, u"ColorType", Entry{14, 15}, Value(u"ColorType", Enum<NjCmnMsoPictureColorType>)),
    ReadWrite(7, u"Contrast", Entry{16, 17}, Value(u"Contrast", Float)),
    ReadWrite(8, u"CropBottom", Entry{18, 19}, Value(u"CropBottom", Float)),
    ReadWrite(9, u"CropLeft", Entry{20, 21}, Value(u"CropLeft", Float)),
    ReadWrite(10, u"CropRight", Entry{22, 23}, Value(u"CropRight", Float)),
    ReadWrite(11, u"CropTop", Entry{24, 25}, Value(u"CropTop", Float)),
    ReadWrite(12, u"TransparencyColor", Entry{26, 27}, Value(u"TransparencyColor", Int32)),
    ReadWrite(13, u"TransparentBackground", Entry{28, 29}, Value(u"TransparentBackground", Enum<NjCmnMsoTriState>)),
    ReadOnly(14, u"Crop", Entry{30}, Object<NjCmnCrop>),
};
DEFINE_DERIVED_BINDING(NjShtPictureFormat, NjCmnMsoDispObj, kPictureFormat);
DEFINE_DERIVED_BINDING(NjCmnPictureFormat, NjCmnMsoDispObj, kPictureFormat);

// The switches, such as FontBold and KernedPairs, are tri-state enums, so code that handles them
// as a Bool would lose the other states. PresetTextEffect is the one row whose argument name
// differs from the property's: a write passes it as Preset, and renaming it to match would change
// the name that goes with the value.
constexpr Row kTextEffectFormat[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"ToggleVerticalText", Entry{10}),
    ReadWrite(4, u"Alignment", Entry{11, 12}, Value(u"Alignment", Enum<NjCmnMsoTextEffectAlignment>)),
    ReadWrite(5, u"FontBold", Entry{13, 14}, Value(u"FontBold", Enum<NjCmnMsoTriState>)),
    ReadWrite(6, u"FontItalic", Entry{15, 16}, Value(u"FontItalic", Enum<NjCmnMsoTriState>)),
    ReadWrite(7, u"FontName", Entry{17, 18}, Value(u"FontName", Text)),
    ReadWrite(8, u"FontSize", Entry{19, 20}, Value(u"FontSize", Float)),
    ReadWrite(9, u"KernedPairs", Entry{21, 22}, Value(u"KernedPairs", Enum<NjCmnMsoTriState>)),
    ReadWrite(10, u"NormalizedHeight", Entry{23, 24}, Value(u"NormalizedHeight", Enum<NjCmnMsoTriState>)),
    ReadWrite(11, u"PresetShape", Entry{25, 26}, Value(u"PresetShape", Enum<NjCmnMsoPresetTextEffectShape>)),
    ReadWrite(12, u"PresetTextEffect", Entry{27, 28}, Value(u"Preset", Enum<NjCmnMsoPresetTextEffect>)),
    ReadWrite(13, u"RotatedChars", Entry{29, 30}, Value(u"RotatedChars", Enum<NjCmnMsoTriState>)),
    ReadWrite(14, u"Text", Entry{31, 32}, Value(u"Text", Text)),
    ReadWrite(15, u"Tracking", Entry{33, 34}, Value(u"Tracking", Float)),
};
DEFINE_DERIVED_BINDING(NjShtTextEffectFormat, NjCmnMsoDispObj, kTextEffectFormat);
DEFINE_DERIVED_BINDING(NjCmnTextEffectFormat, NjCmnMsoDispObj, kTextEffectFormat);
