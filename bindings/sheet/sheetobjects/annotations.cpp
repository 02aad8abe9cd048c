// What is attached to cells and sheets: comments, custom properties and smart tags.
#include "runtime/table.h"

using namespace table;

// The tables for comments, custom properties and smart tags are bound here, mostly as a collection
// followed by its item. The collections hand out items by index, and comments, properties and
// smart tags each have a Delete of their own. A smart tag leads further, to its actions and to its
// properties, which reuse the custom property collection. Comments have no Add row in their
// collection, unlike the other two.
constexpr Row kComments[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index", Int32), Returns(Object<NjShtComment>)),
    Method(5, u"_Default", Entry{12}, In(u"Index", Int32), Returns(Object<NjShtComment>)),
};
DEFINE_BINDING(NjShtComments, kComments);

// Next and Previous are methods here, while a sheet has them as read-only properties, so the rows
// cannot be copied across. Text is a method too: its three arguments are optional and it returns
// text, so one entry serves for both reading and changing the comment.
constexpr Row kComment[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Author", Entry{10}, Text),
    ReadOnly(4, u"Shape", Entry{11}, Object<NjShtShape>),
    ReadWrite(5, u"Visible", Entry{12, 13}, Bool),
    Method(6, u"Text", Entry{14}, Optional(u"Text"), Optional(u"Start"), Optional(u"Overwrite"), Returns(Text)),
    Method(7, u"Delete", Entry{15}),
    Method(8, u"Next", Entry{16}, Returns(Object<NjShtComment>)),
    Method(9, u"Previous", Entry{17}, Returns(Object<NjShtComment>)),
};
DEFINE_BINDING(NjShtComment, kComment);

// Add requires a name and a value. The value has no fixed type, which matches the Variant that a
// property's Value row returns. Lookups leave Index untyped, unlike the Int32 used for comments.
constexpr Row kCustomProperties[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, In(u"Name", Text), In(u"Value"), Returns(Object<NjShtCustomProperty>)),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtCustomProperty>)),
    Method(6, u"Item", Entry{13}, In(u"Index"), Returns(Object<NjShtCustomProperty>)),
};
DEFINE_BINDING(NjShtCustomProperties, kCustomProperties);

// Name and Value can be changed after the property is added. _Default only reads, at entry 14, so
// a new value has to be written through Value at 13.
constexpr Row kCustomProperty[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Name", Entry{10, 11}, Text),
    ReadWrite(4, u"Value", Entry{12, 13}, Variant),
    ReadOnly(5, u"_Default", Entry{14}, Variant),
    Method(6, u"Delete", Entry{15}),
};
DEFINE_BINDING(NjShtCustomProperty, kCustomProperty);

// _Default is the only lookup, since this collection has no Item row. Add takes the type of the
// tag as text and returns the new tag.
constexpr Row kSmartTags[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, In(u"SmartTagType", Text), Returns(Object<NjShtSmartTag>)),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtSmartTag>)),
};
DEFINE_BINDING(NjShtSmartTags, kSmartTags);

// The tag's own details are read-only, so the changes possible through this table are Delete and
// whatever the returned objects allow. Range gives the cells that the tag belongs to. Properties
// returns the same collection type that kCustomProperties describes, so that table serves here as
// well.
constexpr Row kSmartTag[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"DownloadURL", Entry{10}, Text),
    ReadOnly(4, u"Name", Entry{11}, Text),
    ReadOnly(5, u"_Default", Entry{12}, Text),
    ReadOnly(6, u"XML", Entry{13}, Text),
    ReadOnly(7, u"Range", Entry{14}, Object<NjShtRange>),
    Method(8, u"Delete", Entry{15}),
    ReadOnly(9, u"SmartTagActions", Entry{16}, Object<NjShtSmartTagActions>),
    ReadOnly(10, u"Properties", Entry{17}, Object<NjShtCustomProperties>),
};
DEFINE_BINDING(NjShtSmartTag, kSmartTag);

// Actions can be counted and looked up but not added or removed here. _Default comes before Item,
// at entries 11 and 12, the reverse of the order in comments.
constexpr Row kSmartTagActions[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"_Default", Entry{11}, In(u"Index"), Returns(Object<NjShtSmartTagAction>)),
    Method(5, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjShtSmartTagAction>)),
};
DEFINE_BINDING(NjShtSmartTagActions, kSmartTagActions);

// One table covers the different controls that an action can show, and Type tells which kind it
// is. A caller should read Type first and then use the matching member, such as CheckboxState for
// a check box or ListSelection for a list.
constexpr Row kSmartTagAction[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    Method(4, u"Execute", Entry{11}),
    ReadOnly(5, u"_Default", Entry{12}, Text),
    ReadOnly(6, u"Type", Entry{13}, Enum<NjShtXlSmartTagControlType>),
    ReadOnly(7, u"PresentInPane", Entry{14}, Bool),
    ReadWrite(8, u"ExpandHelp", Entry{15, 16}, Bool),
    ReadWrite(9, u"CheckboxState", Entry{17, 18}, Bool),
    ReadWrite(10, u"TextboxText", Entry{19, 20}, Text),
    ReadWrite(11, u"ListSelection", Entry{21, 22}, Int32),
    ReadWrite(12, u"RadioGroupSelection", Entry{23, 24}, Int32),
    ReadOnly(13, u"ActiveXControl", Entry{25}, AnyObject),
};
// Execute is a method at entry 11, between the read-only Name and _Default. The writable states
// start at ExpandHelp with entries 15 and 16 and end at RadioGroupSelection with 23 and 24, which
// leaves 25 for the read-only ActiveXControl.
DEFINE_BINDING(NjShtSmartTagAction, kSmartTagAction);
