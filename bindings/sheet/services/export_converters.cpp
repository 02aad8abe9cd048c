// The installed converters that can export a workbook.
#include "runtime/table.h"

using namespace table;

// The converter collection and the single converter are bound here; both lookups return the
// converter type, and its details are read-only.
constexpr Row kFileExportConverters[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"_Default", Entry{11}, In(u"Index"), Returns(Object<NjShtFileExportConverter>)),
    Method(5, u"Item", Entry{13}, In(u"Index"), Returns(Object<NjShtFileExportConverter>)),
};
// Entry 12 has no row, so _Default is at 11 and Item at 13. Both take an Index without a fixed
// type.
DEFINE_BINDING(NjShtFileExportConverters, kFileExportConverters);

// FileFormat is a plain Int32 and not an enumeration, so it can hold numbers outside a fixed list.
constexpr Row kFileExportConverter[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Extensions", Entry{10}, Text),
    ReadOnly(4, u"Description", Entry{11}, Text),
    ReadOnly(5, u"FileFormat", Entry{12}, Int32),
};
DEFINE_BINDING(NjShtFileExportConverter, kFileExportConverter);
