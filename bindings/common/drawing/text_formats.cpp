// The formats of characters, paragraphs, bullets, tab stops and rulers.
#include "runtime/table.h"

using namespace table;

// Describes the formatting members of text, from characters through paragraphs and bullets to tab
// stops and rulers. The tables refer to each other: a paragraph format leads to its bullet and tab
// stops, a bullet leads to a font, and a ruler leads to levels and tab stops. A ReadWrite row uses
// two entries, the first to read and the second to write, and a ReadOnly row uses one. That sets
// the numbering: Bold, member 3, has 10 and 11, so Italic, member 4, has 12 and 13, and Equalize,
// member 15, has 34 and 35.
constexpr Row kFont2[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Bold", Entry{10, 11}, Value(u"Bold", Enum<NjCmnMsoTriState>)),
    ReadWrite(4, u"Italic", Entry{12, 13}, Value(u"Italic", Enum<NjCmnMsoTriState>)),
    ReadWrite(5, u"Strike", Entry{14, 15}, Value(u"Strike", Enum<NjCmnMsoTextStrike>)),
    ReadWrite(6, u"Caps", Entry{16, 17}, Value(u"Caps", Enum<NjCmnMsoTextCaps>)),
    ReadWrite(7, u"AutorotateNumbers", Entry{18, 19}, Value(u"RotateNumbers", Enum<NjCmnMsoTriState>)),
    ReadWrite(8, u"BaselineOffset", Entry{20, 21}, Value(u"Offset", Float)),
    ReadWrite(9, u"Kerning", Entry{22, 23}, Value(u"KerningSize", Float)),
    ReadWrite(10, u"Size", Entry{24, 25}, Value(u"Size", Float)),
    ReadWrite(11, u"Spacing", Entry{26, 27}, Value(u"Spacing", Float)),
    ReadWrite(12, u"UnderlineStyle", Entry{28, 29}, Value(u"Style", Enum<NjCmnMsoTextUnderlineType>)),
    ReadWrite(13, u"Allcaps", Entry{30, 31}, Value(u"Allcaps", Enum<NjCmnMsoTriState>)),
    ReadWrite(14, u"DoubleStrikeThrough", Entry{32, 33}, Value(u"DoubleStrikeThrough", Enum<NjCmnMsoTriState>)),
    ReadWrite(15, u"Equalize", Entry{34, 35}, Value(u"Equalize", Enum<NjCmnMsoTriState>)),
    ReadOnly(16, u"Fill", Entry{36}, Object<NjCmnFillFormat>),
    ReadOnly(17, u"Glow", Entry{37}, Object<NjCmnGlowFormat>),
    ReadOnly(18, u"Reflection", Entry{38}, Object<NjCmnReflectionFormat>),
    ReadOnly(19, u"Line", Entry{39}, Object<NjCmnLineFormat>),
    ReadOnly(20, u"Shadow", Entry{40}, Object<NjCmnShadowFormat>),
    ReadOnly(21, u"Highlight", Entry{41}, Object<NjCmnColorFormat>),
    ReadOnly(22, u"UnderlineColor", Entry{42}, Object<NjCmnColorFormat>),
    ReadWrite(23, u"Smallcaps", Entry{43, 44}, Value(u"Smallcaps", Enum<NjCmnMsoTriState>)),
    ReadWrite(24, u"SoftEdgeFormat", Entry{45, 46}, Value(u"SoftEdgeFormat", Enum<NjCmnMsoSoftEdgeType>)),
    ReadWrite(25, u"StrikeThrough", Entry{47, 48}, Value(u"StrikeThrough", Enum<NjCmnMsoTriState>)),
    ReadWrite(26, u"Subscript", Entry{49, 50}, Value(u"Subscript", Enum<NjCmnMsoTriState>)),
    ReadWrite(27, u"Superscript", Entry{51, 52}, Value(u"Superscript", Enum<NjCmnMsoTriState>)),
    ReadWrite(28, u"WordArtformat", Entry{53, 54}, Value(u"WordArtformat", Enum<NjCmnMsoPresetTextEffect>)),
    ReadOnly(29, u"Embeddable", Entry{55}, Enum<NjCmnMsoTriState>),
    ReadOnly(30, u"Embedded", Entry{56}, Enum<NjCmnMsoTriState>),
    ReadWrite(31, u"Name", Entry{57, 58}, Value(u"Name", Text)),
    ReadWrite(32, u"NameAscii", Entry{59, 60}, Value(u"NameAscii", Text)),
    ReadWrite(33, u"NameComplexScript", Entry{61, 62}, Value(u"NameComplexScript", Text)),
    ReadWrite(34, u"NameFarEast", Entry{63, 64}, Value(u"NameFarEast", Text)),
    ReadWrite(35, u"NameOther", Entry{65, 66}, Value(u"NameOther", Text)),
};
// The font rows use every entry from 9 to 66 without a gap. A row inserted or turned from
// read-only to writable in the middle would therefore overlap the entries of its neighbours.
DEFINE_DERIVED_BINDING(NjCmnFont2, NjCmnMsoDispObj, kFont2);

