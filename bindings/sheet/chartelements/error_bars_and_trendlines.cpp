// The error bars and trend lines of a series.
#include "runtime/table.h"

using namespace table;

// Describes the members of error bars, a trend line and the collection of trend lines, and binds
// each table to its class. A row holds a member's number, its name, its entry numbers and its
// types. A read-write property has two entries, as EndStyle has 15 and 16, and a read-only
// property or a method has one. The collection leads to the single trend line, since its Add, Item
// and _Default return that class.
constexpr Row kErrorBars[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    Method(4, u"Select", Entry{11}, Returns(Variant)),
    ReadOnly(5, u"Border", Entry{12}, Object<NjShtBorder>),
    Method(6, u"Delete", Entry{13}, Returns(Variant)),
    Method(7, u"ClearFormats", Entry{14}, Returns(Variant)),
    ReadWrite(8, u"EndStyle", Entry{15, 16}, Enum<NjCmnXlEndStyleCap>),
    ReadOnly(9, u"Format", Entry{17}, Object<NjShtChartFormat>),
};
DEFINE_BINDING(NjShtErrorBars, kErrorBars);

// Backward and Forward stand here twice. The Int32 pair can't hold a fraction such as 0.5, while
// Backward2 and Forward2 are Double and can. They are separate members with entries of their own,
// 38 to 41, so neither pair can stand in for the other.
constexpr Row kTrendline[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Backward", Entry{10, 11}, Int32),
    ReadOnly(4, u"Border", Entry{12}, Object<NjShtBorder>),
    Method(5, u"ClearFormats", Entry{13}, Returns(Variant)),
    ReadOnly(6, u"DataLabel", Entry{14}, Object<NjShtDataLabel>),
    Method(7, u"Delete", Entry{15}, Returns(Variant)),
    ReadWrite(8, u"DisplayEquation", Entry{16, 17}, Bool),
    ReadWrite(9, u"DisplayRSquared", Entry{18, 19}, Bool),
    ReadWrite(10, u"Forward", Entry{20, 21}, Int32),
    ReadOnly(11, u"Index", Entry{22}, Int32),
    ReadWrite(12, u"Intercept", Entry{23, 24}, Double),
    ReadWrite(13, u"InterceptIsAuto", Entry{25, 26}, Bool),
    ReadWrite(14, u"Name", Entry{27, 28}, Text),
    ReadWrite(15, u"NameIsAuto", Entry{29, 30}, Bool),
    ReadWrite(16, u"Order", Entry{31, 32}, Int32),
    ReadWrite(17, u"Period", Entry{33, 34}, Int32),
    Method(18, u"Select", Entry{35}, Returns(Variant)),
    ReadWrite(19, u"Type", Entry{36, 37}, Enum<NjCmnXlTrendlineType>),
    ReadWrite(20, u"Backward2", Entry{38, 39}, Double),
    ReadWrite(21, u"Forward2", Entry{40, 41}, Double),
    ReadOnly(22, u"Format", Entry{42}, Object<NjShtChartFormat>),
};
DEFINE_BINDING(NjShtTrendline, kTrendline);

// Add gives a default value for Type alone, -4132; the other optional arguments have none. Entries
// can't be found by counting rows: Item is at 12 and _Default at 14, so 13 stays unused.
constexpr Row kTrendlines[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, Optional(u"Type", Enum<NjCmnXlTrendlineType>, -4132), Optional(u"Order"),
           Optional(u"Period"), Optional(u"Forward"), Optional(u"Backward"), Optional(u"Intercept"),
           Optional(u"DisplayEquation"), Optional(u"DisplayRSquared"), Optional(u"Name"),
           Returns(Object<NjShtTrendline>)),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    Method(5, u"Item", Entry{12}, Optional(u"Index"), Returns(Object<NjShtTrendline>)),
    Method(6, u"_Default", Entry{14}, Optional(u"Index"), Returns(Object<NjShtTrendline>)),
};
DEFINE_BINDING(NjShtTrendlines, kTrendlines);
