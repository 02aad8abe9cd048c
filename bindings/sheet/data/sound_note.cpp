// A range's sound note.
#include "runtime/table.h"

using namespace table;

// Binds a range's sound note, whose four methods each yield a Variant. Import alone takes an
// argument, a file name that must be text.
constexpr Row kSoundNote[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Delete", Entry{10}, Returns(Variant)),
    Method(4, u"Import", Entry{11}, In(u"Filename", Text), Returns(Variant)),
    Method(5, u"Play", Entry{12}, Returns(Variant)),
    Method(6, u"Record", Entry{13}, Returns(Variant)),
};
DEFINE_BINDING(NjShtSoundNote, kSoundNote);
