// The axes of a chart, their tick labels and their categories.
#include "runtime/table.h"

using namespace table;

// The first number of a row is the member's index and equals the row's position, counted from 0,
// so a row put in the middle would shift all that follow. Entry gives places in the object's
// function table: a ReadWrite row takes two, one for reading and one for writing, the others take
// one. The 33 writable rows and 18 others thus fill entries 7 to 90 without a gap. Entry 7 is the
// first place after the three of IUnknown and the four of IDispatch. CategoryNames is the one
// writable row that names no type for its value.
constexpr Row kMsoAxis[] = {
    ReadWrite(0, u"AxisBetweenCategories", Entry{7, 8}, Value(u"pval", Bool)),
    ReadOnly(1, u"AxisGroup", Entry{9}, Enum<NjCmnXlAxisGroup>),
    ReadOnly(2, u"AxisTitle", Entry{10}, Object<NjCmnMsoAxisTitle>),
    ReadWrite(3, u"CategoryNames", Entry{11, 12}, Value(u"pval")),
    ReadWrite(4, u"Crosses", Entry{13, 14}, Value(u"pval", Enum<NjCmnXlAxisCrosses>)),
    ReadWrite(5, u"CrossesAt", Entry{15, 16}, Value(u"pval", Double)),
    Method(6, u"Delete", Entry{17}, Returns(Variant)),
    ReadWrite(7, u"HasMajorGridlines", Entry{18, 19}, Value(u"pval", Bool)),
    ReadWrite(8, u"HasMinorGridlines", Entry{20, 21}, Value(u"pval", Bool)),
    ReadWrite(9, u"HasTitle", Entry{22, 23}, Value(u"pval", Bool)),
    ReadOnly(10, u"MajorGridlines", Entry{24}, Object<NjCmnGridLines>),
    ReadWrite(11, u"MajorTickMark", Entry{25, 26}, Value(u"pval", Enum<NjCmnXlTickMark>)),
    ReadWrite(12, u"MajorUnit", Entry{27, 28}, Value(u"pval", Double)),
    ReadWrite(13, u"LogBase", Entry{29, 30}, Value(u"pval", Double)),
    ReadWrite(14, u"TickLabelSpacingIsAuto", Entry{31, 32}, Value(u"pval", Bool)),
    ReadWrite(15, u"MajorUnitIsAuto", Entry{33, 34}, Value(u"pval", Bool)),
    ReadWrite(16, u"MaximumScale", Entry{35, 36}, Value(u"pval", Double)),
    ReadWrite(17, u"MaximumScaleIsAuto", Entry{37, 38}, Value(u"pval", Bool)),
    ReadWrite(18, u"MinimumScale", Entry{39, 40}, Value(u"pval", Double)),
    ReadWrite(19, u"MinimumScaleIsAuto", Entry{41, 42}, Value(u"pval", Bool)),
    ReadOnly(20, u"MinorGridlines", Entry{43}, Object<NjCmnGridLines>),
    ReadWrite(21, u"MinorTickMark", Entry{44, 45}, Value(u"pval", Enum<NjCmnXlTickMark>)),
    ReadWrite(22, u"MinorUnit", Entry{46, 47}, Value(u"pval", Double)),
    ReadWrite(23, u"MinorUnitIsAuto", Entry{48, 49}, Value(u"pval", Bool)),
    ReadWrite(24, u"ReversePlotOrder", Entry{50, 51}, Value(u"pval", Bool)),
    ReadWrite(25, u"ScaleType", Entry{52, 53}, Value(u"pval", Enum<NjCmnXlScaleType>)),
    Method(26, u"Select", Entry{54}, Returns(Variant)),
    ReadWrite(27, u"TickLabelPosition", Entry{55, 56}, Value(u"pval", Enum<NjCmnXlTickLabelPosition>)),
    ReadOnly(28, u"TickLabels", Entry{57}, Object<NjCmnMsoTickLabels>),
    ReadWrite(29, u"TickLabelSpacing", Entry{58, 59}, Value(u"pval", MachineInt)),
    ReadWrite(30, u"TickMarkSpacing", Entry{60, 61}, Value(u"pval", MachineInt)),
    ReadWrite(31, u"Type", Entry{62, 63}, Value(u"pval", Enum<NjCmnXlAxisType>)),
    ReadWrite(32, u"BaseUnit", Entry{64, 65}, Value(u"pval", Enum<NjCmnXlTimeUnit>)),
    ReadWrite(33, u"BaseUnitIsAuto", Entry{66, 67}, Value(u"pval", Bool)),
    ReadWrite(34, u"MajorUnitScale", Entry{68, 69}, Value(u"pval", Enum<NjCmnXlTimeUnit>)),
    ReadWrite(35, u"MinorUnitScale", Entry{70, 71}, Value(u"pval", Enum<NjCmnXlTimeUnit>)),
    ReadWrite(36, u"CategoryType", Entry{72, 73}, Value(u"pval", Enum<NjCmnXlCategoryType>)),
    ReadOnly(37, u"Left", Entry{74}, Double),
    ReadOnly(38, u"Top", Entry{75}, Double),
    ReadOnly(39, u"Width", Entry{76}, Double),
    ReadOnly(40, u"Height", Entry{77}, Double),
    ReadWrite(41, u"DisplayUnit", Entry{78, 79}, Value(u"pval", Enum<NjCmnXlDisplayUnit>)),
    ReadWrite(42, u"DisplayUnitCustom", Entry{80, 81}, Value(u"pval", Double)),
    ReadWrite(43, u"HasDisplayUnitLabel", Entry{82, 83}, Value(u"pval", Bool)),
    ReadOnly(44, u"DisplayUnitLabel", Entry{84}, Object<NjCmnMsoDisplayUnitLabel>),
    ReadOnly(45, u"Border", Entry{85}, Object<NjCmnMsoBorder>),
    ReadOnly(46, u"Name", Entry{86}, Text),
    ReadOnly(47, u"Format", Entry{87}, Object<NjCmnMsoChartFormat>),
    ReadOnly(48, u"Application", Entry{88}, AnyObject),
    ReadOnly(49, u"Creator", Entry{89}, Int32),
    ReadOnly(50, u"Parent", Entry{90}, AnyObject),
};
// Object<NjCmnMsoAxis> in the next table refers to the type bound here, so what Item returns there
// has the members of kMsoAxis.
DEFINE_BINDING(NjCmnMsoAxis, kMsoAxis);

