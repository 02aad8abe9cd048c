// How cells look: their font, interior and borders, and runs of characters in their text.
#include "runtime/table.h"

using namespace table;

// Binds the font, the interior, the borders as a group, the single border and a run of characters.
// Nearly all the settings are Variant, even those that sound like a switch or a number, such as
// Bold and Size, so a caller can't count on getting a plain Bool or Double. The objects link up in
// two places: Characters has a read-only Font, which leads to this table, and the borders' Item
// and _Default return a single border. Settings are changed on the object reached, since the Font
// link itself can't be assigned.
constexpr Row kFont[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Background", Entry{10, 11}, Variant),
    ReadWrite(4, u"Bold", Entry{12, 13}, Variant),
    ReadWrite(5, u"Color", Entry{14, 15}, Variant),
    ReadWrite(6, u"ColorIndex", Entry{16, 17}, Variant),
    ReadWrite(7, u"FontStyle", Entry{18, 19}, Variant),
    ReadWrite(8, u"Italic", Entry{20, 21}, Variant),
    ReadWrite(9, u"Name", Entry{22, 23}, Variant),
    ReadWrite(10, u"OutlineFont", Entry{24, 25}, Variant),
    ReadWrite(11, u"Shadow", Entry{26, 27}, Variant),
    ReadWrite(12, u"Size", Entry{28, 29}, Variant),
    ReadWrite(13, u"Strikethrough", Entry{30, 31}, Variant),
    ReadWrite(14, u"Subscript", Entry{32, 33}, Variant),
    ReadWrite(15, u"Superscript", Entry{34, 35}, Variant),
    ReadWrite(16, u"Underline", Entry{36, 37}, Variant),
    ReadWrite(17, u"ThemeColor", Entry{38, 39}, Variant),
    ReadWrite(18, u"TintAndShade", Entry{40, 41}, Variant),
    ReadWrite(19, u"ThemeFont", Entry{42, 43}, Enum<NjShtXlThemeFont>),
};
DEFINE_BINDING(NjShtFont, kFont);

// Color, ThemeColor and TintAndShade each have a counterpart for the pattern, as separate members
// with their own entries. Gradient is AnyObject, so the row doesn't say which class comes back; a
// linear gradient has Degree, while a rectangular one has four edges instead.
constexpr Row kInterior[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Color", Entry{10, 11}, Variant),
    ReadWrite(4, u"ColorIndex", Entry{12, 13}, Variant),
    ReadWrite(5, u"InvertIfNegative", Entry{14, 15}, Variant),
    ReadWrite(6, u"Pattern", Entry{16, 17}, Variant),
    ReadWrite(7, u"PatternColor", Entry{18, 19}, Variant),
    ReadWrite(8, u"PatternColorIndex", Entry{20, 21}, Variant),
    ReadWrite(9, u"ThemeColor", Entry{22, 23}, Variant),
    ReadWrite(10, u"TintAndShade", Entry{24, 25}, Variant),
    ReadWrite(11, u"PatternThemeColor", Entry{26, 27}, Variant),
    ReadWrite(12, u"PatternTintAndShade", Entry{28, 29}, Variant),
    ReadOnly(13, u"Gradient", Entry{30}, AnyObject),
};
DEFINE_BINDING(NjShtInterior, kInterior);

// The group has colour, line style and weight settings of its own beside the single borders. Item
// and _Default pick a border by a value of NjShtXlBordersIndex and not by a plain count, so a loop
// from 1 to Count isn't what the index type describes. Entry 18 is unused, between LineStyle at 16
// and 17 and Value at 19 and 20.
constexpr Row kBorders[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Color", Entry{10, 11}, Variant),
    ReadWrite(4, u"ColorIndex", Entry{12, 13}, Variant),
    ReadOnly(5, u"Count", Entry{14}, Int32),
    Method(6, u"Item", Entry{15}, In(u"Index", Enum<NjShtXlBordersIndex>), Returns(Object<NjShtBorder>)),
    ReadWrite(7, u"LineStyle", Entry{16, 17}, Variant),
    ReadWrite(8, u"Value", Entry{19, 20}, Variant),
    ReadWrite(9, u"Weight", Entry{21, 22}, Variant),
    Method(10, u"_Default", Entry{23}, In(u"Index", Enum<NjShtXlBordersIndex>), Returns(Object<NjShtBorder>)),
    ReadWrite(11, u"ThemeColor", Entry{24, 25}, Variant),
    ReadWrite(12, u"TintAndShade", Entry{26, 27}, Variant),
};
DEFINE_BINDING(NjShtBorders, kBorders);

// These settings also exist on the group, but with other numbers: LineStyle is row 5 at entries 14
// and 15 here, and row 7 at 16 and 17 there. The two tables therefore can't share rows beyond
// ColorIndex.
constexpr Row kBorder[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Color", Entry{10, 11}, Variant),
    ReadWrite(4, u"ColorIndex", Entry{12, 13}, Variant),
    ReadWrite(5, u"LineStyle", Entry{14, 15}, Variant),
    ReadWrite(6, u"Weight", Entry{16, 17}, Variant),
    ReadWrite(7, u"ThemeColor", Entry{18, 19}, Variant),
    ReadWrite(8, u"TintAndShade", Entry{20, 21}, Variant),
};
DEFINE_BINDING(NjShtBorder, kBorder);

// The Characters method of the label tables returns this class too, so a change here reaches chart
// labels as well as cells. Caption and Text are two separate members of the same type. Insert and
// Delete return a Variant.
constexpr Row kCharacters[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Caption", Entry{10, 11}, Text),
    ReadOnly(4, u"Count", Entry{12}, Int32),
    Method(5, u"Delete", Entry{13}, Returns(Variant)),
    ReadOnly(6, u"Font", Entry{14}, Object<NjShtFont>),
    Method(7, u"Insert", Entry{15}, In(u"String", Text), Returns(Variant)),
    ReadWrite(8, u"Text", Entry{16, 17}, Text),
    ReadWrite(9, u"PhoneticCharacters", Entry{18, 19}, Text),
};
DEFINE_BINDING(NjShtCharacters, kCharacters);
