// Sparkline groups with their lines, points, axes and colours.
#include "runtime/table.h"

using namespace table;

// Models sparklines as a tree of objects: the collection gives groups, a group gives its
// sparklines and also its points, axes and series colour, and those lead to small objects holding
// colours and scales. Most of the links are read-only properties, and the settings are changed on
// the object at the end of the path. To colour negative points, for instance, a caller goes from
// the group through Points, Negative and Color to the Color value of an NjShtFormatColor. Entry 13
// is skipped in this first table, so Clear, row 7, has entry 15.
constexpr Row kSparklineGroups[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, In(u"Type", Enum<NjShtXlSparkType>), In(u"SourceData", Text),
           Returns(Object<NjShtSparklineGroup>)),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    Method(5, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjShtSparklineGroup>)),
    Method(6, u"_Default", Entry{14}, In(u"Index"), Returns(Object<NjShtSparklineGroup>)),
    Method(7, u"Clear", Entry{15}),
    Method(8, u"ClearGroups", Entry{16}),
    Method(9, u"Group", Entry{17}, In(u"Location", Object<NjShtRange>)),
    Method(10, u"Ungroup", Entry{18}),
};
DEFINE_BINDING(NjShtSparklineGroups, kSparklineGroups);

// Entry 12 is skipped after Item, and this table has no _Default row. Together with seven earlier
// ReadWrite rows this puts PlotBy, row 20, at entries 35 and 36. Location, SourceData and
// DateRange can be set as properties or through their Modify methods, and Modify takes location
// and source in one call.
constexpr Row kSparklineGroup[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtSparkline>)),
    ReadWrite(5, u"Location", Entry{13, 14}, Object<NjShtRange>),
    ReadWrite(6, u"SourceData", Entry{15, 16}, Text),
    ReadWrite(7, u"DateRange", Entry{17, 18}, Text),
    Method(8, u"ModifyLocation", Entry{19}, In(u"Location", Object<NjShtRange>)),
    Method(9, u"ModifySourceData", Entry{20}, In(u"SourceData", Text)),
    Method(10, u"Modify", Entry{21}, In(u"Location", Object<NjShtRange>), In(u"SourceData", Text)),
    Method(11, u"ModifyDateRange", Entry{22}, In(u"DateRange", Text)),
    Method(12, u"Delete", Entry{23}),
    ReadWrite(13, u"Type", Entry{24, 25}, Enum<NjShtXlSparkType>),
    ReadOnly(14, u"SeriesColor", Entry{26}, Object<NjShtFormatColor>),
    ReadOnly(15, u"Points", Entry{27}, Object<NjShtSparkPoints>),
    ReadOnly(16, u"Axes", Entry{28}, Object<NjShtSparkAxes>),
    ReadWrite(17, u"DisplayBlanksAs", Entry{29, 30}, Enum<NjCmnXlDisplayBlanksAs>),
    ReadWrite(18, u"DisplayHidden", Entry{31, 32}, Bool),
    ReadWrite(19, u"LineWeight", Entry{33, 34}, Variant),
    ReadWrite(20, u"PlotBy", Entry{35, 36}, Enum<NjShtXlSparklineRowCol>),
};
DEFINE_BINDING(NjShtSparklineGroup, kSparklineGroup);

// The arguments are called Range and Formula here, where the group's methods of the same name say
// Location and SourceData. Callers that pass arguments by name depend on that difference.
constexpr Row kSparkline[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Location", Entry{10, 11}, Object<NjShtRange>),
    ReadWrite(4, u"SourceData", Entry{12, 13}, Text),
    Method(5, u"ModifyLocation", Entry{14}, In(u"Range", Object<NjShtRange>)),
    Method(6, u"ModifySourceData", Entry{15}, In(u"Formula", Text)),
};
DEFINE_BINDING(NjShtSparkline, kSparkline);

// Has the same rows and entries as the sheet tab's table except that ThemeColor is a Variant here
// and an enum there, so the two can't be merged without changing a type.
constexpr Row kFormatColor[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Color", Entry{10, 11}, Variant),
    ReadWrite(4, u"ColorIndex", Entry{12, 13}, Enum<NjCmnXlColorIndex>),
    ReadWrite(5, u"ThemeColor", Entry{14, 15}, Variant),
    ReadWrite(6, u"TintAndShade", Entry{16, 17}, Variant),
};
DEFINE_BINDING(NjShtFormatColor, kFormatColor);

// Each of the six kinds of point yields an NjShtSparkColor, so a change to kSparkColor affects
// them all, and the horizontal axis too.
constexpr Row kSparkPoints[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Negative", Entry{10}, Object<NjShtSparkColor>),
    ReadOnly(4, u"Markers", Entry{11}, Object<NjShtSparkColor>),
    ReadOnly(5, u"Highpoint", Entry{12}, Object<NjShtSparkColor>),
    ReadOnly(6, u"Lowpoint", Entry{13}, Object<NjShtSparkColor>),
    ReadOnly(7, u"Firstpoint", Entry{14}, Object<NjShtSparkColor>),
    ReadOnly(8, u"Lastpoint", Entry{15}, Object<NjShtSparkColor>),
};
DEFINE_BINDING(NjShtSparkPoints, kSparkPoints);

// Color is read-only in the sense that the object can't be replaced; the colour itself is changed
// through the writable members of kFormatColor.
constexpr Row kSparkColor[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Visible", Entry{10, 11}, Bool),
    ReadOnly(4, u"Color", Entry{12}, Object<NjShtFormatColor>),
};
DEFINE_BINDING(NjShtSparkColor, kSparkColor);

constexpr Row kSparkAxes[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Vertical", Entry{10}, Object<NjShtSparkVerticalAxis>),
    ReadOnly(4, u"Horizontal", Entry{11}, Object<NjShtSparkHorizontalAxis>),
};
DEFINE_BINDING(NjShtSparkAxes, kSparkAxes);

// Minimum and maximum follow the same pattern, a scale type and then a custom value. Each of the
// four properties takes two entries, so MaxScaleType, row 5, starts at 14.
constexpr Row kSparkVerticalAxis[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"MinScaleType", Entry{10, 11}, Enum<NjShtXlSparkScale>),
    ReadWrite(4, u"CustomMinScaleValue", Entry{12, 13}, Variant),
    ReadWrite(5, u"MaxScaleType", Entry{14, 15}, Enum<NjShtXlSparkScale>),
    ReadWrite(6, u"CustomMaxScaleValue", Entry{16, 17}, Variant),
};
DEFINE_BINDING(NjShtSparkVerticalAxis, kSparkVerticalAxis);

// Axis reuses NjShtSparkColor, which gives the axis a visibility switch and a colour. IsDateAxis
// can just be read here; the writable DateRange belongs to the group.
constexpr Row kSparkHorizontalAxis[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Axis", Entry{10}, Object<NjShtSparkColor>),
    ReadOnly(4, u"IsDateAxis", Entry{11}, Bool),
    ReadWrite(5, u"RightToLeftPlotOrder", Entry{12, 13}, Bool),
};
DEFINE_BINDING(NjShtSparkHorizontalAxis, kSparkHorizontalAxis);
