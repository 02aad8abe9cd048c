// The legend of a chart with its entries and keys, and the data table.
#include "runtime/table.h"

using namespace table;

// Pairs here run upwards, read before write: Position is {14, 15} and Width {27, 28}. The entries
// are contiguous from 7 to 35. Clear, Select and Delete declare a Variant result; an entry with a
// result has one more pointer at the end of its call, so Returns can't be dropped from these rows
// just because scripts ignore the value. LegendEntries gives AnyObject, since its Index is
// optional and the row can't name one class for both forms of the call.
constexpr Row kMsoLegend[] = {
    ReadOnly(0, u"Parent", Entry{7}, AnyObject),
    ReadOnly(1, u"Name", Entry{8}, Text),
    Method(2, u"Select", Entry{9}, Returns(Variant)),
    ReadOnly(3, u"Border", Entry{10}, Object<NjCmnMsoBorder>),
    Method(4, u"Delete", Entry{11}, Returns(Variant)),
    ReadOnly(5, u"Font", Entry{12}, Object<NjCmnChartFont>),
    Method(6, u"LegendEntries", Entry{13}, Optional(u"Index"), Returns(AnyObject)),
    ReadWrite(7, u"Position", Entry{14, 15}, Enum<NjCmnXlLegendPosition>),
    ReadWrite(8, u"Shadow", Entry{16, 17}, Bool),
    Method(9, u"Clear", Entry{18}, Returns(Variant)),
    ReadWrite(10, u"Height", Entry{19, 20}, Double),
    ReadOnly(11, u"Interior", Entry{21}, Object<NjCmnMsoInterior>),
    ReadOnly(12, u"Fill", Entry{22}, Object<NjCmnChartFillFormat>),
    ReadWrite(13, u"Left", Entry{23, 24}, Double),
    ReadWrite(14, u"Top", Entry{25, 26}, Double),
    ReadWrite(15, u"Width", Entry{27, 28}, Double),
    ReadWrite(16, u"AutoScaleFont", Entry{29, 30}, Variant),
    ReadWrite(17, u"IncludeInLayout", Entry{31, 32}, Bool),
    ReadOnly(18, u"Format", Entry{33}, Object<NjCmnMsoChartFormat>),
    ReadOnly(19, u"Application", Entry{34}, AnyObject),
    ReadOnly(20, u"Creator", Entry{35}, Int32),
};
DEFINE_BINDING(NjCmnMsoLegend, kMsoLegend);

// Item and _Default have the same parameter and result but are separate entries, 9 and 13. Entry
// 10 has no row, so the numbers after Item are one higher than counting the rows would suggest:
// Creator is row 4 and entry 12.
constexpr Row kLegendEntries[] = {
    ReadOnly(0, u"Parent", Entry{7}, AnyObject),
    ReadOnly(1, u"Count", Entry{8}, Int32),
    Method(2, u"Item", Entry{9}, In(u"Index"), Returns(Object<NjCmnLegendEntry>)),
    ReadOnly(3, u"Application", Entry{11}, AnyObject),
    ReadOnly(4, u"Creator", Entry{12}, Int32),
    Method(5, u"_Default", Entry{13}, In(u"Index"), Returns(Object<NjCmnLegendEntry>)),
};
DEFINE_BINDING(NjCmnLegendEntries, kLegendEntries);

// Left, Top, Width and Height are read-only for a single entry, although the legend itself lets
// them be written. That is why each takes one entry here, 15 to 18, and two in the legend table.
// LegendKey at entry 11 leads on to the marker and fill settings, which this table doesn't have.
constexpr Row kLegendEntry[] = {
    ReadOnly(0, u"Parent", Entry{7}, AnyObject),
    Method(1, u"Delete", Entry{8}, Returns(Variant)),
    ReadOnly(2, u"Font", Entry{9}, Object<NjCmnChartFont>),
    ReadOnly(3, u"Index", Entry{10}, Int32),
    ReadOnly(4, u"LegendKey", Entry{11}, Object<NjCmnMsoLegendKey>),
    Method(5, u"Select", Entry{12}, Returns(Variant)),
    ReadWrite(6, u"AutoScaleFont", Entry{13, 14}, Variant),
    ReadOnly(7, u"Left", Entry{15}, Double),
    ReadOnly(8, u"Top", Entry{16}, Double),
    ReadOnly(9, u"Width", Entry{17}, Double),
    ReadOnly(10, u"Height", Entry{18}, Double),
    ReadOnly(11, u"Format", Entry{19}, Object<NjCmnMsoChartFormat>),
    ReadOnly(12, u"Application", Entry{20}, AnyObject),
    ReadOnly(13, u"Creator", Entry{21}, Int32),
};
DEFINE_BINDING(NjCmnLegendEntry, kLegendEntry);