// The name inside Value belongs to the assigned argument and need not match the property:
// FirstLineIndent, LeftIndent and RightIndent all take Indent, and the three LineRule members all
// take LineRule. Bullet is read-only and uses just entry 14, so from member 6 to member 17 the
// reading entry is twice the member number plus 3; FarEastLineBreakLevel has 15, SpaceWithin has
// 37. TabStops, again a single entry, ends that pattern.
constexpr Row kParagraphFormat2[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Alignment", Entry{10, 11}, Value(u"Alignment", Enum<NjCmnMsoParagraphAlignment>)),
    ReadWrite(4, u"BaselineAlignment", Entry{12, 13}, Value(u"BaselineAlignment", Enum<NjCmnMsoBaselineAlignment>)),
    ReadOnly(5, u"Bullet", Entry{14}, Object<NjCmnBulletFormat2>),
    ReadWrite(6, u"FarEastLineBreakLevel", Entry{15, 16}, Value(u"Break", Enum<NjCmnMsoTriState>)),
    ReadWrite(7, u"FirstLineIndent", Entry{17, 18}, Value(u"Indent", Float)),
    ReadWrite(8, u"HangingPunctuation", Entry{19, 20}, Value(u"Hanging", Enum<NjCmnMsoTriState>)),
    ReadWrite(9, u"IndentLevel", Entry{21, 22}, Value(u"Level", MachineInt)),
    ReadWrite(10, u"LeftIndent", Entry{23, 24}, Value(u"Indent", Float)),
    ReadWrite(11, u"LineRuleAfter", Entry{25, 26}, Value(u"LineRule", Enum<NjCmnMsoTriState>)),
    ReadWrite(12, u"LineRuleBefore", Entry{27, 28}, Value(u"LineRule", Enum<NjCmnMsoTriState>)),
    ReadWrite(13, u"LineRuleWithin", Entry{29, 30}, Value(u"LineRule", Enum<NjCmnMsoTriState>)),
    ReadWrite(14, u"RightIndent", Entry{31, 32}, Value(u"Indent", Float)),
    ReadWrite(15, u"SpaceAfter", Entry{33, 34}, Value(u"Space", Float)),
    ReadWrite(16, u"SpaceBefore", Entry{35, 36}, Value(u"Space", Float)),
    ReadWrite(17, u"SpaceWithin", Entry{37, 38}, Value(u"Space", Float)),
    ReadOnly(18, u"TabStops", Entry{39}, Object<NjCmnTabStops2>),
    ReadWrite(19, u"TextDirection", Entry{40, 41}, Value(u"Direction", Enum<NjCmnMsoTextDirection>)),
    ReadWrite(20, u"WordWrap", Entry{42, 43}, Value(u"WordWrap", Enum<NjCmnMsoTriState>)),
};
// Bullet and TabStops can't be replaced on a paragraph format, but the objects they return have
// writable members of their own.
DEFINE_DERIVED_BINDING(NjCmnParagraphFormat2, NjCmnMsoDispObj, kParagraphFormat2);

