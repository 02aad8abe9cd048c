// A legacy menu bar with its menus and their items.
#include "runtime/table.h"

using namespace table;

// Exposes a chain of menu objects, each level reached from the one above: a menu bar gives its
// Menus, that collection gives a Menu, a menu gives its MenuItems, and that collection gives
// single items or further menus. Each table is bound to its type directly below it. Entries count
// up from 7 and a ReadWrite row takes two, so Caption uses 12 and 13 and Reset, row 9, has entry
// 17.
constexpr Row kMenuBar[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Activate", Entry{10}),
    ReadOnly(4, u"BuiltIn", Entry{11}, Bool),
    ReadWrite(5, u"Caption", Entry{12, 13}, Text),
    Method(6, u"Delete", Entry{14}),
    ReadOnly(7, u"Index", Entry{15}, Int32),
    ReadOnly(8, u"Menus", Entry{16}, Object<NjShtMenus>),
    Method(9, u"Reset", Entry{17}),
};
DEFINE_BINDING(NjShtMenuBar, kMenuBar);

// Add needs just a caption and returns the new NjShtMenu, the same type that Item and _Default
// hand out.
constexpr Row kMenus[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, In(u"Caption", Text), Optional(u"Before"), Optional(u"Restore"),
           Returns(Object<NjShtMenu>)),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtMenu>)),
    Method(6, u"Item", Entry{13}, In(u"Index"), Returns(Object<NjShtMenu>)),
};
DEFINE_BINDING(NjShtMenus, kMenus);

// Caption and Enabled each take two entries, which moves MenuItems from a plain 14 at row 7 to
// entry 16.
constexpr Row kMenu[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Caption", Entry{10, 11}, Text),
    Method(4, u"Delete", Entry{12}),
    ReadWrite(5, u"Enabled", Entry{13, 14}, Bool),
    ReadOnly(6, u"Index", Entry{15}, Int32),
    ReadOnly(7, u"MenuItems", Entry{16}, Object<NjShtMenuItems>),
};
DEFINE_BINDING(NjShtMenu, kMenu);

// The collection can grow in two ways: Add returns an NjShtMenuItem and AddMenu an NjShtMenu. Item
// and _Default are therefore declared as AnyObject, since neither type would fit both kinds, and a
// caller has to find out which one it received.
constexpr Row kMenuItems[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, In(u"Caption", Text), Optional(u"OnAction"), Optional(u"ShortcutKey"),
           Optional(u"Before"), Optional(u"Restore"), Optional(u"StatusBar"), Optional(u"HelpFile"),
           Optional(u"HelpContextID"), Returns(Object<NjShtMenuItem>)),
    Method(4, u"AddMenu", Entry{11}, In(u"Caption", Text), Optional(u"Before"), Optional(u"Restore"),
           Returns(Object<NjShtMenu>)),
    ReadOnly(5, u"Count", Entry{12}, Int32),
    Method(6, u"_Default", Entry{13}, In(u"Index"), Returns(AnyObject)),
    Method(7, u"Item", Entry{14}, In(u"Index"), Returns(AnyObject)),
};
DEFINE_BINDING(NjShtMenuItems, kMenuItems);

// Six ReadWrite rows come before StatusBar, so row 11 starts at entry 24 (11 + 7 + 6).
// ShortcutKey, Before and Restore, which Add in kMenuItems accepts, have no property here and
// can't be read back through this table.
constexpr Row kMenuItem[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Caption", Entry{10, 11}, Text),
    ReadWrite(4, u"Checked", Entry{12, 13}, Bool),
    Method(5, u"Delete", Entry{14}),
    ReadWrite(6, u"Enabled", Entry{15, 16}, Bool),
    ReadWrite(7, u"HelpContextID", Entry{17, 18}, Int32),
    ReadWrite(8, u"HelpFile", Entry{19, 20}, Text),
    ReadOnly(9, u"Index", Entry{21}, Int32),
    ReadWrite(10, u"OnAction", Entry{22, 23}, Text),
    ReadWrite(11, u"StatusBar", Entry{24, 25}, Text),
};
DEFINE_BINDING(NjShtMenuItem, kMenuItem);
