// The text frame of a shape, in its older and its newer form.
#include "runtime/table.h"

using namespace table;

// The first number of a row runs from 0 to 15 without a gap, and the Entry numbers run from 7 to
// 34. A ReadWrite row takes two neighbouring entries, a ReadOnly row or a Method takes one:
// Orientation has 18 and 19, Characters has 20, so HorizontalAlignment goes on at 21. A wrong
// number here would shift the pairing of names and entries without any error in this table.
constexpr Row kTextFrame[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"MarginBottom", Entry{10, 11}, Float),
    ReadWrite(4, u"MarginLeft", Entry{12, 13}, Float),
    ReadWrite(5, u"MarginRight", Entry{14, 15}, Float),
    ReadWrite(6, u"MarginTop", Entry{16, 17}, Float),
    ReadWrite(7, u"Orientation", Entry{18, 19}, Enum<NjCmnMsoTextOrientation>),
    Method(8, u"Characters", Entry{20}, Optional(u"Start"), Optional(u"Length"), Returns(Object<NjShtCharacters>)),
    ReadWrite(9, u"HorizontalAlignment", Entry{21, 22}, Enum<NjCmnXlHAlign>),
    ReadWrite(10, u"VerticalAlignment", Entry{23, 24}, Enum<NjCmnXlVAlign>),
    ReadWrite(11, u"AutoSize", Entry{25, 26}, Bool),
    ReadWrite(12, u"ReadingOrder", Entry{27, 28}, Int32),
    ReadWrite(13, u"AutoMargins", Entry{29, 30}, Bool),
    ReadWrite(14, u"VerticalOverflow", Entry{31, 32}, Enum<NjShtXlOartVerticalOverflow>),
    ReadWrite(15, u"HorizontalOverflow", Entry{33, 34}, Enum<NjShtXlOartHorizontalOverflow>),
};
// This form names no base, so its table carries Application and Creator itself.
DEFINE_BINDING(NjShtTextFrame, kTextFrame);

// The numbers start at 2 with entry 9, because rows 0 and 1 are left to the base named in the
// definition below. Settable rows wrap their type in Value together with the property's own name.
// The same number or name need not mean the same as in the older form: 8 is the method Characters
// there and HorizontalAnchor here, and AutoSize is a Bool there and an enumeration here.
constexpr Row kTextFrame2[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"MarginBottom", Entry{10, 11}, Value(u"MarginBottom", Float)),
    ReadWrite(4, u"MarginLeft", Entry{12, 13}, Value(u"MarginLeft", Float)),
    ReadWrite(5, u"MarginRight", Entry{14, 15}, Value(u"MarginRight", Float)),
    ReadWrite(6, u"MarginTop", Entry{16, 17}, Value(u"MarginTop", Float)),
    ReadWrite(7, u"Orientation", Entry{18, 19}, Value(u"Orientation", Enum<NjCmnMsoTextOrientation>)),
    ReadWrite(8, u"HorizontalAnchor", Entry{20, 21}, Value(u"HorizontalAnchor", Enum<NjCmnMsoHorizontalAnchor>)),
    ReadWrite(9, u"VerticalAnchor", Entry{22, 23}, Value(u"VerticalAnchor", Enum<NjCmnMsoVerticalAnchor>)),
    ReadWrite(10, u"PathFormat", Entry{24, 25}, Value(u"PathFormat", Enum<NjCmnMsoPathFormat>)),
    ReadWrite(11, u"WarpFormat", Entry{26, 27}, Value(u"WarpFormat", Enum<NjCmnMsoWarpFormat>)),
    ReadWrite(12, u"WordArtformat", Entry{28, 29}, Value(u"WordArtformat", Enum<NjCmnMsoPresetTextEffect>)),
    ReadWrite(13, u"WordWrap", Entry{30, 31}, Value(u"WordWrap", Enum<NjCmnMsoTriState>)),
    ReadWrite(14, u"AutoSize", Entry{32, 33}, Value(u"AutoSize", Enum<NjCmnMsoAutoSize>)),
    ReadOnly(15, u"ThreeD", Entry{34}, Object<NjShtThreeDFormat>),
    ReadOnly(16, u"HasText", Entry{35}, Enum<NjCmnMsoTriState>),
    ReadOnly(17, u"TextRange", Entry{36}, Object<NjCmnTextRange2>),
    ReadOnly(18, u"Column", Entry{37}, Object<NjCmnTextColumn2>),
    ReadOnly(19, u"Ruler", Entry{38}, Object<NjCmnRuler2>),
    Method(20, u"DeleteText", Entry{39}),
    ReadWrite(21, u"NoTextRotation", Entry{40, 41}, Value(u"NoTextRotation", Enum<NjCmnMsoTriState>)),
};
// The base has to stay in this definition, as the table has no Application or Creator row.
DEFINE_DERIVED_BINDING(NjShtTextFrame2, NjCmnMsoDispObj, kTextFrame2);
