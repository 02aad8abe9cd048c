// The two collections of a workbook's sheets, whose interfaces are alike.
#include "runtime/table.h"

using namespace table;

// Defines one set of members for two sheet collections, covering lookup, adding, copying, moving,
// printing and page breaks. Both types are bound to the same table, so names, entries and
// signatures can't drift apart. Item, _Default, Add and Add2 return AnyObject, which leaves the
// kind of sheet for the caller to determine. Entry 17 is skipped and Visible takes two, so Add2,
// row 19, has entry 28. The three print methods grow by one argument each: __PrintOut has seven,
// _PrintOut adds PrToFileName, and PrintOut adds IgnorePrintAreas.
constexpr Row kSheets[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, Optional(u"Before"), Optional(u"After"), Optional(u"Count"), Optional(u"Type"), Locale,
           Returns(AnyObject)),
    Method(4, u"Copy", Entry{11}, Optional(u"Before"), Optional(u"After"), Locale),
    ReadOnly(5, u"Count", Entry{12}, Int32),
    Method(6, u"Delete", Entry{13}, Locale),
    Method(7, u"FillAcrossSheets", Entry{14}, In(u"Range", Object<NjShtRange>),
           Optional(u"Type", Enum<NjShtXlFillWith>, -4104), Locale),
    Method(8, u"Item", Entry{15}, In(u"Index"), Returns(AnyObject)),
    Method(9, u"Move", Entry{16}, Optional(u"Before"), Optional(u"After"), Locale),
    Method(10, u"__PrintOut", Entry{18}, Optional(u"From"), Optional(u"To"), Optional(u"Copies"), Optional(u"Preview"),
           Optional(u"ActivePrinter"), Optional(u"PrintToFile"), Optional(u"Collate"), Locale),
    Method(11, u"PrintPreview", Entry{19}, Optional(u"EnableChanges"), Locale),
    Method(12, u"Select", Entry{20}, Optional(u"Replace"), Locale),
    ReadOnly(13, u"HPageBreaks", Entry{21}, Object<NjShtHPageBreaks>),
    ReadOnly(14, u"VPageBreaks", Entry{22}, Object<NjShtVPageBreaks>),
    ReadWrite(15, u"Visible", Entry{23, 24}, Variant, Locale),
    Method(16, u"_Default", Entry{25}, In(u"Index"), Returns(AnyObject)),
    Method(17, u"_PrintOut", Entry{26}, Optional(u"From"), Optional(u"To"), Optional(u"Copies"), Optional(u"Preview"),
           Optional(u"ActivePrinter"), Optional(u"PrintToFile"), Optional(u"Collate"), Optional(u"PrToFileName"),
           Locale),
    Method(18, u"PrintOut", Entry{27}, Optional(u"From"), Optional(u"To"), Optional(u"Copies"), Optional(u"Preview"),
           Optional(u"ActivePrinter"), Optional(u"PrintToFile"), Optional(u"Collate"), Optional(u"PrToFileName"),
           Optional(u"IgnorePrintAreas"), Locale),
    Method(19, u"Add2", Entry{28}, Optional(u"Before"), Optional(u"After"), Optional(u"Count"), Optional(u"NewLayout"),
           Returns(AnyObject)),
};
DEFINE_BINDING(NjShtSheets, kSheets);
// A row that suits just one of the two collections can't go into kSheets; it would need a separate
// table for that type.
DEFINE_BINDING(NjShtWorksheets, kSheets);
