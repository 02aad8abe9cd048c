// The application's built-in dialog boxes.
#include "runtime/table.h"

using namespace table;

// The dialog collection and the single dialog are bound here; a script picks a dialog by a value
// of the built-in dialog enumeration, not by a free index, and then calls Show on the result.
constexpr Row kDialogs[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index", Enum<NjShtXlBuiltInDialog>), Returns(Object<NjShtDialog>)),
    Method(5, u"_Default", Entry{12}, In(u"Index", Enum<NjShtXlBuiltInDialog>), Returns(Object<NjShtDialog>)),
};
DEFINE_BINDING(NjShtDialogs, kDialogs);

// OptionalArgs fills in a long run of optional arguments, so they are not written out one by one.
// Show reports its outcome as a Bool.
constexpr Row kDialog[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Show", Entry{10}, OptionalArgs<1, 30>(), Returns(Bool)),
};
DEFINE_BINDING(NjShtDialog, kDialog);
