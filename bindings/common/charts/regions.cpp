// The regions of a chart: chart area, plot area, walls, floor and corners.
#include "runtime/table.h"

using namespace table;

// Describes the regions of a chart to the table runtime, with a constexpr array of rows per
// interface that DEFINE_BINDING ties to its type. A row holds a member's number, name, entry and
// types. Numbers run from 0 without gaps, but a ReadWrite row takes two entries, so numbers and
// entries drift apart: in the first table 21 rows, 7 of them ReadWrite, fill entries 7 to 34.
// Entry 7 is the first one after the three methods of IUnknown and the four of IDispatch. Walls
// and floor share their leading rows through Join.
constexpr Row kMsoChartArea[] = {
    ReadOnly(0, u"Name", Entry{7}, Text),
    Method(1, u"Select", Entry{8}, Returns(Variant)),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Border", Entry{10}, Object<NjCmnMsoBorder>),
    Method(4, u"Clear", Entry{11}, Returns(Variant)),
    Method(5, u"ClearContents", Entry{12}, Returns(Variant)),
    Method(6, u"Copy", Entry{13}, Returns(Variant)),
    ReadOnly(7, u"Font", Entry{14}, Object<NjCmnChartFont>),
    ReadWrite(8, u"Shadow", Entry{15, 16}, Value(u"pf", Bool)),
    Method(9, u"ClearFormats", Entry{17}, Returns(Variant)),
    ReadWrite(10, u"Height", Entry{18, 19}, Value(u"pd", Double)),
    ReadOnly(11, u"Interior", Entry{20}, Object<NjCmnMsoInterior>),
    ReadOnly(12, u"Fill", Entry{21}, Object<NjCmnChartFillFormat>),
    ReadWrite(13, u"Left", Entry{22, 23}, Value(u"pd", Double)),
    ReadWrite(14, u"Top", Entry{24, 25}, Value(u"pd", Double)),
    ReadWrite(15, u"Width", Entry{26, 27}, Value(u"pd", Double)),
    ReadWrite(16, u"AutoScaleFont", Entry{28, 29}, Value(u"pvar")),
    ReadOnly(17, u"Format", Entry{30}, Object<NjCmnMsoChartFormat>),
    ReadWrite(18, u"RoundedCorners", Entry{31, 32}, Value(u"pval", Bool)),
    ReadOnly(19, u"Application", Entry{33}, AnyObject),
    ReadOnly(20, u"Creator", Entry{34}, Int32),
};
DEFINE_BINDING(NjCmnMsoChartArea, kMsoChartArea);

// Close to the chart area, but the rows can't be copied from one to the other: Height is row 5
// with entries 12 and 13 here, and row 10 with 18 and 19 there. The outer box and the inside box
// are two separate sets of four Doubles.
constexpr Row kMsoPlotArea[] = {
    ReadOnly(0, u"Name", Entry{7}, Text),
    Method(1, u"Select", Entry{8}, Returns(Variant)),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Border", Entry{10}, Object<NjCmnMsoBorder>),
    Method(4, u"ClearFormats", Entry{11}, Returns(Variant)),
    ReadWrite(5, u"Height", Entry{12, 13}, Value(u"pd", Double)),
    ReadOnly(6, u"Interior", Entry{14}, Object<NjCmnMsoInterior>),
    ReadOnly(7, u"Fill", Entry{15}, Object<NjCmnChartFillFormat>),
    ReadWrite(8, u"Left", Entry{16, 17}, Value(u"pd", Double)),
    ReadWrite(9, u"Top", Entry{18, 19}, Value(u"pd", Double)),
    ReadWrite(10, u"Width", Entry{20, 21}, Value(u"pd", Double)),
    ReadWrite(11, u"InsideLeft", Entry{22, 23}, Value(u"pd", Double)),
    ReadWrite(12, u"InsideTop", Entry{24, 25}, Value(u"pd", Double)),
    ReadWrite(13, u"InsideWidth", Entry{26, 27}, Value(u"pd", Double)),
    ReadWrite(14, u"InsideHeight", Entry{28, 29}, Value(u"pd", Double)),
    ReadWrite(15, u"Position", Entry{30, 31}, Value(u"pval", Enum<NjCmnXlChartElementPosition>)),
    ReadOnly(16, u"Format", Entry{32}, Object<NjCmnMsoChartFormat>),
    ReadOnly(17, u"Application", Entry{33}, AnyObject),
    ReadOnly(18, u"Creator", Entry{34}, Int32),
};
DEFINE_BINDING(NjCmnMsoPlotArea, kMsoPlotArea);

// Rows 0 to 8 with entries 7 to 16, the part that walls and floor have in common. Both tables go
// on at row 9 and entry 17, so a row added here would collide with the first row of each.
constexpr Row kSurfaceMembers[] = {
    ReadOnly(0, u"Name", Entry{7}, Text),
    Method(1, u"Select", Entry{8}, Returns(Variant)),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Border", Entry{10}, Object<NjCmnMsoBorder>),
    Method(4, u"ClearFormats", Entry{11}, Returns(Variant)),
    ReadOnly(5, u"Interior", Entry{12}, Object<NjCmnMsoInterior>),
    ReadOnly(6, u"Fill", Entry{13}, Object<NjCmnChartFillFormat>),
    ReadWrite(7, u"PictureType", Entry{14, 15}, Value(u"pvar")),
    Method(8, u"Paste", Entry{16}),
};

// PictureUnit comes first and exists on the walls but not on the floor. It pushes Thickness to row
// 10 here against row 9 there, which keeps Thickness and the rows after it out of the shared part.
constexpr Row kMsoWallsOnly[] = {
    ReadWrite(9, u"PictureUnit", Entry{17, 18}, Value(u"pvar")),
    ReadWrite(10, u"Thickness", Entry{19, 20}, Int32),
    ReadOnly(11, u"Format", Entry{21}, Object<NjCmnMsoChartFormat>),
    ReadOnly(12, u"Application", Entry{22}, AnyObject),
    ReadOnly(13, u"Creator", Entry{23}, Int32),
};
// The shared rows go first because the numbers in the second array are written out to follow them.
constexpr auto kMsoWalls = Join(kSurfaceMembers, kMsoWallsOnly);
DEFINE_BINDING(NjCmnMsoWalls, kMsoWalls);

constexpr Row kMsoFloorOnly[] = {
    ReadWrite(9, u"Thickness", Entry{17, 18}, Int32),
    ReadOnly(10, u"Format", Entry{19}, Object<NjCmnMsoChartFormat>),
    ReadOnly(11, u"Application", Entry{20}, AnyObject),
    ReadOnly(12, u"Creator", Entry{21}, Int32),
};
constexpr auto kMsoFloor = Join(kSurfaceMembers, kMsoFloorOnly);
DEFINE_BINDING(NjCmnMsoFloor, kMsoFloor);

// Parent comes before Name and Select here, so Name is entry 8 and not 7, and the shared rows of
// walls and floor don't fit.
constexpr Row kMsoCorners[] = {
    ReadOnly(0, u"Parent", Entry{7}, AnyObject),      ReadOnly(1, u"Name", Entry{8}, Text),
    Method(2, u"Select", Entry{9}, Returns(Variant)), ReadOnly(3, u"Application", Entry{10}, AnyObject),
    ReadOnly(4, u"Creator", Entry{11}, Int32),
};
DEFINE_BINDING(NjCmnMsoCorners, kMsoCorners);
