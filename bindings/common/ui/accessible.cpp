// Accessibility: the two bases of command bars and their controls.
#include "runtime/table.h"

using namespace table;

// Describes the accessibility members and a second base that adds two more to them. With no base
// of its own, the first table starts at member 0 and entry 7, after the seven methods of
// IDispatch. Members that take a child are methods, or GetOrPut where they can also be assigned.
// For those two the writing entries lie far from the reading ones: accName reads at 10 and writes
// at 26. Entry 16 has no row.
constexpr Row kAccessible[] = {
    ReadOnly(0, u"accParent", Entry{7}, AnyObject),
    ReadOnly(1, u"accChildCount", Entry{8}, Int32),
    Method(2, u"accChild", Entry{9}, In(u"varChild"), Returns(AnyObject)),
    GetOrPut(3, u"accName", Entry{10, 26}, Optional(u"varChild"), Value(u"pszName", Text)),
    GetOrPut(4, u"accValue", Entry{11, 27}, Optional(u"varChild"), Value(u"pszValue", Text)),
    Method(5, u"accDescription", Entry{12}, Optional(u"varChild"), Returns(Text)),
    Method(6, u"accRole", Entry{13}, Optional(u"varChild"), Returns(Variant)),
    Method(7, u"accState", Entry{14}, Optional(u"varChild"), Returns(Variant)),
    Method(8, u"accHelp", Entry{15}, Optional(u"varChild"), Returns(Text)),
    Method(9, u"accKeyboardShortcut", Entry{17}, Optional(u"varChild"), Returns(Text)),
    ReadOnly(10, u"accFocus", Entry{18}, Variant),
    ReadOnly(11, u"accSelection", Entry{19}, Variant),
    Method(12, u"accDefaultAction", Entry{20}, Optional(u"varChild"), Returns(Text)),
    Method(13, u"accSelect", Entry{21}, In(u"flagsSelect", Int32), Optional(u"varChild")),
    // The entry takes the child after the four addresses.
    Method(14, u"accLocation", Entry{22}, Out(u"pxLeft", Int32), Out(u"pyTop", Int32), Out(u"pcxWidth", Int32),
           Out(u"pcyHeight", Int32), Optional(u"varChild")),
    Method(15, u"accNavigate", Entry{23}, In(u"navDir", Int32), Optional(u"varStart"), Returns(Variant)),
    Method(16, u"accHitTest", Entry{24}, In(u"xLeft", Int32), In(u"yTop", Int32), Returns(Variant)),
    Method(17, u"accDoDefaultAction", Entry{25}, Optional(u"varChild")),
};
DEFINE_BINDING(NjCmnAccessible, kAccessible);

// Numbering goes on from the base, which ends at member 17 and entry 27. A table derived from this
// class must in turn start at member 20 and entry 30.
constexpr Row kMsoOleAccDispObj[] = {
    ReadOnly(18, u"Application", Entry{28}, AnyObject),
    ReadOnly(19, u"Creator", Entry{29}, Int32),
};
DEFINE_DERIVED_BINDING(NjCmnMsoOleAccDispObj, NjCmnAccessible, kMsoOleAccDispObj);
