// Add-ins.
#include "runtime/table.h"

using namespace table;

// Lists the members of two add-in collections, which share one table, and of the single add-in
// that Add, Item and _Default return. Entry 13 is skipped, so _Default is row 6 with entry 14.
constexpr Row kAddIns[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, In(u"Filename", Text), Optional(u"CopyFile"), Returns(Object<NjShtAddIn>)),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    Method(5, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjShtAddIn>)),
    Method(6, u"_Default", Entry{14}, In(u"Index"), Returns(Object<NjShtAddIn>)),
};
DEFINE_BINDING(NjShtAddIns, kAddIns);
// Any row added to kAddIns shows up in both collection types, so it has to fit both.
DEFINE_BINDING(NjShtAddIns2, kAddIns);

// Installed is the one writable member and takes entries 13 and 14, which moves the rows after it
// up by one: IsOpen, row 14, has entry 22.
constexpr Row kAddIn[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Author", Entry{10}, Text),
    ReadOnly(4, u"Comments", Entry{11}, Text),
    ReadOnly(5, u"FullName", Entry{12}, Text),
    ReadWrite(6, u"Installed", Entry{13, 14}, Bool),
    ReadOnly(7, u"Keywords", Entry{15}, Text),
    ReadOnly(8, u"Name", Entry{16}, Text),
    ReadOnly(9, u"Path", Entry{17}, Text),
    ReadOnly(10, u"Subject", Entry{18}, Text),
    ReadOnly(11, u"Title", Entry{19}, Text),
    ReadOnly(12, u"progID", Entry{20}, Text),
    ReadOnly(13, u"CLSID", Entry{21}, Text),
    ReadOnly(14, u"IsOpen", Entry{22}, Bool),
};
DEFINE_BINDING(NjShtAddIn, kAddIn);
