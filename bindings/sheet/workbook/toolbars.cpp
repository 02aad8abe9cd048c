// Toolbars with their buttons, and the collection of menu bars.
#include "runtime/table.h"

using namespace table;

// Binds toolbars, their buttons and the collection of menu bars. A toolbar comes from Item,
// _Default or Add, its ToolbarButtons property gives the collection of buttons, and Item or Add
// there gives a single button. A button's Copy and Move take a toolbar in turn, so the types refer
// to each other in both directions. _Default stands before Item in kToolbars and kMenuBars but
// after it in kToolbarButtons.
constexpr Row kToolbars[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, Optional(u"Name"), Returns(Object<NjShtToolbar>)),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtToolbar>)),
    Method(6, u"Item", Entry{13}, In(u"Index"), Returns(Object<NjShtToolbar>)),
};
DEFINE_BINDING(NjShtToolbars, kToolbars);

// Name is read-only, although Add on the collection can take one, so through these tables a
// toolbar can be given a name only when it is added. Position is a plain Int32, while Protection
// has an enum of its own.
constexpr Row kToolbar[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"BuiltIn", Entry{10}, Bool),
    Method(4, u"Delete", Entry{11}),
    ReadWrite(5, u"Height", Entry{12, 13}, Int32),
    ReadWrite(6, u"Left", Entry{14, 15}, Int32),
    ReadOnly(7, u"Name", Entry{16}, Text),
    ReadWrite(8, u"Position", Entry{17, 18}, Int32),
    ReadWrite(9, u"Protection", Entry{19, 20}, Enum<NjShtXlToolbarProtection>),
    Method(10, u"Reset", Entry{21}),
    ReadOnly(11, u"ToolbarButtons", Entry{22}, Object<NjShtToolbarButtons>),
    ReadWrite(12, u"Top", Entry{23, 24}, Int32),
    ReadWrite(13, u"Visible", Entry{25, 26}, Bool),
    ReadWrite(14, u"Width", Entry{27, 28}, Int32),
};
DEFINE_BINDING(NjShtToolbar, kToolbar);

// All eight arguments of Add are optional, even Button. Index is typed as Int32, so a button is
// fetched by number, whereas kToolbars names no type for its Index. _Default has entry 14, two
// after Item.
constexpr Row kToolbarButtons[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, Optional(u"Button"), Optional(u"Before"), Optional(u"OnAction"), Optional(u"Pushed"),
           Optional(u"Enabled"), Optional(u"StatusBar"), Optional(u"HelpFile"), Optional(u"HelpContextID"),
           Returns(Object<NjShtToolbarButton>)),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    Method(5, u"Item", Entry{12}, In(u"Index", Int32), Returns(Object<NjShtToolbarButton>)),
    Method(6, u"_Default", Entry{14}, In(u"Index", Int32), Returns(Object<NjShtToolbarButton>)),
};
DEFINE_BINDING(NjShtToolbarButtons, kToolbarButtons);

// Copy and Move both need a target toolbar and an Int32 Before, and neither can be left out. Eight
// writable properties come ahead of Width and take an extra entry each, so its first entry is 21
// plus 7 plus 8, which is 36.
constexpr Row kToolbarButton[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"BuiltIn", Entry{10}, Bool),
    ReadWrite(4, u"BuiltInFace", Entry{11, 12}, Bool),
    Method(5, u"Copy", Entry{13}, In(u"Toolbar", Object<NjShtToolbar>), In(u"Before", Int32)),
    Method(6, u"CopyFace", Entry{14}),
    Method(7, u"Delete", Entry{15}),
    Method(8, u"Edit", Entry{16}),
    ReadWrite(9, u"Enabled", Entry{17, 18}, Bool),
    ReadWrite(10, u"HelpContextID", Entry{19, 20}, Int32),
    ReadWrite(11, u"HelpFile", Entry{21, 22}, Text),
    ReadOnly(12, u"ID", Entry{23}, Int32),
    ReadOnly(13, u"IsGap", Entry{24}, Bool),
    Method(14, u"Move", Entry{25}, In(u"Toolbar", Object<NjShtToolbar>), In(u"Before", Int32)),
    ReadWrite(15, u"Name", Entry{26, 27}, Text),
    ReadWrite(16, u"OnAction", Entry{28, 29}, Text),
    Method(17, u"PasteFace", Entry{30}),
    ReadWrite(18, u"Pushed", Entry{31, 32}, Bool),
    Method(19, u"Reset", Entry{33}),
    ReadWrite(20, u"StatusBar", Entry{34, 35}, Text),
    ReadWrite(21, u"Width", Entry{36, 37}, Int32),
};
DEFINE_BINDING(NjShtToolbarButton, kToolbarButton);

// Matches kToolbars in names, row numbers and entries, and differs in the object type that Add,
// Item and _Default return, so it needs a table of its own.
constexpr Row kMenuBars[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, Optional(u"Name"), Returns(Object<NjShtMenuBar>)),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtMenuBar>)),
    Method(6, u"Item", Entry{13}, In(u"Index"), Returns(Object<NjShtMenuBar>)),
};
DEFINE_BINDING(NjShtMenuBars, kMenuBars);
