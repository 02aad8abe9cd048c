// The collections of the caches behind pivot tables and slicers.
#include "runtime/table.h"

using namespace table;

// Describes the pivot cache and slicer cache collections as constant tables, one row per member,
// and ties each table to its type with DEFINE_BINDING. A row gives its own number, the member's
// name, its entry, and the arguments and result where there are any. Row numbers run from 0
// without a break, while entry numbers go from 12 to 14 in both tables, so an entry can't be
// worked out from its row.
constexpr Row kPivotCaches[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtPivotCache>)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtPivotCache>)),
    Method(6, u"Add", Entry{14}, In(u"SourceType", Enum<NjShtXlPivotTableSourceType>), Optional(u"SourceData"),
           Returns(Object<NjShtPivotCache>)),
    Method(7, u"Create", Entry{15}, In(u"SourceType", Enum<NjShtXlPivotTableSourceType>), Optional(u"SourceData"),
           Optional(u"Version"), Returns(Object<NjShtPivotCache>)),
};
DEFINE_BINDING(NjShtPivotCaches, kPivotCaches);

// Add2 takes the same arguments as Add plus an optional SlicerCacheType at the end. It has its own
// row and entry, so the argument list of Add stays as it is.
constexpr Row kSlicerCaches[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtSlicerCache>)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtSlicerCache>)),
    Method(6, u"Add", Entry{14}, In(u"Source"), In(u"SourceField"), Optional(u"Name"),
           Returns(Object<NjShtSlicerCache>)),
    Method(7, u"Add2", Entry{15}, In(u"Source"), In(u"SourceField"), Optional(u"Name"), Optional(u"SlicerCacheType"),
           Returns(Object<NjShtSlicerCache>)),
};
DEFINE_BINDING(NjShtSlicerCaches, kSlicerCaches);
