// Conditional formats that shade cells by their values.
#include "runtime/table.h"

using namespace table;

// Describes a colour scale, its criteria collection and the single criterion, which are reached in
// that order: ColorScaleCriteria gives the collection, and its Item gives a criterion. The scale's
// priority, formula and scope can be written directly, but its thresholds and colours are changed
// on the criteria.
constexpr Row kColorScale[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Priority", Entry{10, 11}, Int32),
    ReadOnly(4, u"StopIfTrue", Entry{12}, Bool),
    ReadOnly(5, u"AppliesTo", Entry{13}, Object<NjShtRange>),
    ReadWrite(6, u"Formula", Entry{14, 15}, Text),
    ReadOnly(7, u"Type", Entry{16}, Int32),
    Method(8, u"SetFirstPriority", Entry{17}),
    Method(9, u"SetLastPriority", Entry{18}),
    Method(10, u"Delete", Entry{19}),
    Method(11, u"ModifyAppliesToRange", Entry{20}, In(u"Range", Object<NjShtRange>)),
    ReadOnly(12, u"PTCondition", Entry{21}, Bool),
    ReadWrite(13, u"ScopeType", Entry{22, 23}, Enum<NjShtXlPivotConditionScope>),
    ReadOnly(14, u"ColorScaleCriteria", Entry{24}, Object<NjShtColorScaleCriteria>),
};
DEFINE_BINDING(NjShtColorScale, kColorScale);

// There are no Application, Creator and Parent rows here, so Count takes row 0 and entry 7.
// _Default comes before Item, with entries 8 and 10.
constexpr Row kColorScaleCriteria[] = {
    ReadOnly(0, u"Count", Entry{7}, Int32),
    Method(1, u"_Default", Entry{8}, In(u"Index"), Returns(Object<NjShtColorScaleCriterion>)),
    Method(2, u"Item", Entry{10}, In(u"Index"), Returns(Object<NjShtColorScaleCriterion>)),
};
DEFINE_BINDING(NjShtColorScaleCriteria, kColorScaleCriteria);

// Type and Value can be written, but FormatColor is read-only as a reference: the colour is
// changed on the object it returns.
constexpr Row kColorScaleCriterion[] = {
    ReadOnly(0, u"Index", Entry{7}, Int32),
    ReadWrite(1, u"Type", Entry{8, 9}, Enum<NjShtXlConditionValueTypes>),
    ReadWrite(2, u"Value", Entry{10, 11}, Variant),
    ReadOnly(3, u"FormatColor", Entry{12}, Object<NjShtFormatColor>),
};
DEFINE_BINDING(NjShtColorScaleCriterion, kColorScaleCriterion);
