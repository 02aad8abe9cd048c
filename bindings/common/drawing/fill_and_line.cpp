// How a shape or a run of text is filled, outlined and cropped.
#include "runtime/table.h"

using namespace table;

// Registers fills, outlines, colours, gradient stops and cropping as constant tables, each bound
// to its own type. Fill and line both hand out NjCmnColorFormat for their colours, and a fill
// leads on through GradientStops to single stops, which have such a colour too. A fill's kind is
// chosen by methods such as Solid, Patterned or TwoColorGradient, and the outcome is read back
// through properties without a setter, such as Pattern or GradientStyle. Values that can be
// assigned directly have two entries, getter before setter: GradientAngle is read through 53 and
// written through 54.
constexpr Row kFillFormat[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Background", Entry{10}),
    Method(4, u"OneColorGradient", Entry{11}, In(u"Style", Enum<NjCmnMsoGradientStyle>), In(u"Variant", MachineInt),
           In(u"Degree", Float)),
    Method(5, u"Patterned", Entry{12}, In(u"Pattern", Enum<NjCmnMsoPatternType>)),
    Method(6, u"PresetGradient", Entry{13}, In(u"Style", Enum<NjCmnMsoGradientStyle>), In(u"Variant", MachineInt),
           In(u"PresetGradientType", Enum<NjCmnMsoPresetGradientType>)),
    Method(7, u"PresetTextured", Entry{14}, In(u"PresetTexture", Enum<NjCmnMsoPresetTexture>)),
    Method(8, u"Solid", Entry{15}),
    Method(9, u"TwoColorGradient", Entry{16}, In(u"Style", Enum<NjCmnMsoGradientStyle>), In(u"Variant", MachineInt)),
    Method(10, u"UserPicture", Entry{17}, In(u"PictureFile", Text)),
    Method(11, u"UserTextured", Entry{18}, In(u"TextureFile", Text)),
    ReadWrite(12, u"BackColor", Entry{19, 20}, Value(u"BackColor", Object<NjCmnColorFormat>)),
    ReadWrite(13, u"ForeColor", Entry{21, 22}, Value(u"ForeColor", Object<NjCmnColorFormat>)),
    ReadOnly(14, u"GradientColorType", Entry{23}, Enum<NjCmnMsoGradientColorType>),
    ReadOnly(15, u"GradientDegree", Entry{24}, Float),
    ReadOnly(16, u"GradientStyle", Entry{25}, Enum<NjCmnMsoGradientStyle>),
    ReadOnly(17, u"GradientVariant", Entry{26}, MachineInt),
    ReadOnly(18, u"Pattern", Entry{27}, Enum<NjCmnMsoPatternType>),
    ReadOnly(19, u"PresetGradientType", Entry{28}, Enum<NjCmnMsoPresetGradientType>),
    ReadOnly(20, u"PresetTexture", Entry{29}, Enum<NjCmnMsoPresetTexture>),
    ReadOnly(21, u"TextureName", Entry{30}, Text),
    ReadOnly(22, u"TextureType", Entry{31}, Enum<NjCmnMsoTextureType>),
    ReadWrite(23, u"Transparency", Entry{32, 33}, Value(u"Transparency", Float)),
    ReadOnly(24, u"Type", Entry{34}, Enum<NjCmnMsoFillType>),
    ReadWrite(25, u"Visible", Entry{35, 36}, Value(u"Visible", Enum<NjCmnMsoTriState>)),
    ReadOnly(26, u"GradientStops", Entry{37}, Object<NjCmnGradientStops>),
    ReadWrite(27, u"TextureOffsetX", Entry{38, 39}, Value(u"TextureOffsetX", Float)),
    ReadWrite(28, u"TextureOffsetY", Entry{40, 41}, Value(u"TextureOffsetY", Float)),
    ReadWrite(29, u"TextureAlignment", Entry{42, 43}, Value(u"TextureAlignment", Enum<NjCmnMsoTextureAlignment>)),
    ReadWrite(30, u"TextureHorizontalScale", Entry{44, 45}, Value(u"HorizontalScale", Float)),
    ReadWrite(31, u"TextureVerticalScale", Entry{46, 47}, Value(u"VerticalScale", Float)),
    ReadWrite(32, u"TextureTile", Entry{48, 49}, Value(u"TextureTile", Enum<NjCmnMsoTriState>)),
    ReadWrite(33, u"RotateWithObject", Entry{50, 51}, Value(u"RotateWithObject", Enum<NjCmnMsoTriState>)),
    ReadOnly(34, u"PictureEffects", Entry{52}, Object<NjCmnPictureEffects>),
    ReadWrite(35, u"GradientAngle", Entry{53, 54}, Value(u"GradientAngle", Float)),
};
DEFINE_DERIVED_BINDING(NjCmnFillFormat, NjCmnMsoDispObj, kFillFormat);

