// The embedded charts of a sheet, and the groups of a chart.
#include "runtime/table.h"

using namespace table;

// Describes the collection of embedded charts on a sheet and the collection of chart groups within
// a chart. Both reach their elements through Item, while only the first can create one, through
// Add, which requires position and size as four Double values. Row numbers run on without gaps,
// but the entries of the first table do not: 10, 21, 26, 37, 42, 44, 45 and 59 are passed over.
// Entries must therefore be kept as written and not renumbered.
constexpr Row kChartObjects[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"BringToFront", Entry{11}, Returns(Variant)),
    Method(4, u"_Copy", Entry{12}, Returns(Variant)),
    Method(5, u"CopyPicture", Entry{13}, Optional(u"Appearance", Enum<NjShtXlPictureAppearance>, 2),
           Optional(u"Format", Enum<NjShtXlCopyPictureFormat>, -4147), Returns(Variant)),
    Method(6, u"Cut", Entry{14}, Returns(Variant)),
    Method(7, u"Delete", Entry{15}, Returns(Variant)),
    Method(8, u"Duplicate", Entry{16}, Returns(AnyObject)),
    ReadWrite(9, u"Enabled", Entry{17, 18}, Bool),
    ReadWrite(10, u"Height", Entry{19, 20}, Double),
    ReadWrite(11, u"Left", Entry{22, 23}, Double),
    ReadWrite(12, u"Locked", Entry{24, 25}, Bool),
    ReadWrite(13, u"OnAction", Entry{27, 28}, Text),
    ReadWrite(14, u"Placement", Entry{29, 30}, Variant),
    ReadWrite(15, u"PrintObject", Entry{31, 32}, Bool),
    Method(16, u"Select", Entry{33}, Optional(u"Replace"), Returns(Variant)),
    Method(17, u"SendToBack", Entry{34}, Returns(Variant)),
    ReadWrite(18, u"Top", Entry{35, 36}, Double),
    ReadWrite(19, u"Visible", Entry{38, 39}, Bool),
    ReadWrite(20, u"Width", Entry{40, 41}, Double),
    ReadOnly(21, u"ShapeRange", Entry{43}, Object<NjShtShapeRange>),
    ReadWrite(22, u"ProtectChartObject", Entry{46, 47}, Bool),
    ReadWrite(23, u"RoundedCorners", Entry{48, 49}, Bool),
    ReadOnly(24, u"Border", Entry{50}, Object<NjShtBorder>),
    ReadOnly(25, u"Interior", Entry{51}, Object<NjShtInterior>),
    ReadWrite(26, u"Shadow", Entry{52, 53}, Bool),
    Method(27, u"Copy", Entry{54}, Returns(Variant)),
    Method(28, u"Add", Entry{55}, In(u"Left", Double), In(u"Top", Double), In(u"Width", Double), In(u"Height", Double),
           Returns(Object<NjShtChartObject>)),
    ReadOnly(29, u"Count", Entry{56}, Int32),
    Method(30, u"Group", Entry{57}, Returns(Object<NjShtGroupObject>)),
    Method(31, u"Item", Entry{58}, In(u"Index"), Returns(AnyObject)),
    Method(32, u"_Default", Entry{60}, In(u"Index"), Returns(AnyObject)),
};
// CopyPicture fills in 2, printer appearance, and -4147, picture format, for arguments left out,
// whereas Replace in Select has no default value. Item and _Default are declared as AnyObject
// although Add returns a NjShtChartObject, so callers cannot count on a single chart object.
DEFINE_BINDING(NjShtChartObjects, kChartObjects);

constexpr Row kChartGroups[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtChartGroup>)),
};
DEFINE_BINDING(NjShtChartGroups, kChartGroups);
