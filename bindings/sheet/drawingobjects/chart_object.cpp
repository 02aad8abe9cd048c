// The drawing object that holds an embedded chart.
#include "runtime/table.h"

using namespace table;

// Describes a chart's drawing object to the table runtime, one row for each member with its
// number, name, entry numbers and types. Rows count up from 0 and match their position in the
// array. A read-only row or a method names one entry, while a read-write row names two consecutive
// ones, as Height does with 19 and 20. Rows 0 to 26 repeat kDrawingObjectMembers by hand apart
// from the name in row 5, so a change to those shared rows has to be made here as well.
constexpr Row kChartObject[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"BottomRightCell", Entry{10}, Object<NjShtRange>),
    Method(4, u"BringToFront", Entry{11}, Returns(Variant)),
    // Other drawing objects call this Copy, which is why their rows are not shared.
    Method(5, u"_Copy", Entry{12}, Returns(Variant)),
    Method(6, u"CopyPicture", Entry{13}, Optional(u"Appearance", Enum<NjShtXlPictureAppearance>, 2),
           Optional(u"Format", Enum<NjShtXlCopyPictureFormat>, -4147), Returns(Variant)),
    Method(7, u"Cut", Entry{14}, Returns(Variant)),
    Method(8, u"Delete", Entry{15}, Returns(Variant)),
    Method(9, u"Duplicate", Entry{16}, Returns(AnyObject)),
    ReadWrite(10, u"Enabled", Entry{17, 18}, Bool),
    ReadWrite(11, u"Height", Entry{19, 20}, Double),
    ReadOnly(12, u"Index", Entry{21}, Int32),
    ReadWrite(13, u"Left", Entry{22, 23}, Double),
    ReadWrite(14, u"Locked", Entry{24, 25}, Bool),
    ReadWrite(15, u"Name", Entry{26, 27}, Text),
    ReadWrite(16, u"OnAction", Entry{28, 29}, Text),
    ReadWrite(17, u"Placement", Entry{30, 31}, Variant),
    ReadWrite(18, u"PrintObject", Entry{32, 33}, Bool),
    Method(19, u"Select", Entry{34}, Optional(u"Replace"), Returns(Variant)),
    Method(20, u"SendToBack", Entry{35}, Returns(Variant)),
    ReadWrite(21, u"Top", Entry{36, 37}, Double),
    ReadOnly(22, u"TopLeftCell", Entry{38}, Object<NjShtRange>),
    ReadWrite(23, u"Visible", Entry{39, 40}, Bool),
    ReadWrite(24, u"Width", Entry{41, 42}, Double),
    ReadOnly(25, u"ZOrder", Entry{43}, Int32),
    ReadOnly(26, u"ShapeRange", Entry{44}, Object<NjShtShapeRange>),
    Method(27, u"Activate", Entry{45}, Returns(Variant)),
    ReadOnly(28, u"Chart", Entry{46}, Object<NjShtChart>),
    ReadWrite(29, u"ProtectChartObject", Entry{47, 48}, Bool),
    ReadWrite(30, u"RoundedCorners", Entry{49, 50}, Bool),
    ReadOnly(31, u"Border", Entry{51}, Object<NjShtBorder>),
    ReadOnly(32, u"Interior", Entry{52}, Object<NjShtInterior>),
    ReadWrite(33, u"Shadow", Entry{53, 54}, Bool),
    Method(34, u"Copy", Entry{55}, Returns(Variant)),
};
// Rows 5 and 34 have the same shape and differ only in number, name and entry, 12 against 55.
// Swapping their names would send a copy to the other entry.
DEFINE_BINDING(NjShtChartObject, kChartObject);
