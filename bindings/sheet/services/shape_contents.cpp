// What lies behind a shape: a form control, a link or an OLE object.
#include "runtime/table.h"

using namespace table;

// Three separate tables bind what a shape can hold. The control table serves several kinds of
// control at once: it has list members such as AddItem and ListIndex beside range members such as
// Min, Max and SmallChange. The link and OLE tables are much smaller and centre on an action,
// Update for a link and Activate or Verb for an OLE object.
constexpr Row kControlFormat[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"AddItem", Entry{10}, In(u"Text", Text), Optional(u"Index")),
    Method(4, u"RemoveAllItems", Entry{11}),
    Method(5, u"RemoveItem", Entry{12}, In(u"Index", Int32), Optional(u"Count")),
    ReadWrite(6, u"DropDownLines", Entry{13, 14}, Int32),
    ReadWrite(7, u"Enabled", Entry{15, 16}, Bool),
    ReadWrite(8, u"LargeChange", Entry{17, 18}, Int32),
    ReadWrite(9, u"LinkedCell", Entry{19, 20}, Text),
    Method(10, u"List", Entry{21}, Optional(u"Index"), Returns(Variant)),
    ReadWrite(11, u"ListCount", Entry{22, 23}, Int32),
    ReadWrite(12, u"ListFillRange", Entry{24, 25}, Text),
    ReadWrite(13, u"ListIndex", Entry{26, 27}, Int32),
    ReadWrite(14, u"LockedText", Entry{28, 29}, Bool),
    ReadWrite(15, u"Max", Entry{30, 31}, Int32),
    ReadWrite(16, u"Min", Entry{32, 33}, Int32),
    ReadWrite(17, u"MultiSelect", Entry{34, 35}, Int32),
    ReadWrite(18, u"PrintObject", Entry{36, 37}, Bool),
    ReadWrite(19, u"SmallChange", Entry{38, 39}, Int32),
    ReadWrite(20, u"_Default", Entry{40, 41}, Int32),
    ReadWrite(21, u"Value", Entry{42, 43}, Int32),
};
// List is a method with an optional Index and returns a Variant, which can hold one item or a
// whole list. RemoveItem requires an Int32 Index, while the Index of AddItem may be left out.
// _Default and Value have the same type but their own entries, 40 and 41 against 42 and 43.
DEFINE_BINDING(NjShtControlFormat, kControlFormat);

constexpr Row kLinkFormat[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"AutoUpdate", Entry{10, 11}, Bool),
    ReadWrite(4, u"Locked", Entry{12, 13}, Bool),
    Method(5, u"Update", Entry{14}),
};
DEFINE_BINDING(NjShtLinkFormat, kLinkFormat);

// The Object row returns AnyObject because the embedded object's type depends on the program
// behind it. Verb is both the method's name and the name of its optional parameter.
constexpr Row kOLEFormat[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Activate", Entry{10}),
    ReadOnly(4, u"Object", Entry{11}, AnyObject),
    ReadOnly(5, u"progID", Entry{12}, Text),
    Method(6, u"Verb", Entry{13}, Optional(u"Verb")),
};
DEFINE_BINDING(NjShtOLEFormat, kOLEFormat);
