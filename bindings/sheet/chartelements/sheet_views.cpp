// How a window shows each kind of sheet.
#include "runtime/table.h"

using namespace table;

// Binds the views of four kinds of sheet. The worksheet view adds five read-write display switches
// to the rows that the other views have.
constexpr Row kWorksheetView[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Sheet", Entry{10}, AnyObject),
    ReadWrite(4, u"DisplayGridlines", Entry{11, 12}, Bool),
    ReadWrite(5, u"DisplayFormulas", Entry{13, 14}, Bool),
    ReadWrite(6, u"DisplayHeadings", Entry{15, 16}, Bool),
    ReadWrite(7, u"DisplayOutline", Entry{17, 18}, Bool),
    ReadWrite(8, u"DisplayZeros", Entry{19, 20}, Bool),
};
DEFINE_BINDING(NjShtWorksheetView, kWorksheetView);

// One table serves the chart, dialog sheet and module views. A row added here appears in all
// three, so a member that only one of them has needs a separate table.
constexpr Row kPlainSheetView[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Sheet", Entry{10}, AnyObject),
};
DEFINE_BINDING(NjShtChartView, kPlainSheetView);
DEFINE_BINDING(NjShtDialogSheetView, kPlainSheetView);
DEFINE_BINDING(NjShtModuleView, kPlainSheetView);
