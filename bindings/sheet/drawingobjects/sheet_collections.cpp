// A workbook's chart sheets and its dialog sheets.
#include "runtime/table.h"

using namespace table;

// Describes the collections of chart sheets and dialog sheets in two complete tables of nineteen
// rows, with no shared base. Rows are numbered 0 to 18 without a break, but entries 14 and 17 are
// passed over, so Item is row 7 with entry 15. Rows marked Locale differ in their call from those
// without the mark, so it has to be kept row by row. Printing has three forms with separate
// entries: __PrintOut at 18 takes seven arguments, while _PrintOut at 26 and PrintOut at 27 add
// PrToFileName.
constexpr Row kCharts[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, Optional(u"Before"), Optional(u"After"), Optional(u"Count"),
           Returns(Object<NjShtChart>)),
    Method(4, u"Copy", Entry{11}, Optional(u"Before"), Optional(u"After"), Locale),
    ReadOnly(5, u"Count", Entry{12}, Int32),
    Method(6, u"Delete", Entry{13}, Locale),
    Method(7, u"Item", Entry{15}, In(u"Index"), Returns(AnyObject)),
    Method(8, u"Move", Entry{16}, Optional(u"Before"), Optional(u"After"), Locale),
    Method(9, u"__PrintOut", Entry{18}, Optional(u"From"), Optional(u"To"), Optional(u"Copies"), Optional(u"Preview"),
           Optional(u"ActivePrinter"), Optional(u"PrintToFile"), Optional(u"Collate"), Locale),
    Method(10, u"PrintPreview", Entry{19}, Optional(u"EnableChanges"), Locale),
    Method(11, u"Select", Entry{20}, Optional(u"Replace"), Locale),
    ReadOnly(12, u"HPageBreaks", Entry{21}, Object<NjShtHPageBreaks>),
    ReadOnly(13, u"VPageBreaks", Entry{22}, Object<NjShtVPageBreaks>),
    ReadWrite(14, u"Visible", Entry{23, 24}, Variant, Locale),
    Method(15, u"_Default", Entry{25}, In(u"Index"), Returns(AnyObject)),
    Method(16, u"_PrintOut", Entry{26}, Optional(u"From"), Optional(u"To"), Optional(u"Copies"), Optional(u"Preview"),
           Optional(u"ActivePrinter"), Optional(u"PrintToFile"), Optional(u"Collate"), Optional(u"PrToFileName"),
           Locale),
    // Unlike its older forms, this takes no locale.
    Method(17, u"PrintOut", Entry{27}, Optional(u"From"), Optional(u"To"), Optional(u"Copies"), Optional(u"Preview"),
           Optional(u"ActivePrinter"), Optional(u"PrintToFile"), Optional(u"Collate"), Optional(u"PrToFileName")),
    Method(18, u"Add2", Entry{28}, Optional(u"Before"), Optional(u"After"), Optional(u"Count"), Optional(u"NewLayout"),
           Returns(Object<NjShtChart>)),
};
// Item and _Default have the same shape, a required index and an object of any kind as result, but
// separate entries, 15 and 25. Both rows are needed for a caller to reach either name.
DEFINE_BINDING(NjShtCharts, kCharts);

// Matches kCharts row for row in numbers, names, entries and arguments. The differences are in two
// results: Add returns a dialog sheet here, and Add2 returns an object of any kind where the chart
// table names the chart type. A correction to an entry or an argument in one table should be
// checked against the other, since the rows are written out twice.
constexpr Row kDialogSheets[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, Optional(u"Before"), Optional(u"After"), Optional(u"Count"),
           Returns(Object<NjShtDialogSheet>)),
    Method(4, u"Copy", Entry{11}, Optional(u"Before"), Optional(u"After"), Locale),
    ReadOnly(5, u"Count", Entry{12}, Int32),
    Method(6, u"Delete", Entry{13}, Locale),
    Method(7, u"Item", Entry{15}, In(u"Index"), Returns(AnyObject)),
    Method(8, u"Move", Entry{16}, Optional(u"Before"), Optional(u"After"), Locale),
    Method(9, u"__PrintOut", Entry{18}, Optional(u"From"), Optional(u"To"), Optional(u"Copies"), Optional(u"Preview"),
           Optional(u"ActivePrinter"), Optional(u"PrintToFile"), Optional(u"Collate"), Locale),
    Method(10, u"PrintPreview", Entry{19}, Optional(u"EnableChanges"), Locale),
    Method(11, u"Select", Entry{20}, Optional(u"Replace"), Locale),
    ReadOnly(12, u"HPageBreaks", Entry{21}, Object<NjShtHPageBreaks>),
    ReadOnly(13, u"VPageBreaks", Entry{22}, Object<NjShtVPageBreaks>),
    ReadWrite(14, u"Visible", Entry{23, 24}, Variant, Locale),
    Method(15, u"_Default", Entry{25}, In(u"Index"), Returns(AnyObject)),
    Method(16, u"_PrintOut", Entry{26}, Optional(u"From"), Optional(u"To"), Optional(u"Copies"), Optional(u"Preview"),
           Optional(u"ActivePrinter"), Optional(u"PrintToFile"), Optional(u"Collate"), Optional(u"PrToFileName"),
           Locale),
    // Unlike its older forms, this takes no locale.
    Method(17, u"PrintOut", Entry{27}, Optional(u"From"), Optional(u"To"), Optional(u"Copies"), Optional(u"Preview"),
           Optional(u"ActivePrinter"), Optional(u"PrintToFile"), Optional(u"Collate"), Optional(u"PrToFileName")),
    Method(18, u"Add2", Entry{28}, Optional(u"Before"), Optional(u"After"), Optional(u"Count"), Optional(u"NewLayout"),
           Returns(AnyObject)),
};
// Binding kCharts here instead would fit all the entries but give Add and Add2 the chart type as
// their result.
DEFINE_BINDING(NjShtDialogSheets, kDialogSheets);
