// Gradient fills and their colour stops.
#include "runtime/table.h"

using namespace table;

// Binds the linear and the rectangular gradient, and the colour stops that both use. Each gradient
// has a read-only ColorStops, so its stops are changed through that collection and not by
// assigning another one. The collection's Add, Item and _Default return the single stop, which has
// its own Delete, while Clear belongs to the collection.
constexpr Row kLinearGradient[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"ColorStops", Entry{10}, Object<NjShtColorStops>),
    ReadWrite(4, u"Degree", Entry{11, 12}, Double),
};
DEFINE_BINDING(NjShtLinearGradient, kLinearGradient);

constexpr Row kRectangularGradient[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"ColorStops", Entry{10}, Object<NjShtColorStops>),
    ReadWrite(4, u"RectangleTop", Entry{11, 12}, Double),
    ReadWrite(5, u"RectangleBottom", Entry{13, 14}, Double),
    ReadWrite(6, u"RectangleLeft", Entry{15, 16}, Double),
    ReadWrite(7, u"RectangleRight", Entry{17, 18}, Double),
};
DEFINE_BINDING(NjShtRectangularGradient, kRectangularGradient);

// ThemeColor is Int32 here but Variant in the font, interior and border tables, so these colour
// rows can't be copied from one table to another unchecked.
constexpr Row kColorStop[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Delete", Entry{10}),
    ReadWrite(4, u"Color", Entry{11, 12}, Variant),
    ReadWrite(5, u"ThemeColor", Entry{13, 14}, Int32),
    ReadWrite(6, u"TintAndShade", Entry{15, 16}, Variant),
    ReadWrite(7, u"Position", Entry{17, 18}, Double),
};
DEFINE_BINDING(NjShtColorStop, kColorStop);

// Position is required in Add, with no default. Entry 14 is unused: _Default is at 13 and Clear at
// 15.
constexpr Row kColorStops[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Add", Entry{11}, In(u"Position", Double), Returns(Object<NjShtColorStop>)),
    Method(5, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjShtColorStop>)),
    Method(6, u"_Default", Entry{13}, In(u"Index"), Returns(Object<NjShtColorStop>)),
    Method(7, u"Clear", Entry{15}),
};
DEFINE_BINDING(NjShtColorStops, kColorStops);
