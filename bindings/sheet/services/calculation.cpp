// The services around calculation: watches, used objects, real-time data and threads.
#include "runtime/table.h"

using namespace table;

// These tables describe the calculation services to the binding runtime, and DEFINE_BINDING ties
// each one to its type. A row holds its position in the table, the member's name, the entry or
// entries it calls, and its value or parameters. Where Entry has two numbers, the first reads and
// the second writes. Watches are reached through their collection: Add, _Default and Item all hand
// out the type that kWatch describes.
constexpr Row kWatches[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, In(u"Source"), Returns(Object<NjShtWatch>)),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtWatch>)),
    Method(6, u"Item", Entry{13}, In(u"Index"), Returns(Object<NjShtWatch>)),
    Method(7, u"Delete", Entry{15}),
};
// No row uses entry 14, so Delete is at 15. Entry numbers need not be consecutive, and closing the
// gap would point Delete at a different entry.
DEFINE_BINDING(NjShtWatches, kWatches);

constexpr Row kWatch[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Delete", Entry{10}),
    ReadOnly(4, u"Source", Entry{11}, Variant),
};
DEFINE_BINDING(NjShtWatch, kWatch);

// The items have no single type, so both lookups return AnyObject. Entry 11 is skipped between
// Count and _Default.
constexpr Row kUsedObjects[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"_Default", Entry{12}, In(u"Index"), Returns(AnyObject)),
    Method(5, u"Item", Entry{13}, In(u"Index"), Returns(AnyObject)),
};
DEFINE_BINDING(NjShtUsedObjects, kUsedObjects);

// There are no Application, Creator and Parent rows here, so the first real member already takes
// row 0 and entry 7.
constexpr Row kRTD[] = {
    ReadWrite(0, u"ThrottleInterval", Entry{7, 8}, Int32),
    Method(1, u"RefreshData", Entry{9}),
    Method(2, u"RestartServers", Entry{10}),
};
DEFINE_BINDING(NjShtRTD, kRTD);

// HeartbeatInterval wraps its type in Value to register the value under the name plRetVal, where
// ThrottleInterval above gives only the type.
constexpr Row kRTDUpdateEvent[] = {
    Method(0, u"UpdateNotify", Entry{7}),
    ReadWrite(1, u"HeartbeatInterval", Entry{8, 9}, Value(u"plRetVal", Int32)),
    Method(2, u"Disconnect", Entry{10}),
};
DEFINE_BINDING(NjShtRTDUpdateEvent, kRTDUpdateEvent);

constexpr Row kMultiThreadedCalculation[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Enabled", Entry{10, 11}, Bool),
    ReadWrite(4, u"ThreadMode", Entry{12, 13}, Enum<NjShtXlThreadMode>),
    ReadWrite(5, u"ThreadCount", Entry{14, 15}, Int32),
};
DEFINE_BINDING(NjShtMultiThreadedCalculation, kMultiThreadedCalculation);
