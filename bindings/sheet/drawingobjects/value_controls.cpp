// The form controls that step through a range of numbers: spinners and scroll bars.
#include "bindings/sheet/drawingobjects/shared_members.h"

using namespace table;

// clang-format off
constexpr Row kSpinnerOnly[] = {
    ReadWrite(27, u"_Default", Entry{45, 46}, Int32),
    ReadWrite(28, u"Display3DShading", Entry{47, 48}, Bool),
    ReadWrite(29, u"LinkedCell", Entry{49, 50}, Text),
    ReadWrite(30, u"Max", Entry{51, 52}, Int32),
    ReadWrite(31, u"Min", Entry{53, 54}, Int32),
    ReadWrite(32, u"SmallChange", Entry{55, 56}, Int32),
    ReadWrite(33, u"Value", Entry{57, 58}, Int32),
};
// The shared rows must come first, because the spinner's own rows carry on their numbering at row
// 27 and entry 45. A row added to the shared members means renumbering everything after it, here
// and in the scroll bar.
constexpr auto kSpinner = Join(kDrawingObjectMembers, kSpinnerOnly);
DEFINE_BINDING(NjShtSpinner, kSpinner);
// clang-format on

constexpr Row kScrollBarOnly[] = {
    ReadWrite(34, u"LargeChange", Entry{59, 60}, Int32),
};
// A scroll bar is a spinner plus LargeChange, so it extends the finished spinner table. Value ends
// that table at row 33 with entries 57 and 58, which is why LargeChange is row 34 with 59 and 60.
constexpr auto kScrollBar = Join(kSpinner, kScrollBarOnly);
DEFINE_BINDING(NjShtScrollBar, kScrollBar);

// clang-format off
constexpr Row kValueCollectionOnly[] = {
    ReadWrite(23, u"_Default", Entry{44, 45}, Int32),
    ReadWrite(24, u"Display3DShading", Entry{46, 47}, Bool),
    ReadWrite(25, u"LinkedCell", Entry{48, 49}, Text),
    ReadWrite(26, u"Max", Entry{50, 51}, Int32),
    ReadWrite(27, u"Min", Entry{52, 53}, Int32),
    ReadWrite(28, u"SmallChange", Entry{54, 55}, Int32),
    ReadWrite(29, u"Value", Entry{56, 57}, Int32),
};
// Both collections start from this table, and it is not bound to a type itself. It repeats the
// seven names of the single control but cannot reuse those rows, since the numbers differ: Max is
// row 30 with entries 51 and 52 on one spinner, but row 26 with 50 and 51 here.
constexpr auto kValueCollectionMembers = Join(kDrawingCollectionMembers, kValueCollectionOnly);
// clang-format on

constexpr Row kSpinnersOnly[] = {
    Method(30, u"Add", Entry{58}, In(u"Left", Double), In(u"Top", Double), In(u"Width", Double), In(u"Height", Double),
           Returns(Object<NjShtSpinner>)),
    ReadOnly(31, u"Count", Entry{59}, Int32),
    Method(32, u"Group", Entry{60}, Returns(Object<NjShtGroupObject>)),
    Method(33, u"Item", Entry{61}, In(u"Index"), Returns(AnyObject)),
};
constexpr auto kSpinners = Join(kValueCollectionMembers, kSpinnersOnly);
DEFINE_BINDING(NjShtSpinners, kSpinners);

// LargeChange takes row 30 and two entries, so Add is row 31 at entry 60 here but row 30 at entry
// 58 for spinners. The two lists therefore stay separate.
constexpr Row kScrollBarsOnly[] = {
    ReadWrite(30, u"LargeChange", Entry{58, 59}, Int32),
    Method(31, u"Add", Entry{60}, In(u"Left", Double), In(u"Top", Double), In(u"Width", Double), In(u"Height", Double),
           Returns(Object<NjShtScrollBar>)),
    ReadOnly(32, u"Count", Entry{61}, Int32),
    Method(33, u"Group", Entry{62}, Returns(Object<NjShtGroupObject>)),
    Method(34, u"Item", Entry{63}, In(u"Index"), Returns(AnyObject)),
};
constexpr auto kScrollBars = Join(kValueCollectionMembers, kScrollBarsOnly);
DEFINE_BINDING(NjShtScrollBars, kScrollBars);
