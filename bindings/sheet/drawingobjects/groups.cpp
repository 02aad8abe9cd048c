// Drawing objects that are grouped to move, size and format as one.
#include "bindings/sheet/drawingobjects/shared_members.h"

using namespace table;

// Builds the tables for a group of drawing objects and for the collection of such groups, each by
// joining its own rows to the shared base for its kind. Both lists name the same seventeen
// members, from AddIndent to ReadingOrder, and the collection then adds Count, Group and Item.
// Entries jump in several places, for instance from 58 to 62 between Border and CheckSpelling,
// while row numbers run on without a break. An entry can therefore not be worked out by counting
// rows.
constexpr Row kGroupObjectOnly[] = {
    ReadWrite(27, u"AddIndent", Entry{47, 48}, Bool),
    ReadWrite(28, u"ArrowHeadLength", Entry{50, 51}, Variant),
    ReadWrite(29, u"ArrowHeadStyle", Entry{52, 53}, Variant),
    ReadWrite(30, u"ArrowHeadWidth", Entry{54, 55}, Variant),
    ReadWrite(31, u"AutoSize", Entry{56, 57}, Bool),
    ReadOnly(32, u"Border", Entry{58}, Object<NjShtBorder>),
    Method(33, u"CheckSpelling", Entry{62}, Optional(u"CustomDictionary"), Optional(u"IgnoreUppercase"),
           Optional(u"AlwaysSuggest"), Optional(u"SpellLang"), Returns(Variant)),
    ReadWrite(34, u"_Default", Entry{63, 64}, Int32),
    ReadOnly(35, u"Font", Entry{70}, Object<NjShtFont>),
    ReadWrite(36, u"HorizontalAlignment", Entry{73, 74}, Variant),
    ReadOnly(37, u"Interior", Entry{76}, Object<NjShtInterior>),
    ReadWrite(38, u"Orientation", Entry{89, 90}, Variant),
    ReadWrite(39, u"RoundedCorners", Entry{95, 96}, Bool),
    ReadWrite(40, u"Shadow", Entry{98, 99}, Bool),
    Method(41, u"Ungroup", Entry{102}, Returns(AnyObject)),
    ReadWrite(42, u"VerticalAlignment", Entry{104, 105}, Variant),
    ReadWrite(43, u"ReadingOrder", Entry{107, 108}, Int32),
};
constexpr auto kGroupObject = Join(kDrawingObjectMembers, kGroupObjectOnly);
DEFINE_BINDING(NjShtGroupObject, kGroupObject);

// Each member shared with a single group has a row number lower by four and entries lower by one:
// AddIndent goes from row 27 with 47 and 48 to row 23 with 46 and 47. The offsets come from the
// bases, which end at row 26 and entry 44 for an object and at row 22 and entry 43 for a
// collection. Count takes 108, which is ReadingOrder's second entry in a single group.
constexpr Row kGroupObjectsOnly[] = {
    ReadWrite(23, u"AddIndent", Entry{46, 47}, Bool),
    ReadWrite(24, u"ArrowHeadLength", Entry{49, 50}, Variant),
    ReadWrite(25, u"ArrowHeadStyle", Entry{51, 52}, Variant),
    ReadWrite(26, u"ArrowHeadWidth", Entry{53, 54}, Variant),
    ReadWrite(27, u"AutoSize", Entry{55, 56}, Bool),
    ReadOnly(28, u"Border", Entry{57}, Object<NjShtBorder>),
    Method(29, u"CheckSpelling", Entry{61}, Optional(u"CustomDictionary"), Optional(u"IgnoreUppercase"),
           Optional(u"AlwaysSuggest"), Optional(u"SpellLang"), Returns(Variant)),
    ReadWrite(30, u"_Default", Entry{62, 63}, Int32),
    ReadOnly(31, u"Font", Entry{69}, Object<NjShtFont>),
    ReadWrite(32, u"HorizontalAlignment", Entry{72, 73}, Variant),
    ReadOnly(33, u"Interior", Entry{75}, Object<NjShtInterior>),
    ReadWrite(34, u"Orientation", Entry{88, 89}, Variant),
    ReadWrite(35, u"RoundedCorners", Entry{94, 95}, Bool),
    ReadWrite(36, u"Shadow", Entry{97, 98}, Bool),
    Method(37, u"Ungroup", Entry{101}, Returns(AnyObject)),
    ReadWrite(38, u"VerticalAlignment", Entry{103, 104}, Variant),
    ReadWrite(39, u"ReadingOrder", Entry{106, 107}, Int32),
    ReadOnly(40, u"Count", Entry{108}, Int32),
    Method(41, u"Group", Entry{109}, Returns(Object<NjShtGroupObject>)),
    Method(42, u"Item", Entry{110}, In(u"Index"), Returns(AnyObject)),
};
constexpr auto kGroupObjects = Join(kDrawingCollectionMembers, kGroupObjectsOnly);
DEFINE_BINDING(NjShtGroupObjects, kGroupObjects);
