// A shape's geometry: its adjustment handles and the nodes of a freeform. Two classes exist in both models.
#include "runtime/table.h"

using namespace table;

// Binds a shape's adjustments, the single node of a freeform and the collection of nodes.
// Adjustments and the single node use one table each for the sheet class and the common class, so
// a change reaches both models. Adjustments has Item as a property with an argument: the index
// goes with both reading and writing, and the value is a Float.
constexpr Row kAdjustments[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, MachineInt),
    GetOrPut(4, u"Item", Entry{11, 12}, In(u"Index", MachineInt), Value(u"Val", Float)),
};
DEFINE_DERIVED_BINDING(NjShtAdjustments, NjCmnMsoDispObj, kAdjustments);
DEFINE_DERIVED_BINDING(NjCmnAdjustments, NjCmnMsoDispObj, kAdjustments);

constexpr Row kShapeNode[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"EditingType", Entry{10}, Enum<NjCmnMsoEditingType>),
    ReadOnly(4, u"Points", Entry{11}, Variant),
    ReadOnly(5, u"SegmentType", Entry{12}, Enum<NjCmnMsoSegmentType>),
};
DEFINE_DERIVED_BINDING(NjShtShapeNode, NjCmnMsoDispObj, kShapeNode);
DEFINE_DERIVED_BINDING(NjCmnShapeNode, NjCmnMsoDispObj, kShapeNode);

// Bound to the sheet class alone, since Item names NjShtShapeNode as its result. Insert needs only
// the first point: given X1 and Y1, the other four coordinates become 0. Entry 12 is unused.
constexpr Row kShapeNodes[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, MachineInt),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtShapeNode>)),
    Method(5, u"Delete", Entry{13}, In(u"Index", MachineInt)),
    Method(6, u"Insert", Entry{14}, In(u"Index", MachineInt), In(u"SegmentType", Enum<NjCmnMsoSegmentType>),
           In(u"EditingType", Enum<NjCmnMsoEditingType>), In(u"X1", Float), In(u"Y1", Float), Optional(u"X2", Float, 0),
           Optional(u"Y2", Float, 0), Optional(u"X3", Float, 0), Optional(u"Y3", Float, 0)),
    Method(7, u"SetEditingType", Entry{15}, In(u"Index", MachineInt), In(u"EditingType", Enum<NjCmnMsoEditingType>)),
    Method(8, u"SetPosition", Entry{16}, In(u"Index", MachineInt), In(u"X1", Float), In(u"Y1", Float)),
    Method(9, u"SetSegmentType", Entry{17}, In(u"Index", MachineInt), In(u"SegmentType", Enum<NjCmnMsoSegmentType>)),
};
DEFINE_DERIVED_BINDING(NjShtShapeNodes, NjCmnMsoDispObj, kShapeNodes);
