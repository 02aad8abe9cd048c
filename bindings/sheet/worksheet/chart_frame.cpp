// The frame of a three-dimensional chart: floor, walls and corners.
#include "runtime/table.h"

using namespace table;

// Describes the floor, walls and corners of a three-dimensional chart in three constant tables,
// one for each class. All three begin with the same five rows at the same entries, and the corners
// stop there. Floor and walls go on alike up to Paste, then part, which is why they can't share
// one table.
constexpr Row kFloor[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    Method(4, u"Select", Entry{11}, Returns(Variant)),
    ReadOnly(5, u"Border", Entry{12}, Object<NjShtBorder>),
    Method(6, u"ClearFormats", Entry{13}, Returns(Variant)),
    ReadOnly(7, u"Interior", Entry{14}, Object<NjShtInterior>),
    ReadOnly(8, u"Fill", Entry{15}, Object<NjShtChartFillFormat>),
    ReadWrite(9, u"PictureType", Entry{16, 17}, Variant),
    Method(10, u"Paste", Entry{18}),
    ReadWrite(11, u"Thickness", Entry{19, 20}, Int32),
    ReadOnly(12, u"Format", Entry{21}, Object<NjShtChartFormat>),
};
DEFINE_BINDING(NjShtFloor, kFloor);

// PictureUnit, which the floor lacks, sits at row 11 with entries 19 and 20 and pushes the later
// rows on. Thickness is at 19 and 20 for the floor but at 21 and 22 here, and Format moves from 21
// to 23. A row copied between the two tables after Paste therefore needs new numbers.
constexpr Row kWalls[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    Method(4, u"Select", Entry{11}, Returns(Variant)),
    ReadOnly(5, u"Border", Entry{12}, Object<NjShtBorder>),
    Method(6, u"ClearFormats", Entry{13}, Returns(Variant)),
    ReadOnly(7, u"Interior", Entry{14}, Object<NjShtInterior>),
    ReadOnly(8, u"Fill", Entry{15}, Object<NjShtChartFillFormat>),
    ReadWrite(9, u"PictureType", Entry{16, 17}, Variant),
    Method(10, u"Paste", Entry{18}),
    ReadWrite(11, u"PictureUnit", Entry{19, 20}, Variant),
    ReadWrite(12, u"Thickness", Entry{21, 22}, Int32),
    ReadOnly(13, u"Format", Entry{23}, Object<NjShtChartFormat>),
};
DEFINE_BINDING(NjShtWalls, kWalls);

constexpr Row kCorners[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    Method(4, u"Select", Entry{11}, Returns(Variant)),
};
DEFINE_BINDING(NjShtCorners, kCorners);
