// The members with which the drawing objects and their collections begin.
#pragma once

#include "runtime/table.h"

namespace table {

// Holds the leading rows for drawing objects and for their collections, which the tables of the
// various kinds extend through Join. Rows are numbered from 0 and entries from 7. An object's rows
// end at row 26 and entry 44, a collection's at row 22 and entry 43. BottomRightCell, Index, Name
// and TopLeftCell have no row in a collection, but entries 10, 21, 26 and 37 are left free in
// their places. Name uses two entries in an object and leaves one free in a collection, hence the
// difference of one.
inline constexpr Row kDrawingObjectMembers[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"BottomRightCell", Entry{10}, Object<NjShtRange>),
    Method(4, u"BringToFront", Entry{11}, Returns(Variant)),
    Method(5, u"Copy", Entry{12}, Returns(Variant)),
    // Appearance defaults to xlPrinter here, where a range has xlScreen.
    Method(6, u"CopyPicture", Entry{13}, Optional(u"Appearance", Enum<NjShtXlPictureAppearance>, 2),
           Optional(u"Format", Enum<NjShtXlCopyPictureFormat>, -4147), Returns(Variant)),
    Method(7, u"Cut", Entry{14}, Returns(Variant)),
    Method(8, u"Delete", Entry{15}, Returns(Variant)),
    Method(9, u"Duplicate", Entry{16}, Returns(AnyObject)),
    ReadWrite(10, u"Enabled", Entry{17, 18}, Bool),
    ReadWrite(11, u"Height", Entry{19, 20}, Double),
    ReadOnly(12, u"Index", Entry{21}, Int32),
    ReadWrite(13, u"Left", Entry{22, 23}, Double),
    ReadWrite(14, u"Locked", Entry{24, 25}, Bool),
    ReadWrite(15, u"Name", Entry{26, 27}, Text),
    ReadWrite(16, u"OnAction", Entry{28, 29}, Text),
    ReadWrite(17, u"Placement", Entry{30, 31}, Variant),
    ReadWrite(18, u"PrintObject", Entry{32, 33}, Bool),
    Method(19, u"Select", Entry{34}, Optional(u"Replace"), Returns(Variant)),
    Method(20, u"SendToBack", Entry{35}, Returns(Variant)),
    ReadWrite(21, u"Top", Entry{36, 37}, Double),
    ReadOnly(22, u"TopLeftCell", Entry{38}, Object<NjShtRange>),
    ReadWrite(23, u"Visible", Entry{39, 40}, Bool),
    ReadWrite(24, u"Width", Entry{41, 42}, Double),
    ReadOnly(25, u"ZOrder", Entry{43}, Int32),
    ReadOnly(26, u"ShapeRange", Entry{44}, Object<NjShtShapeRange>),
};

// A collection acts on all its objects at once. Its interface leaves out what only a single object has.
inline constexpr Row kDrawingCollectionMembers[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"BringToFront", Entry{11}, Returns(Variant)),
    Method(4, u"Copy", Entry{12}, Returns(Variant)),
    Method(5, u"CopyPicture", Entry{13}, Optional(u"Appearance", Enum<NjShtXlPictureAppearance>, 2),
           Optional(u"Format", Enum<NjShtXlCopyPictureFormat>, -4147), Returns(Variant)),
    Method(6, u"Cut", Entry{14}, Returns(Variant)),
    Method(7, u"Delete", Entry{15}, Returns(Variant)),
    Method(8, u"Duplicate", Entry{16}, Returns(AnyObject)),
    ReadWrite(9, u"Enabled", Entry{17, 18}, Bool),
    ReadWrite(10, u"Height", Entry{19, 20}, Double),
    ReadWrite(11, u"Left", Entry{22, 23}, Double),
    ReadWrite(12, u"Locked", Entry{24, 25}, Bool),
    ReadWrite(13, u"OnAction", Entry{27, 28}, Text),
    ReadWrite(14, u"Placement", Entry{29, 30}, Variant),
    ReadWrite(15, u"PrintObject", Entry{31, 32}, Bool),
    Method(16, u"Select", Entry{33}, Optional(u"Replace"), Returns(Variant)),
    Method(17, u"SendToBack", Entry{34}, Returns(Variant)),
    ReadWrite(18, u"Top", Entry{35, 36}, Double),
    ReadWrite(19, u"Visible", Entry{38, 39}, Bool),
    ReadWrite(20, u"Width", Entry{40, 41}, Double),
    ReadOnly(21, u"ZOrder", Entry{42}, Int32),
    ReadOnly(22, u"ShapeRange", Entry{43}, Object<NjShtShapeRange>),
};

