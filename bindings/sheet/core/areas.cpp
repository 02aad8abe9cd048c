// The blocks of cells that a range is made of.
#include "runtime/table.h"

using namespace table;

constexpr Row kAreas[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index", Int32), Returns(Object<NjShtRange>)),
    Method(5, u"_Default", Entry{13}, In(u"Index", Int32), Returns(Object<NjShtRange>)),
};
DEFINE_BINDING(NjShtAreas, kAreas);
