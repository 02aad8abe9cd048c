// Table styles and their elements.
#include "runtime/table.h"

using namespace table;

// Binds a chain of four types that runs from the collection of table styles to one style, then to
// its elements and a single element. A style is fetched with Item or made with Add or Duplicate,
// and its TableStyleElements property leads to the elements, which hold the font, borders and
// interior. Entry numbers run without gaps in all four tables, with two for each ReadWrite row.
constexpr Row kTableStyles[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Add", Entry{11}, In(u"TableStyleName", Text), Returns(Object<NjShtTableStyle>)),
    Method(5, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjShtTableStyle>)),
    Method(6, u"_Default", Entry{13}, In(u"Index"), Returns(Object<NjShtTableStyle>)),
};
DEFINE_BINDING(NjShtTableStyles, kTableStyles);

// Four flags say where the style is offered: for tables, pivot tables, slicers and timelines. The
// last two come after Delete and Duplicate, at entries 21 to 24, apart from the first two at 15 to
// 18.
constexpr Row kTableStyle[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"_Default", Entry{10}, Text),
    ReadOnly(4, u"Name", Entry{11}, Text),
    ReadOnly(5, u"NameLocal", Entry{12}, Text),
    ReadOnly(6, u"BuiltIn", Entry{13}, Bool),
    ReadOnly(7, u"TableStyleElements", Entry{14}, Object<NjShtTableStyleElements>),
    ReadWrite(8, u"ShowAsAvailableTableStyle", Entry{15, 16}, Bool),
    ReadWrite(9, u"ShowAsAvailablePivotTableStyle", Entry{17, 18}, Bool),
    Method(10, u"Delete", Entry{19}),
    Method(11, u"Duplicate", Entry{20}, Optional(u"NewTableStyleName"), Returns(Object<NjShtTableStyle>)),
    ReadWrite(12, u"ShowAsAvailableSlicerStyle", Entry{21, 22}, Bool),
    ReadWrite(13, u"ShowAsAvailableTimelineStyle", Entry{23, 24}, Bool),
};
DEFINE_BINDING(NjShtTableStyle, kTableStyle);

// Index is an element type from an enum, not a position or a name, so a caller asks for a part of
// the style by its kind.
constexpr Row kTableStyleElements[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index", Enum<NjShtXlTableStyleElementType>),
           Returns(Object<NjShtTableStyleElement>)),
    Method(5, u"_Default", Entry{12}, In(u"Index", Enum<NjShtXlTableStyleElementType>),
           Returns(Object<NjShtTableStyleElement>)),
};
DEFINE_BINDING(NjShtTableStyleElements, kTableStyleElements);

// StripeSize is the only property that can be set directly. Interior, Borders and Font are changed
// through the objects they return.
constexpr Row kTableStyleElement[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"HasFormat", Entry{10}, Bool),
    ReadOnly(4, u"Interior", Entry{11}, Object<NjShtInterior>),
    ReadOnly(5, u"Borders", Entry{12}, Object<NjShtBorders>),
    ReadOnly(6, u"Font", Entry{13}, Object<NjShtFont>),
    ReadWrite(7, u"StripeSize", Entry{14, 15}, Int32),
    Method(8, u"Clear", Entry{16}),
};
DEFINE_BINDING(NjShtTableStyleElement, kTableStyleElement);
