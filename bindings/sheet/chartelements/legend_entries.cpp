// The entries of a chart's legend and their keys.
#include "runtime/table.h"

using namespace table;

// Binds a legend in three steps: the collection of entries, the single entry and the entry's key.
// Item and _Default take an Index with no stated type and return an entry, whose read-only
// LegendKey leads on to the key. The font is reached from the entry, while border, fill and marker
// settings belong to the key. Entry 12 is unused, between Item at 11 and _Default at 13.
constexpr Row kLegendEntries[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtLegendEntry>)),
    Method(5, u"_Default", Entry{13}, In(u"Index"), Returns(Object<NjShtLegendEntry>)),
};
DEFINE_BINDING(NjShtLegendEntries, kLegendEntries);

// Left, Top, Width and Height are read-only, here and in the key's table, so a script can measure
// an entry but not move or resize it through these members.
constexpr Row kLegendEntry[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Delete", Entry{10}, Returns(Variant)),
    ReadOnly(4, u"Font", Entry{11}, Object<NjShtFont>),
    ReadOnly(5, u"Index", Entry{12}, Int32),
    ReadOnly(6, u"LegendKey", Entry{13}, Object<NjShtLegendKey>),
    Method(7, u"Select", Entry{14}, Returns(Variant)),
    ReadWrite(8, u"AutoScaleFont", Entry{15, 16}, Variant),
    ReadOnly(9, u"Left", Entry{17}, Double),
    ReadOnly(10, u"Top", Entry{18}, Double),
    ReadOnly(11, u"Width", Entry{19}, Double),
    ReadOnly(12, u"Height", Entry{20}, Double),
    ReadOnly(13, u"Format", Entry{21}, Object<NjShtChartFormat>),
};
DEFINE_BINDING(NjShtLegendEntry, kLegendEntry);

// Each marker colour has two properties, a colour as Int32 and a colour index as an enum.
// PictureUnit is Int32 and can't hold a fraction such as 2.5; PictureUnit2 is a Double with
// entries of its own, 42 and 43. InvertIfNegative is Bool here, though the interior's table has it
// as Variant.
constexpr Row kLegendKey[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Border", Entry{10}, Object<NjShtBorder>),
    Method(4, u"ClearFormats", Entry{11}, Returns(Variant)),
    Method(5, u"Delete", Entry{12}, Returns(Variant)),
    ReadOnly(6, u"Interior", Entry{13}, Object<NjShtInterior>),
    ReadOnly(7, u"Fill", Entry{14}, Object<NjShtChartFillFormat>),
    ReadWrite(8, u"InvertIfNegative", Entry{15, 16}, Bool),
    ReadWrite(9, u"MarkerBackgroundColor", Entry{17, 18}, Int32),
    ReadWrite(10, u"MarkerBackgroundColorIndex", Entry{19, 20}, Enum<NjCmnXlColorIndex>),
    ReadWrite(11, u"MarkerForegroundColor", Entry{21, 22}, Int32),
    ReadWrite(12, u"MarkerForegroundColorIndex", Entry{23, 24}, Enum<NjCmnXlColorIndex>),
    ReadWrite(13, u"MarkerSize", Entry{25, 26}, Int32),
    ReadWrite(14, u"MarkerStyle", Entry{27, 28}, Enum<NjCmnXlMarkerStyle>),
    ReadWrite(15, u"PictureType", Entry{29, 30}, Int32),
    ReadWrite(16, u"PictureUnit", Entry{31, 32}, Int32),
    Method(17, u"Select", Entry{33}, Returns(Variant)),
    ReadWrite(18, u"Smooth", Entry{34, 35}, Bool),
    ReadOnly(19, u"Left", Entry{36}, Double),
    ReadOnly(20, u"Top", Entry{37}, Double),
    ReadOnly(21, u"Width", Entry{38}, Double),
    ReadOnly(22, u"Height", Entry{39}, Double),
    ReadWrite(23, u"Shadow", Entry{40, 41}, Bool),
    ReadWrite(24, u"PictureUnit2", Entry{42, 43}, Double),
    ReadOnly(25, u"Format", Entry{44}, Object<NjShtChartFormat>),
};
DEFINE_BINDING(NjShtLegendKey, kLegendKey);
