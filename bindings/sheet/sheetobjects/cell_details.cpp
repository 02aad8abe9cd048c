// What a range hands out about its cells: phonetic text, format conditions, errors and the displayed format.
#include "runtime/table.h"

using namespace table;

// Describes, as compile-time tables, the members that six kinds of cell-related objects offer, and
// ties each table to its type with DEFINE_BINDING. A row holds its position counted from 0, the
// member's name, its entry number or numbers, and its argument and result types. Entries begin at
// 7, and a ReadWrite row uses up two, so later entries run ahead of the row numbers: in
// kPhonetics, Text is row 13 but starts at entry 23, since three ReadWrite rows precede it. Two of
// the collections lead on to their elements through Item and _Default.
constexpr Row kPhonetics[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    ReadOnly(4, u"Start", Entry{11}, Int32),
    ReadOnly(5, u"Length", Entry{12}, Int32),
    ReadWrite(6, u"Visible", Entry{13, 14}, Bool),
    ReadWrite(7, u"CharacterType", Entry{15, 16}, Int32),
    ReadWrite(8, u"Alignment", Entry{17, 18}, Int32),
    ReadOnly(9, u"Font", Entry{19}, Object<NjShtFont>),
    Method(10, u"Item", Entry{20}, In(u"Index", Int32), Returns(AnyObject)),
    Method(11, u"Delete", Entry{21}),
    Method(12, u"Add", Entry{22}, In(u"Start", Int32), In(u"Length", Int32), In(u"Text", Text)),
    ReadWrite(13, u"Text", Entry{23, 24}, Text),
    Method(14, u"_Default", Entry{25}, In(u"Index", Int32), Returns(AnyObject)),
};
DEFINE_BINDING(NjShtPhonetics, kPhonetics);

// Not a subset that could borrow rows from kPhonetics: the same names sit at other entries here.
// Visible uses 10 and 11 instead of 13 and 14, because no Count, Start or Length comes before it.
constexpr Row kPhonetic[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Visible", Entry{10, 11}, Bool),
    ReadWrite(4, u"CharacterType", Entry{12, 13}, Int32),
    ReadWrite(5, u"Alignment", Entry{14, 15}, Int32),
    ReadOnly(6, u"Font", Entry{16}, Object<NjShtFont>),
    ReadWrite(7, u"Text", Entry{17, 18}, Text),
};
DEFINE_BINDING(NjShtPhonetic, kPhonetic);

// Entry 14 is skipped, so an entry can't be worked out from the row number alone: Delete is row 7
// with entry 15, where plain counting gives 14. Add takes a typed Type first and then seven
// optional arguments whose order is part of the signature.
constexpr Row kFormatConditions[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(AnyObject)),
    Method(5, u"Add", Entry{12}, In(u"Type", Enum<NjShtXlFormatConditionType>), Optional(u"Operator"),
           Optional(u"Formula1"), Optional(u"Formula2"), Optional(u"String"), Optional(u"TextOperator"),
           Optional(u"DateOperator"), Optional(u"ScopeType"), Returns(AnyObject)),
    Method(6, u"_Default", Entry{13}, In(u"Index"), Returns(AnyObject)),
    Method(7, u"Delete", Entry{15}),
    Method(8, u"AddColorScale", Entry{16}, In(u"ColorScaleType", Int32), Returns(AnyObject)),
    Method(9, u"AddDatabar", Entry{17}, Returns(AnyObject)),
    Method(10, u"AddIconSetCondition", Entry{18}, Returns(AnyObject)),
    Method(11, u"AddTop10", Entry{19}, Returns(AnyObject)),
    Method(12, u"AddAboveAverage", Entry{20}, Returns(AnyObject)),
    Method(13, u"AddUniqueValues", Entry{21}, Returns(AnyObject)),
};
DEFINE_BINDING(NjShtFormatConditions, kFormatConditions);

// Index is left untyped, unlike the Int32 index of kPhonetics, and the result is declared as
// NjShtError, so callers get the members of kError directly. There is no Count row to bound a loop
// with.
constexpr Row kErrors[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Item", Entry{10}, In(u"Index"), Returns(Object<NjShtError>)),
    Method(4, u"_Default", Entry{11}, In(u"Index"), Returns(Object<NjShtError>)),
};
DEFINE_BINDING(NjShtErrors, kErrors);

// Value can only be read; Ignore is the one member a caller can set, with entry 11 listed first
// and 12 second.
constexpr Row kError[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Value", Entry{10}, Bool),
    ReadWrite(4, u"Ignore", Entry{11, 12}, Bool),
};
DEFINE_BINDING(NjShtError, kError);

// With no ReadWrite row and no skipped entry, each entry here is the row number plus 7, as in
// WrapText at row 20 and entry 27. Making a property writable would shift that pattern for the
// rows after it. NumberFormat carries the Locale marker, while NumberFormatLocal goes without it.
constexpr Row kDisplayFormat[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Borders", Entry{10}, Object<NjShtBorders>),
    Method(4, u"Characters", Entry{11}, Optional(u"Start"), Optional(u"Length"), Returns(Object<NjShtCharacters>)),
    ReadOnly(5, u"Font", Entry{12}, Object<NjShtFont>),
    ReadOnly(6, u"Style", Entry{13}, Variant),
    ReadOnly(7, u"AddIndent", Entry{14}, Variant),
    ReadOnly(8, u"FormulaHidden", Entry{15}, Variant),
    ReadOnly(9, u"HorizontalAlignment", Entry{16}, Variant),
    ReadOnly(10, u"IndentLevel", Entry{17}, Variant),
    ReadOnly(11, u"Interior", Entry{18}, Object<NjShtInterior>),
    ReadOnly(12, u"Locked", Entry{19}, Variant),
    ReadOnly(13, u"MergeCells", Entry{20}, Variant),
    ReadOnly(14, u"NumberFormat", Entry{21}, Variant, Locale),
    ReadOnly(15, u"NumberFormatLocal", Entry{22}, Variant),
    ReadOnly(16, u"Orientation", Entry{23}, Variant),
    ReadOnly(17, u"ReadingOrder", Entry{24}, Int32),
    ReadOnly(18, u"ShrinkToFit", Entry{25}, Variant),
    ReadOnly(19, u"VerticalAlignment", Entry{26}, Variant),
    ReadOnly(20, u"WrapText", Entry{27}, Variant),
};
DEFINE_BINDING(NjShtDisplayFormat, kDisplayFormat);