// Picture is a method that takes a file name and returns nothing, so it can't be read back as a
// property. Number is read-only, whereas StartValue can be assigned. Font returns the same class
// that describes characters, so a bullet has all the members of the font table. The flags at the
// end are of type NjCmnMsoTriState, not Bool.
constexpr Row kBulletFormat2[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Character", Entry{10, 11}, Value(u"Character", MachineInt)),
    ReadOnly(4, u"Font", Entry{12}, Object<NjCmnFont2>),
    ReadOnly(5, u"Number", Entry{13}, MachineInt),
    Method(6, u"Picture", Entry{14}, In(u"FileName", Text)),
    ReadWrite(7, u"RelativeSize", Entry{15, 16}, Value(u"Size", Float)),
    ReadWrite(8, u"StartValue", Entry{17, 18}, Value(u"Start", MachineInt)),
    ReadWrite(9, u"Style", Entry{19, 20}, Value(u"Style", Enum<NjCmnMsoNumberedBulletStyle>)),
    ReadWrite(10, u"Type", Entry{21, 22}, Value(u"Type", Enum<NjCmnMsoBulletType>)),
    ReadWrite(11, u"UseTextColor", Entry{23, 24}, Value(u"UseTextColor", Enum<NjCmnMsoTriState>)),
    ReadWrite(12, u"UseTextFont", Entry{25, 26}, Value(u"UseTextFont", Enum<NjCmnMsoTriState>)),
    ReadWrite(13, u"Visible", Entry{27, 28}, Value(u"Visible", Enum<NjCmnMsoTriState>)),
};
DEFINE_DERIVED_BINDING(NjCmnBulletFormat2, NjCmnMsoDispObj, kBulletFormat2);

// Position and Type are the two values that Add on the collection asks for, and both can still be
// changed on an existing stop. Clear takes no argument because it acts on the stop it is called
// on.
constexpr Row kTabStop2[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Clear", Entry{10}),
    ReadWrite(4, u"Position", Entry{11, 12}, Value(u"Position", Float)),
    ReadWrite(5, u"Type", Entry{13, 14}, Value(u"Type", Enum<NjCmnMsoTabStopType>)),
};
DEFINE_DERIVED_BINDING(NjCmnTabStop2, NjCmnMsoDispObj, kTabStop2);

// The order differs from the ruler levels below: Item comes first at entry 9 and Parent second at
// 10, with no entry skipped. Copying the usual Parent, Count, Item rows here would call the wrong
// entries. Add takes Type before Position and returns the new stop.
constexpr Row kTabStops2[] = {
    Method(2, u"Item", Entry{9}, In(u"Index"), Returns(Object<NjCmnTabStop2>)),
    ReadOnly(3, u"Parent", Entry{10}, AnyObject),
    Method(4, u"Add", Entry{11}, In(u"Type", Enum<NjCmnMsoTabStopType>), In(u"Position", Float),
           Returns(Object<NjCmnTabStop2>)),
    ReadOnly(5, u"Count", Entry{12}, MachineInt),
    ReadWrite(6, u"DefaultSpacing", Entry{13, 14}, Value(u"Spacing", Float)),
};
DEFINE_DERIVED_BINDING(NjCmnTabStops2, NjCmnMsoDispObj, kTabStops2);

// A ruler holds no measurements itself. Margins are reached through Levels and tab stops through
// TabStops, which returns the same class as a paragraph format does.
constexpr Row kRuler2[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Levels", Entry{10}, Object<NjCmnRulerLevels2>),
    ReadOnly(4, u"TabStops", Entry{11}, Object<NjCmnTabStops2>),
};
DEFINE_DERIVED_BINDING(NjCmnRuler2, NjCmnMsoDispObj, kRuler2);

// Only the two margins can be set on a level. Each uses a pair of entries, 10 and 11, then 12 and
// 13.
constexpr Row kRulerLevel2[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"FirstMargin", Entry{10, 11}, Value(u"FirstMargin", Float)),
    ReadWrite(4, u"LeftMargin", Entry{12, 13}, Value(u"LeftMargin", Float)),
};
DEFINE_DERIVED_BINDING(NjCmnRulerLevel2, NjCmnMsoDispObj, kRulerLevel2);

// The collection offers lookup only, so levels can't be added or removed through it. Index is
// given no type in the row, unlike the typed indexes of the shape nodes.
constexpr Row kRulerLevels2[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, MachineInt),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjCmnRulerLevel2>)),
};
DEFINE_DERIVED_BINDING(NjCmnRulerLevels2, NjCmnMsoDispObj, kRulerLevels2);
