// The members that worksheets, charts, dialog sheets and module sheets all begin with.
#pragma once

#include "runtime/table.h"

namespace table {

// This table gives the kinds of sheet one common start, so a table that joins it has to put these
// rows first and number its own from row 18 and entry 30. Inserting a row here would shift each of
// those tables. Rows marked Locale pass a locale with the call, so the mark must stay with its
// row: Index has it, but Name does not. Next and Previous return AnyObject because a neighbour can
// be another kind of sheet.
inline constexpr Row kSheetMembers[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Activate", Entry{10}, Locale),
    Method(4, u"Copy", Entry{11}, Optional(u"Before"), Optional(u"After"), Locale),
    Method(5, u"Delete", Entry{12}, Locale),
    ReadOnly(6, u"CodeName", Entry{13}, Text),
    ReadWrite(7, u"_CodeName", Entry{14, 15}, Text),
    ReadOnly(8, u"Index", Entry{16}, Int32, Locale),
    Method(9, u"Move", Entry{17}, Optional(u"Before"), Optional(u"After"), Locale),
    ReadWrite(10, u"Name", Entry{18, 19}, Text),
    ReadOnly(11, u"Next", Entry{20}, AnyObject),
    ReadWrite(12, u"OnDoubleClick", Entry{21, 22}, Text, Locale),
    ReadWrite(13, u"OnSheetActivate", Entry{23, 24}, Text, Locale),
    ReadWrite(14, u"OnSheetDeactivate", Entry{25, 26}, Text, Locale),
    ReadOnly(15, u"PageSetup", Entry{27}, Object<NjShtPageSetup>),
    ReadOnly(16, u"Previous", Entry{28}, AnyObject),
    Method(17, u"__PrintOut", Entry{29}, Optional(u"From"), Optional(u"To"), Optional(u"Copies"), Optional(u"Preview"),
           Optional(u"ActivePrinter"), Optional(u"PrintToFile"), Optional(u"Collate"), Locale),
};

}  // namespace table
