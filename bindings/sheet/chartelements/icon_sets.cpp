// Conditional formats that show an icon in each cell.
#include "runtime/table.h"

using namespace table;

// Binds an icon set condition, the collection of its criteria and the single criterion. The
// condition's read-only IconCriteria leads to the collection, whose Item and _Default return a
// criterion. The type, value, operator and icon are then set on that criterion, while ReverseOrder
// and ShowIconOnly are set on the condition itself.
constexpr Row kIconSetCondition[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Priority", Entry{10, 11}, Int32),
    ReadOnly(4, u"StopIfTrue", Entry{12}, Bool),
    ReadOnly(5, u"AppliesTo", Entry{13}, Object<NjShtRange>),
    ReadOnly(6, u"Type", Entry{14}, Int32),
    Method(7, u"ModifyAppliesToRange", Entry{15}, In(u"Range", Object<NjShtRange>)),
    ReadOnly(8, u"PTCondition", Entry{16}, Bool),
    ReadWrite(9, u"ScopeType", Entry{17, 18}, Enum<NjShtXlPivotConditionScope>),
    Method(10, u"SetFirstPriority", Entry{19}),
    Method(11, u"SetLastPriority", Entry{20}),
    Method(12, u"Delete", Entry{21}),
    ReadWrite(13, u"ReverseOrder", Entry{22, 23}, Bool),
    ReadWrite(14, u"PercentileValues", Entry{24, 25}, Bool),
    ReadWrite(15, u"ShowIconOnly", Entry{26, 27}, Bool),
    ReadWrite(16, u"Formula", Entry{28, 29}, Text),
    ReadWrite(17, u"IconSet", Entry{30, 31}, Variant),
    ReadOnly(18, u"IconCriteria", Entry{32}, Object<NjShtIconCriteria>),
};
DEFINE_BINDING(NjShtIconSetCondition, kIconSetCondition);

// The default member comes before Item here, at entries 8 and 10 with 9 unused. Collections such
// as NjShtTrendlines have the two the other way round, so their rows can't be pasted in.
constexpr Row kIconCriteria[] = {
    ReadOnly(0, u"Count", Entry{7}, Int32),
    Method(1, u"_Default", Entry{8}, In(u"Index"), Returns(Object<NjShtIconCriterion>)),
    Method(2, u"Item", Entry{10}, In(u"Index"), Returns(Object<NjShtIconCriterion>)),
};
DEFINE_BINDING(NjShtIconCriteria, kIconCriteria);

// Type and Icon name their enums, but Operator is a plain Int32.
constexpr Row kIconCriterion[] = {
    ReadOnly(0, u"Index", Entry{7}, Int32),
    ReadWrite(1, u"Type", Entry{8, 9}, Enum<NjShtXlConditionValueTypes>),
    ReadWrite(2, u"Value", Entry{10, 11}, Variant),
    ReadWrite(3, u"Operator", Entry{12, 13}, Int32),
    ReadWrite(4, u"Icon", Entry{14, 15}, Enum<NjShtXlIcon>),
};
DEFINE_BINDING(NjShtIconCriterion, kIconCriterion);
