// The list of recently used files.
#include "runtime/table.h"

using namespace table;

// The recent-file list and its items are bound here. Item, _Default and Add all return the same
// item type, but the first two take a number and Add takes a file name.
constexpr Row kRecentFiles[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Maximum", Entry{10, 11}, Int32),
    ReadOnly(4, u"Count", Entry{12}, Int32),
    Method(5, u"Item", Entry{13}, In(u"Index", Int32), Returns(Object<NjShtRecentFile>)),
    Method(6, u"_Default", Entry{14}, In(u"Index", Int32), Returns(Object<NjShtRecentFile>)),
    Method(7, u"Add", Entry{15}, In(u"Name", Text), Returns(Object<NjShtRecentFile>)),
};
DEFINE_BINDING(NjShtRecentFiles, kRecentFiles);

// An item's details are read-only, including its Index, so an item cannot be moved by writing to
// it. Open returns the workbook, while Delete returns nothing.
constexpr Row kRecentFile[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    ReadOnly(4, u"Path", Entry{11}, Text),
    ReadOnly(5, u"Index", Entry{12}, Int32),
    Method(6, u"Open", Entry{13}, Returns(Object<NjShtWorkbook>)),
    Method(7, u"Delete", Entry{14}),
};
DEFINE_BINDING(NjShtRecentFile, kRecentFile);
