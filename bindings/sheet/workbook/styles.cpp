// A workbook's cell styles and icon sets.
#include "runtime/table.h"

using namespace table;

// Binds the collection of styles, a single style and the collection of icon sets. Add takes a name
// and an optional BasedOn and returns the style, whose own members carry the formatting. Font,
// Borders and Interior are read-only properties that return objects, so their settings are reached
// through the object and not replaced as a whole. Item and _Default take a Locale in the style
// collection but not in the icon sets.
constexpr Row kStyles[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, In(u"Name", Text), Optional(u"BasedOn"), Returns(Object<NjShtStyle>)),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    Method(5, u"Item", Entry{12}, In(u"Index"), Locale, Returns(Object<NjShtStyle>)),
    Method(6, u"Merge", Entry{13}, In(u"Workbook"), Returns(Variant)),
    Method(7, u"_Default", Entry{15}, In(u"Index"), Locale, Returns(Object<NjShtStyle>)),
};
DEFINE_BINDING(NjShtStyles, kStyles);

// Each ReadWrite row uses two entries, so the 31 rows cover 50 entries, 7 to 56, with 19 of the
// properties writable. That is why ReadingOrder, row 30, stands at 55 and 56. Name, Value and
// _Default are read-only text with a Locale, while NameLocal takes none.
constexpr Row kStyle[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"AddIndent", Entry{10, 11}, Bool),
    ReadOnly(4, u"BuiltIn", Entry{12}, Bool),
    ReadOnly(5, u"Borders", Entry{13}, Object<NjShtBorders>),
    Method(6, u"Delete", Entry{14}, Returns(Variant)),
    ReadOnly(7, u"Font", Entry{15}, Object<NjShtFont>),
    ReadWrite(8, u"FormulaHidden", Entry{16, 17}, Bool),
    ReadWrite(9, u"HorizontalAlignment", Entry{18, 19}, Enum<NjCmnXlHAlign>),
    ReadWrite(10, u"IncludeAlignment", Entry{20, 21}, Bool),
    ReadWrite(11, u"IncludeBorder", Entry{22, 23}, Bool),
    ReadWrite(12, u"IncludeFont", Entry{24, 25}, Bool),
    ReadWrite(13, u"IncludeNumber", Entry{26, 27}, Bool),
    ReadWrite(14, u"IncludePatterns", Entry{28, 29}, Bool),
    ReadWrite(15, u"IncludeProtection", Entry{30, 31}, Bool),
    ReadWrite(16, u"IndentLevel", Entry{32, 33}, Int32),
    ReadOnly(17, u"Interior", Entry{34}, Object<NjShtInterior>),
    ReadWrite(18, u"Locked", Entry{35, 36}, Bool),
    ReadWrite(19, u"MergeCells", Entry{37, 38}, Variant),
    ReadOnly(20, u"Name", Entry{39}, Text, Locale),
    ReadOnly(21, u"NameLocal", Entry{40}, Text),
    ReadWrite(22, u"NumberFormat", Entry{41, 42}, Text),
    ReadWrite(23, u"NumberFormatLocal", Entry{43, 44}, Text),
    ReadWrite(24, u"Orientation", Entry{45, 46}, Enum<NjShtXlOrientation>),
    ReadWrite(25, u"ShrinkToFit", Entry{47, 48}, Bool),
    ReadOnly(26, u"Value", Entry{49}, Text, Locale),
    ReadWrite(27, u"VerticalAlignment", Entry{50, 51}, Enum<NjCmnXlVAlign>),
    ReadWrite(28, u"WrapText", Entry{52, 53}, Bool),
    ReadOnly(29, u"_Default", Entry{54}, Text, Locale),
    ReadWrite(30, u"ReadingOrder", Entry{55, 56}, Int32),
};
DEFINE_BINDING(NjShtStyle, kStyle);

// Item returns AnyObject, so these rows don't tell a caller the type of an icon set. _Default
// comes first at entry 11 and Item follows at 13, not 12.
constexpr Row kIconSets[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"_Default", Entry{11}, In(u"Index"), Returns(AnyObject)),
    Method(5, u"Item", Entry{13}, In(u"Index"), Returns(AnyObject)),
};
DEFINE_BINDING(NjShtIconSets, kIconSets);
