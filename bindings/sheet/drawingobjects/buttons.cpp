// Push buttons.
#include "bindings/sheet/drawingobjects/shared_members.h"

using namespace table;

// Binds a single push button and the collection of buttons by joining shared member tables with
// the rows that buttons add. Row numbers here carry on from the shared table, so this one starts
// at 41 and entry 70.
constexpr Row kButtonOnly[] = {
    ReadWrite(41, u"Accelerator", Entry{70, 71}, Variant),
    ReadWrite(42, u"CancelButton", Entry{72, 73}, Bool),
    ReadWrite(43, u"DefaultButton", Entry{74, 75}, Bool),
    ReadWrite(44, u"DismissButton", Entry{76, 77}, Bool),
    ReadWrite(45, u"HelpButton", Entry{78, 79}, Bool),
    ReadWrite(46, u"PhoneticAccelerator", Entry{80, 81}, Variant),
};
constexpr auto kButton = Join(kTextObjectMembers, kButtonOnly);
DEFINE_BINDING(NjShtButton, kButton);

// Repeats the six button settings for the collection, four rows lower and one entry lower:
// Accelerator is 41 on entry 70 for a button but 37 on entry 69 here. The rows can't be shared for
// that reason.
constexpr Row kButtonsOnly[] = {
    ReadWrite(37, u"Accelerator", Entry{69, 70}, Variant),
    ReadWrite(38, u"CancelButton", Entry{71, 72}, Bool),
    ReadWrite(39, u"DefaultButton", Entry{73, 74}, Bool),
    ReadWrite(40, u"DismissButton", Entry{75, 76}, Bool),
    ReadWrite(41, u"HelpButton", Entry{77, 78}, Bool),
    ReadWrite(42, u"PhoneticAccelerator", Entry{79, 80}, Variant),
    Method(43, u"Add", Entry{81}, In(u"Left", Double), In(u"Top", Double), In(u"Width", Double), In(u"Height", Double),
           Returns(Object<NjShtButton>)),
    ReadOnly(44, u"Count", Entry{82}, Int32),
    Method(45, u"Group", Entry{83}, Returns(Object<NjShtGroupObject>)),
    Method(46, u"Item", Entry{84}, In(u"Index"), Returns(AnyObject)),
};
constexpr auto kButtons = Join(kTextCollectionMembers, kButtonsOnly);
DEFINE_BINDING(NjShtButtons, kButtons);
