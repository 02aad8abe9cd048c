// The axes of a chart and its categories.
#include "runtime/table.h"

using namespace table;

// Describes chart axes, chart categories and their two collections as tables of rows, each passed
// to DEFINE_BINDING with the name of its interface. A row has a number counted from 0, a name, its
// entries and its types; a ReadWrite row has two entries, the others one. Entries begin at 7
// because IUnknown and IDispatch fill the first seven slots of a COM dual interface. Row and entry
// numbers drift apart: AxisBetweenCategories is row 3 with entries 10 and 11, so AxisGroup, row 4,
// has 12.
constexpr Row kAxis[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"AxisBetweenCategories", Entry{10, 11}, Bool),
    ReadOnly(4, u"AxisGroup", Entry{12}, Enum<NjCmnXlAxisGroup>),
    ReadOnly(5, u"AxisTitle", Entry{13}, Object<NjShtAxisTitle>),
    ReadOnly(6, u"Border", Entry{14}, Object<NjShtBorder>),
    ReadWrite(7, u"CategoryNames", Entry{15, 16}, Variant),
    ReadWrite(8, u"Crosses", Entry{17, 18}, Enum<NjCmnXlAxisCrosses>),
    ReadWrite(9, u"CrossesAt", Entry{19, 20}, Double),
    Method(10, u"Delete", Entry{21}, Returns(Variant)),
    ReadWrite(11, u"HasMajorGridlines", Entry{22, 23}, Bool),
    ReadWrite(12, u"HasMinorGridlines", Entry{24, 25}, Bool),
    ReadWrite(13, u"HasTitle", Entry{26, 27}, Bool),
    ReadOnly(14, u"MajorGridlines", Entry{28}, Object<NjShtGridlines>),
    ReadWrite(15, u"MajorTickMark", Entry{29, 30}, Enum<NjCmnXlTickMark>),
    ReadWrite(16, u"MajorUnit", Entry{31, 32}, Double),
    ReadWrite(17, u"MajorUnitIsAuto", Entry{33, 34}, Bool),
    ReadWrite(18, u"MaximumScale", Entry{35, 36}, Double),
    ReadWrite(19, u"MaximumScaleIsAuto", Entry{37, 38}, Bool),
    ReadWrite(20, u"MinimumScale", Entry{39, 40}, Double),
    ReadWrite(21, u"MinimumScaleIsAuto", Entry{41, 42}, Bool),
    ReadOnly(22, u"MinorGridlines", Entry{43}, Object<NjShtGridlines>),
    ReadWrite(23, u"MinorTickMark", Entry{44, 45}, Enum<NjCmnXlTickMark>),
    ReadWrite(24, u"MinorUnit", Entry{46, 47}, Double),
    ReadWrite(25, u"MinorUnitIsAuto", Entry{48, 49}, Bool),
    ReadWrite(26, u"ReversePlotOrder", Entry{50, 51}, Bool),
    ReadWrite(27, u"ScaleType", Entry{52, 53}, Enum<NjCmnXlScaleType>),
    Method(28, u"Select", Entry{54}, Returns(Variant)),
    ReadWrite(29, u"TickLabelPosition", Entry{55, 56}, Enum<NjCmnXlTickLabelPosition>),
    ReadOnly(30, u"TickLabels", Entry{57}, Object<NjShtTickLabels>),
    ReadWrite(31, u"TickLabelSpacing", Entry{58, 59}, Int32),
    ReadWrite(32, u"TickMarkSpacing", Entry{60, 61}, Int32),
    ReadWrite(33, u"Type", Entry{62, 63}, Enum<NjCmnXlAxisType>),
    ReadWrite(34, u"BaseUnit", Entry{64, 65}, Enum<NjCmnXlTimeUnit>),
    ReadWrite(35, u"BaseUnitIsAuto", Entry{66, 67}, Bool),
    ReadWrite(36, u"MajorUnitScale", Entry{68, 69}, Enum<NjCmnXlTimeUnit>),
    ReadWrite(37, u"MinorUnitScale", Entry{70, 71}, Enum<NjCmnXlTimeUnit>),
    ReadWrite(38, u"CategoryType", Entry{72, 73}, Enum<NjCmnXlCategoryType>),
    ReadOnly(39, u"Left", Entry{74}, Double),
    ReadOnly(40, u"Top", Entry{75}, Double),
    ReadOnly(41, u"Width", Entry{76}, Double),
    ReadOnly(42, u"Height", Entry{77}, Double),
    ReadWrite(43, u"DisplayUnit", Entry{78, 79}, Enum<NjShtXlDisplayUnit>),
    ReadWrite(44, u"DisplayUnitCustom", Entry{80, 81}, Double),
    ReadWrite(45, u"HasDisplayUnitLabel", Entry{82, 83}, Bool),
    ReadOnly(46, u"DisplayUnitLabel", Entry{84}, Object<NjShtDisplayUnitLabel>),
    ReadWrite(47, u"LogBase", Entry{85, 86}, Double),
    ReadWrite(48, u"TickLabelSpacingIsAuto", Entry{87, 88}, Bool),
    ReadOnly(49, u"Format", Entry{89}, Object<NjShtChartFormat>),
};
// The scale limits and units each have a Bool partner ending in IsAuto. In Excel, writing the
// number switches the partner off, so going back to automatic scaling takes a write to the flag.
// AxisTitle and DisplayUnitLabel are read-only objects; HasTitle and HasDisplayUnitLabel decide
// whether they exist and should be set first.
DEFINE_BINDING(NjShtAxis, kAxis);

// Item and _Default have the same signature, and both fill in 1, the primary group, when AxisGroup
// is left out. Their entries are 11 and 13, so the entry of a row cannot be found by counting on
// from the row before.
constexpr Row kAxes[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Type", Enum<NjCmnXlAxisType>), Optional(u"AxisGroup", Enum<NjCmnXlAxisGroup>, 1),
           Returns(Object<NjShtAxis>)),
    Method(5, u"_Default", Entry{13}, In(u"Type", Enum<NjCmnXlAxisType>),
           Optional(u"AxisGroup", Enum<NjCmnXlAxisGroup>, 1), Returns(Object<NjShtAxis>)),
};
DEFINE_BINDING(NjShtAxes, kAxes);

constexpr Row kChartCategory[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    ReadWrite(4, u"IsFiltered", Entry{11, 12}, Bool),
};
DEFINE_BINDING(NjShtChartCategory, kChartCategory);

// Index is declared without a type, unlike the enumerated Type argument of the axes collection, so
// a category is not tied to a fixed set of constants. Here Item and _Default have adjoining
// entries, 11 and 12.
constexpr Row kCategoryCollection[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtChartCategory>)),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjShtChartCategory>)),
};
DEFINE_BINDING(NjShtCategoryCollection, kCategoryCollection);
