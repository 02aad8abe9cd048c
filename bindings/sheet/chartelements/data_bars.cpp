// Conditional formats that draw a bar in each cell.
#include "runtime/table.h"

using namespace table;

// Describes a data bar and the objects that hold its details: the two end points, the border and
// the format of negative bars. The bar hands these out through read-only rows, so a caller fetches
// the object and changes it there instead of assigning a new one. Simple settings such as
// ShowValue, BarFillType and AxisPosition are written on the bar itself. The four methods declare
// no result.
constexpr Row kDatabar[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Priority", Entry{10, 11}, Int32),
    ReadOnly(4, u"StopIfTrue", Entry{12}, Bool),
    ReadOnly(5, u"AppliesTo", Entry{13}, Object<NjShtRange>),
    ReadOnly(6, u"MinPoint", Entry{14}, Object<NjShtConditionValue>),
    ReadOnly(7, u"MaxPoint", Entry{15}, Object<NjShtConditionValue>),
    ReadWrite(8, u"PercentMin", Entry{16, 17}, Int32),
    ReadWrite(9, u"PercentMax", Entry{18, 19}, Int32),
    ReadOnly(10, u"BarColor", Entry{20}, AnyObject),
    ReadWrite(11, u"ShowValue", Entry{21, 22}, Bool),
    ReadWrite(12, u"Formula", Entry{23, 24}, Text),
    ReadOnly(13, u"Type", Entry{25}, Int32),
    Method(14, u"SetFirstPriority", Entry{26}),
    Method(15, u"SetLastPriority", Entry{27}),
    Method(16, u"Delete", Entry{28}),
    Method(17, u"ModifyAppliesToRange", Entry{29}, In(u"Range", Object<NjShtRange>)),
    ReadOnly(18, u"PTCondition", Entry{30}, Bool),
    ReadWrite(19, u"ScopeType", Entry{31, 32}, Enum<NjShtXlPivotConditionScope>),
    ReadWrite(20, u"Direction", Entry{33, 34}, Int32),
    ReadWrite(21, u"BarFillType", Entry{35, 36}, Enum<NjShtXlDataBarFillType>),
    ReadWrite(22, u"AxisPosition", Entry{37, 38}, Enum<NjShtXlDataBarAxisPosition>),
    ReadOnly(23, u"AxisColor", Entry{39}, AnyObject),
    ReadOnly(24, u"BarBorder", Entry{40}, Object<NjShtDataBarBorder>),
    ReadOnly(25, u"NegativeBarFormat", Entry{41}, Object<NjShtNegativeBarFormat>),
};
DEFINE_BINDING(NjShtDatabar, kDatabar);

// Type and Value are read-only, so an end point is changed through Modify, which takes both in one
// call. The new type is required; newvalue is optional and has no default, since a type such as
// the lowest value needs no number.
constexpr Row kConditionValue[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Modify", Entry{10}, In(u"newtype", Enum<NjShtXlConditionValueTypes>), Optional(u"newvalue")),
    ReadOnly(4, u"Type", Entry{11}, Enum<NjShtXlConditionValueTypes>),
    ReadOnly(5, u"Value", Entry{12}, Variant),
};
DEFINE_BINDING(NjShtConditionValue, kConditionValue);

// Type says whether a border is drawn and can be written; Color is a read-only reference to an
// object.
constexpr Row kDataBarBorder[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Type", Entry{10, 11}, Enum<NjShtXlDataBarBorderType>),
    ReadOnly(4, u"Color", Entry{12}, AnyObject),
};
DEFINE_BINDING(NjShtDataBarBorder, kDataBarBorder);

// The fill and the border each have their own ColorType setting, both using the same enumeration,
// so one can follow the positive bars while the other has its own colour.
constexpr Row kNegativeBarFormat[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"ColorType", Entry{10, 11}, Enum<NjShtXlDataBarNegativeColorType>),
    ReadWrite(4, u"BorderColorType", Entry{12, 13}, Enum<NjShtXlDataBarNegativeColorType>),
    ReadOnly(5, u"Color", Entry{14}, AnyObject),
    ReadOnly(6, u"BorderColor", Entry{15}, AnyObject),
};
DEFINE_BINDING(NjShtNegativeBarFormat, kNegativeBarFormat);