// The entries cannot be worked out by counting rows: Item has 8 and Application has 10, with no
// row for 9. Item and _Default take the same arguments and return the same type, but each has an
// entry of its own, 8 and 12, so a change to the parameters of one belongs in the other too.
// AxisGroup may be left out and then counts as 1, while Type must be given.
constexpr Row kAxes[] = {
    ReadOnly(0, u"Count", Entry{7}, Int32),
    Method(1, u"Item", Entry{8}, In(u"Type", Enum<NjCmnXlAxisType>), Optional(u"AxisGroup", Enum<NjCmnXlAxisGroup>, 1),
           Returns(Object<NjCmnMsoAxis>)),
    ReadOnly(2, u"Application", Entry{10}, AnyObject),
    ReadOnly(3, u"Creator", Entry{11}, Int32),
    Method(4, u"_Default", Entry{12}, In(u"Type", Enum<NjCmnXlAxisType>),
           Optional(u"AxisGroup", Enum<NjCmnXlAxisGroup>, 1), Returns(Object<NjCmnMsoAxis>)),
    ReadOnly(5, u"Parent", Entry{13}, AnyObject),
};
DEFINE_BINDING(NjCmnAxes, kAxes);

// An axis hands out this object through its TickLabels row. Indexes and entries hold for one table
// only: Parent is member 0 at entry 7 here, but member 50 at entry 90 of an axis. The nine
// writable rows take two entries each, which brings the 18 rows to entries 7 to 33.
// NumberFormatLocal and AutoScaleFont name no type for their values, whereas NumberFormat is
// declared as text and NumberFormatLinked as a Bool.
constexpr Row kMsoTickLabels[] = {
    ReadOnly(0, u"Parent", Entry{7}, AnyObject),
    Method(1, u"Delete", Entry{8}, Returns(Variant)),
    ReadOnly(2, u"Font", Entry{9}, Object<NjCmnChartFont>),
    ReadOnly(3, u"Name", Entry{10}, Text),
    ReadWrite(4, u"NumberFormat", Entry{11, 12}, Value(u"pval", Text)),
    ReadWrite(5, u"NumberFormatLinked", Entry{13, 14}, Value(u"pval", Bool)),
    ReadWrite(6, u"NumberFormatLocal", Entry{15, 16}, Value(u"pval")),
    ReadWrite(7, u"Orientation", Entry{17, 18}, Value(u"pval", Enum<NjCmnXlTickLabelOrientation>)),
    Method(8, u"Select", Entry{19}, Returns(Variant)),
    ReadWrite(9, u"ReadingOrder", Entry{20, 21}, Value(u"pval", MachineInt)),
    ReadWrite(10, u"AutoScaleFont", Entry{22, 23}, Value(u"pval")),
    ReadOnly(11, u"Depth", Entry{24}, MachineInt),
    ReadWrite(12, u"Offset", Entry{25, 26}, Value(u"pval", MachineInt)),
    ReadWrite(13, u"Alignment", Entry{27, 28}, Value(u"pval", MachineInt)),
    ReadWrite(14, u"MultiLevel", Entry{29, 30}, Value(u"pval", Bool)),
    ReadOnly(15, u"Format", Entry{31}, Object<NjCmnMsoChartFormat>),
    ReadOnly(16, u"Application", Entry{32}, AnyObject),
    ReadOnly(17, u"Creator", Entry{33}, Int32),
};
// The name has to agree with the one in the TickLabels row of kMsoAxis.
DEFINE_BINDING(NjCmnMsoTickLabels, kMsoTickLabels);

// The value of IsFiltered is called pfIsFiltered, where the other writable rows of these tables
// use pval. This table has no Application or Creator row, unlike the others here.
constexpr Row kMsoCategory[] = {
    ReadOnly(0, u"Parent", Entry{7}, AnyObject),
    ReadOnly(1, u"Name", Entry{8}, Text),
    ReadWrite(2, u"IsFiltered", Entry{9, 10}, Value(u"pfIsFiltered", Bool)),
};
DEFINE_BINDING(NjCmnMsoCategory, kMsoCategory);

// Index names no type, so it is not tied to an enumeration as Type is in kAxes. Item at entry 9
// and _Default at entry 12 are again two members with equal signatures, and both return the
// category type bound above. No entry is left out here: the six rows take 7 to 12.
constexpr Row kCategoryCollection[] = {
    ReadOnly(0, u"Parent", Entry{7}, AnyObject),
    ReadOnly(1, u"Count", Entry{8}, Int32),
    Method(2, u"Item", Entry{9}, In(u"Index"), Returns(Object<NjCmnMsoCategory>)),
    ReadOnly(3, u"Application", Entry{10}, AnyObject),
    ReadOnly(4, u"Creator", Entry{11}, Int32),
    Method(5, u"_Default", Entry{12}, In(u"Index"), Returns(Object<NjCmnMsoCategory>)),
};
DEFINE_BINDING(NjCmnCategoryCollection, kCategoryCollection);