// Pattern can be assigned here, with entries 28 and 29, whereas a fill takes the same enum through
// its Patterned method. After Parent each property has a pair of entries, so the getter is twice
// the member number plus 4: BackColor 3 gives 10, InsetPen 17 gives 38.
constexpr Row kLineFormat[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"BackColor", Entry{10, 11}, Value(u"BackColor", Object<NjCmnColorFormat>)),
    ReadWrite(4, u"BeginArrowheadLength", Entry{12, 13}, Value(u"BeginArrowheadLength", Enum<NjCmnMsoArrowheadLength>)),
    ReadWrite(5, u"BeginArrowheadStyle", Entry{14, 15}, Value(u"BeginArrowheadStyle", Enum<NjCmnMsoArrowheadStyle>)),
    ReadWrite(6, u"BeginArrowheadWidth", Entry{16, 17}, Value(u"BeginArrowheadWidth", Enum<NjCmnMsoArrowheadWidth>)),
    ReadWrite(7, u"DashStyle", Entry{18, 19}, Value(u"DashStyle", Enum<NjCmnMsoLineDashStyle>)),
    ReadWrite(8, u"EndArrowheadLength", Entry{20, 21}, Value(u"EndArrowheadLength", Enum<NjCmnMsoArrowheadLength>)),
    ReadWrite(9, u"EndArrowheadStyle", Entry{22, 23}, Value(u"EndArrowheadStyle", Enum<NjCmnMsoArrowheadStyle>)),
    ReadWrite(10, u"EndArrowheadWidth", Entry{24, 25}, Value(u"EndArrowheadWidth", Enum<NjCmnMsoArrowheadWidth>)),
    ReadWrite(11, u"ForeColor", Entry{26, 27}, Value(u"ForeColor", Object<NjCmnColorFormat>)),
    ReadWrite(12, u"Pattern", Entry{28, 29}, Value(u"Pattern", Enum<NjCmnMsoPatternType>)),
    ReadWrite(13, u"Style", Entry{30, 31}, Value(u"Style", Enum<NjCmnMsoLineStyle>)),
    ReadWrite(14, u"Transparency", Entry{32, 33}, Value(u"Transparency", Float)),
    ReadWrite(15, u"Visible", Entry{34, 35}, Value(u"Visible", Enum<NjCmnMsoTriState>)),
    ReadWrite(16, u"Weight", Entry{36, 37}, Value(u"Weight", Float)),
    ReadWrite(17, u"InsetPen", Entry{38, 39}, Value(u"InsetPen", Enum<NjCmnMsoTriState>)),
};
DEFINE_DERIVED_BINDING(NjCmnLineFormat, NjCmnMsoDispObj, kLineFormat);

// Colours of shadows, glows, 3-D formats, fills, lines and gradient stops all have this type, so a
// changed row affects each of them. RGB is an Int32 but SchemeColor a MachineInt; the two integer
// types are kept apart and must match the entry. TintAndShade registers its value as pValue.
constexpr Row kColorFormat[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"RGB", Entry{10, 11}, Value(u"RGB", Int32)),
    ReadWrite(4, u"SchemeColor", Entry{12, 13}, Value(u"SchemeColor", MachineInt)),
    ReadOnly(5, u"Type", Entry{14}, Enum<NjCmnMsoColorType>),
    ReadWrite(6, u"TintAndShade", Entry{15, 16}, Value(u"pValue", Float)),
    ReadWrite(7, u"ObjectThemeColor", Entry{17, 18}, Value(u"ObjectThemeColor", Enum<NjCmnMsoThemeColorIndex>)),
    ReadWrite(8, u"Brightness", Entry{19, 20}, Value(u"Brightness", Float)),
};
DEFINE_DERIVED_BINDING(NjCmnColorFormat, NjCmnMsoDispObj, kColorFormat);

// A stop's Color can be fetched but not assigned, so it has one entry, and Position starts at 10.
constexpr Row kGradientStop[] = {
    ReadOnly(2, u"Color", Entry{9}, Object<NjCmnColorFormat>),
    ReadWrite(3, u"Position", Entry{10, 11}, Value(u"Position", Float)),
    ReadWrite(4, u"Transparency", Entry{12, 13}, Value(u"Transparency", Float)),
};
DEFINE_DERIVED_BINDING(NjCmnGradientStop, NjCmnMsoDispObj, kGradientStop);

constexpr Row kGradientStops[] = {
    Method(2, u"Item", Entry{9}, In(u"Index", MachineInt), Returns(Object<NjCmnGradientStop>)),
    ReadOnly(3, u"Count", Entry{10}, MachineInt),
    Method(4, u"Delete", Entry{12}, Optional(u"Index", MachineInt, -1)),
    Method(5, u"Insert", Entry{13}, In(u"RGB", Int32), In(u"Position", Float), Optional(u"Transparency", Float, 0),
           Optional(u"Index", MachineInt, -1)),
    Method(6, u"Insert2", Entry{14}, In(u"RGB", Int32), In(u"Position", Float), Optional(u"Transparency", Float, 0),
           Optional(u"Index", MachineInt, -1), Optional(u"Brightness", Float, 0)),
};
DEFINE_DERIVED_BINDING(NjCmnGradientStops, NjCmnMsoDispObj, kGradientStops);

// The picture's offset and size come first, then the shape's position and size, all as Float with
// a getter and setter pair. The getter is twice the member number plus 5: ShapeLeft 6 reads
// through 17 and writes through 18. A row inserted in between would break that pattern but not the
// others, since each row states its own entries.
constexpr Row kCrop[] = {
    ReadWrite(2, u"PictureOffsetX", Entry{9, 10}, Value(u"PictureOffsetX", Float)),
    ReadWrite(3, u"PictureOffsetY", Entry{11, 12}, Value(u"PictureOffsetY", Float)),
    ReadWrite(4, u"PictureWidth", Entry{13, 14}, Value(u"PictureWidth", Float)),
    ReadWrite(5, u"PictureHeight", Entry{15, 16}, Value(u"PictureHeight", Float)),
    ReadWrite(6, u"ShapeLeft", Entry{17, 18}, Value(u"ShapeLeft", Float)),
    ReadWrite(7, u"ShapeTop", Entry{19, 20}, Value(u"ShapeTop", Float)),
    ReadWrite(8, u"ShapeWidth", Entry{21, 22}, Value(u"ShapeWidth", Float)),
    ReadWrite(9, u"ShapeHeight", Entry{23, 24}, Value(u"ShapeHeight", Float)),
};
DEFINE_DERIVED_BINDING(NjCmnCrop, NjCmnMsoDispObj, kCrop);
