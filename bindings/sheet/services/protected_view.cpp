// The windows that show a file in protected view.
#include "runtime/table.h"

using namespace table;

// The protected-view windows and the single window are bound here. A script gets a window from the
// collection by index or by opening a file with Open, which needs only the file name. From the
// window, Workbook and Edit both lead to a workbook.
constexpr Row kProtectedViewWindows[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtProtectedViewWindow>)),
    Method(5, u"_Default", Entry{13}, In(u"Index"), Returns(Object<NjShtProtectedViewWindow>)),
    Method(6, u"Open", Entry{14}, In(u"Filename", Text), Optional(u"Password"), Optional(u"AddToMru"),
           Optional(u"RepairMode"), Returns(Object<NjShtProtectedViewWindow>)),
};
// Entry 12 is skipped between Item at 11 and _Default at 13, so Open follows at 14.
DEFINE_BINDING(NjShtProtectedViewWindows, kProtectedViewWindows);

// This table has no Application, Creator and Parent rows and starts with _Default at entry 7.
// _Default is read-only text, so a new title has to be written through Caption. Close returns a
// Bool, which lets the caller see whether it succeeded.
constexpr Row kProtectedViewWindow[] = {
    ReadOnly(0, u"_Default", Entry{7}, Text),
    ReadWrite(1, u"Caption", Entry{8, 9}, Text),
    ReadWrite(2, u"EnableResize", Entry{10, 11}, Bool),
    ReadWrite(3, u"Height", Entry{12, 13}, Double),
    ReadWrite(4, u"Left", Entry{14, 15}, Double),
    ReadWrite(5, u"Top", Entry{16, 17}, Double),
    ReadWrite(6, u"Width", Entry{18, 19}, Double),
    ReadWrite(7, u"Visible", Entry{20, 21}, Bool),
    ReadOnly(8, u"SourceName", Entry{22}, Text),
    ReadOnly(9, u"SourcePath", Entry{23}, Text),
    ReadWrite(10, u"WindowState", Entry{24, 25}, Enum<NjShtXlProtectedViewWindowState>),
    ReadOnly(11, u"Workbook", Entry{26}, Object<NjShtWorkbook>),
    Method(12, u"Activate", Entry{27}),
    Method(13, u"Close", Entry{28}, Returns(Bool)),
    Method(14, u"Edit", Entry{29}, Optional(u"WriteResPassword"), Optional(u"UpdateLinks"),
           Returns(Object<NjShtWorkbook>)),
};
DEFINE_BINDING(NjShtProtectedViewWindow, kProtectedViewWindow);