// Marker colours come in two forms that use different types: the colour itself is an Int32, while
// the matching index row takes NjCmnXlColorIndex, so the two can't be exchanged. PictureUnit and
// PictureUnit2 are both Double but separate properties, at {29, 30} and {43, 44}; the second
// follows Creator, so Creator isn't the last row here as it is in the legend table.
constexpr Row kMsoLegendKey[] = {
    ReadOnly(0, u"Parent", Entry{7}, AnyObject),
    ReadOnly(1, u"Border", Entry{8}, Object<NjCmnMsoBorder>),
    Method(2, u"ClearFormats", Entry{9}, Returns(Variant)),
    Method(3, u"Delete", Entry{10}, Returns(Variant)),
    ReadOnly(4, u"Interior", Entry{11}, Object<NjCmnMsoInterior>),
    ReadOnly(5, u"Fill", Entry{12}, Object<NjCmnChartFillFormat>),
    ReadWrite(6, u"InvertIfNegative", Entry{13, 14}, Bool),
    ReadWrite(7, u"MarkerBackgroundColor", Entry{15, 16}, Int32),
    ReadWrite(8, u"MarkerBackgroundColorIndex", Entry{17, 18}, Enum<NjCmnXlColorIndex>),
    ReadWrite(9, u"MarkerForegroundColor", Entry{19, 20}, Int32),
    ReadWrite(10, u"MarkerForegroundColorIndex", Entry{21, 22}, Enum<NjCmnXlColorIndex>),
    ReadWrite(11, u"MarkerSize", Entry{23, 24}, Int32),
    ReadWrite(12, u"MarkerStyle", Entry{25, 26}, Enum<NjCmnXlMarkerStyle>),
    ReadWrite(13, u"PictureType", Entry{27, 28}, Int32),
    ReadWrite(14, u"PictureUnit", Entry{29, 30}, Double),
    Method(15, u"Select", Entry{31}, Returns(Variant)),
    ReadWrite(16, u"Smooth", Entry{32, 33}, Bool),
    ReadOnly(17, u"Left", Entry{34}, Double),
    ReadOnly(18, u"Top", Entry{35}, Double),
    ReadOnly(19, u"Width", Entry{36}, Double),
    ReadOnly(20, u"Height", Entry{37}, Double),
    ReadWrite(21, u"Shadow", Entry{38, 39}, Bool),
    ReadOnly(22, u"Format", Entry{40}, Object<NjCmnMsoChartFormat>),
    ReadOnly(23, u"Application", Entry{41}, AnyObject),
    ReadOnly(24, u"Creator", Entry{42}, Int32),
    ReadWrite(25, u"PictureUnit2", Entry{43, 44}, Double),
};
// The LegendKey row of a legend entry returns this class.
DEFINE_BINDING(NjCmnMsoLegendKey, kMsoLegendKey);

// Both pair orders occur in this table. The four Boolean switches have the write at the lower
// number, as in ShowLegendKey {8, 7}, but AutoScaleFont is {20, 21}. Select and Delete have no
// Returns item, unlike the methods of the same names on the legend, so their rows must not be
// copied from there: the calls would then pass a result pointer that these entries don't declare.
constexpr Row kMsoDataTable[] = {
    ReadWrite(0, u"ShowLegendKey", Entry{8, 7}, Value(u"pfVisible", Bool)),
    ReadWrite(1, u"HasBorderHorizontal", Entry{10, 9}, Value(u"pfVisible", Bool)),
    ReadWrite(2, u"HasBorderVertical", Entry{12, 11}, Value(u"pfVisible", Bool)),
    ReadWrite(3, u"HasBorderOutline", Entry{14, 13}, Value(u"pfVisible", Bool)),
    ReadOnly(4, u"Border", Entry{15}, Object<NjCmnMsoBorder>),
    ReadOnly(5, u"Font", Entry{16}, Object<NjCmnChartFont>),
    Method(6, u"Select", Entry{17}),
    Method(7, u"Delete", Entry{18}),
    ReadOnly(8, u"Parent", Entry{19}, AnyObject),
    ReadWrite(9, u"AutoScaleFont", Entry{20, 21}, Variant),
    ReadOnly(10, u"Format", Entry{22}, Object<NjCmnMsoChartFormat>),
    ReadOnly(11, u"Application", Entry{23}, AnyObject),
    ReadOnly(12, u"Creator", Entry{24}, Int32),
};
// The chart's DataTable row returns this class, and its HasDataTable row is the separate Boolean
// that goes with it.
DEFINE_BINDING(NjCmnMsoDataTable, kMsoDataTable);