// Buttons and figures go on with a formatted text.
inline constexpr Row kTextObjectOnly[] = {
    ReadWrite(27, u"AddIndent", Entry{45, 46}, Bool),
    ReadWrite(28, u"AutoScaleFont", Entry{47, 48}, Variant),
    ReadWrite(29, u"AutoSize", Entry{49, 50}, Bool),
    ReadWrite(30, u"Caption", Entry{51, 52}, Text),
    Method(31, u"Characters", Entry{53}, Optional(u"Start"), Optional(u"Length"), Returns(Object<NjShtCharacters>)),
    Method(32, u"CheckSpelling", Entry{54}, Optional(u"CustomDictionary"), Optional(u"IgnoreUppercase"),
           Optional(u"AlwaysSuggest"), Optional(u"SpellLang"), Returns(Variant)),
    ReadOnly(33, u"Font", Entry{55}, Object<NjShtFont>),
    ReadWrite(34, u"Formula", Entry{56, 57}, Text),
    ReadWrite(35, u"HorizontalAlignment", Entry{58, 59}, Variant),
    ReadWrite(36, u"LockedText", Entry{60, 61}, Bool),
    ReadWrite(37, u"Orientation", Entry{62, 63}, Variant),
    ReadWrite(38, u"Text", Entry{64, 65}, Text),
    ReadWrite(39, u"VerticalAlignment", Entry{66, 67}, Variant),
    ReadWrite(40, u"ReadingOrder", Entry{68, 69}, Int32),
};
// The result has 41 rows, 0 to 40, and its last entry is 69. Tables that extend it have to start
// at row 41. Adding a row to either part means renumbering the later rows here and in those
// tables, because the numbers are written out and not computed by position.
inline constexpr auto kTextObjectMembers = Join(kDrawingObjectMembers, kTextObjectOnly);

// Lists the same fourteen members in the same order as kTextObjectOnly, with rows lower by four
// and entries lower by one. Caption, for example, is row 30 with entries 51 and 52 for an object,
// and row 26 with 50 and 51 here. The types and optional arguments are the same, so a change to a
// member's signature in one list most likely belongs in the other. The lists can't be merged,
// since each row carries its numbers.
inline constexpr Row kTextCollectionOnly[] = {
    ReadWrite(23, u"AddIndent", Entry{44, 45}, Bool),
    ReadWrite(24, u"AutoScaleFont", Entry{46, 47}, Variant),
    ReadWrite(25, u"AutoSize", Entry{48, 49}, Bool),
    ReadWrite(26, u"Caption", Entry{50, 51}, Text),
    Method(27, u"Characters", Entry{52}, Optional(u"Start"), Optional(u"Length"), Returns(Object<NjShtCharacters>)),
    Method(28, u"CheckSpelling", Entry{53}, Optional(u"CustomDictionary"), Optional(u"IgnoreUppercase"),
           Optional(u"AlwaysSuggest"), Optional(u"SpellLang"), Returns(Variant)),
    ReadOnly(29, u"Font", Entry{54}, Object<NjShtFont>),
    ReadWrite(30, u"Formula", Entry{55, 56}, Text),
    ReadWrite(31, u"HorizontalAlignment", Entry{57, 58}, Variant),
    ReadWrite(32, u"LockedText", Entry{59, 60}, Bool),
    ReadWrite(33, u"Orientation", Entry{61, 62}, Variant),
    ReadWrite(34, u"Text", Entry{63, 64}, Text),
    ReadWrite(35, u"VerticalAlignment", Entry{65, 66}, Variant),
    ReadWrite(36, u"ReadingOrder", Entry{67, 68}, Int32),
};
// The result has 37 rows, 0 to 36, and ends at entry 68. The next free entry is thus 69, one lower
// than for kTextObjectMembers, and the next row is 37 against 41.
inline constexpr auto kTextCollectionMembers = Join(kDrawingCollectionMembers, kTextCollectionOnly);

}  // namespace table
