// The nodes of freeform shapes, their builder, and the ends of connectors.
#include "runtime/table.h"

using namespace table;

// Describes the members for editing the nodes of a freeform, for building a new one and for
// attaching the ends of a connector. A freeform starts with BuildFreeform on a shape collection,
// grows through AddNodes and becomes a shape with ConvertToShape. Once it exists, its nodes are
// changed by index through the node collection. Entry 12 has no row here, which is why Delete
// follows Item with 13.
constexpr Row kShapeNodes[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, MachineInt),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjCmnShapeNode>)),
    Method(5, u"Delete", Entry{13}, In(u"Index", MachineInt)),
    Method(6, u"Insert", Entry{14}, In(u"Index", MachineInt), In(u"SegmentType", Enum<NjCmnMsoSegmentType>),
           In(u"EditingType", Enum<NjCmnMsoEditingType>), In(u"X1", Float), In(u"Y1", Float), Optional(u"X2", Float, 0),
           Optional(u"Y2", Float, 0), Optional(u"X3", Float, 0), Optional(u"Y3", Float, 0)),
    Method(7, u"SetEditingType", Entry{15}, In(u"Index", MachineInt), In(u"EditingType", Enum<NjCmnMsoEditingType>)),
    Method(8, u"SetPosition", Entry{16}, In(u"Index", MachineInt), In(u"X1", Float), In(u"Y1", Float)),
    Method(9, u"SetSegmentType", Entry{17}, In(u"Index", MachineInt), In(u"SegmentType", Enum<NjCmnMsoSegmentType>)),
};
DEFINE_DERIVED_BINDING(NjCmnShapeNodes, NjCmnMsoDispObj, kShapeNodes);

// AddNodes takes the same parameters as Insert on the node collection, minus the index. One call
// carries up to three points; the second and third default to 0, so a coordinate left out can't be
// told from a real 0 by its value.
constexpr Row kFreeformBuilder[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"AddNodes", Entry{10}, In(u"SegmentType", Enum<NjCmnMsoSegmentType>),
           In(u"EditingType", Enum<NjCmnMsoEditingType>), In(u"X1", Float), In(u"Y1", Float), Optional(u"X2", Float, 0),
           Optional(u"Y2", Float, 0), Optional(u"X3", Float, 0), Optional(u"Y3", Float, 0)),
    Method(4, u"ConvertToShape", Entry{11}, Returns(Object<NjCmnShape>)),
};
DEFINE_DERIVED_BINDING(NjCmnFreeformBuilder, NjCmnMsoDispObj, kFreeformBuilder);

// The two ends mirror each other: what BeginConnect takes as shape and site is read back through
// BeginConnectedShape and BeginConnectionSite, and likewise for the end. Only Type can be
// assigned, so an attachment changes through the methods alone.
constexpr Row kConnectorFormat[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"BeginConnect", Entry{10}, In(u"ConnectedShape", Object<NjCmnShape>), In(u"ConnectionSite", MachineInt)),
    Method(4, u"BeginDisconnect", Entry{11}),
    Method(5, u"EndConnect", Entry{12}, In(u"ConnectedShape", Object<NjCmnShape>), In(u"ConnectionSite", MachineInt)),
    Method(6, u"EndDisconnect", Entry{13}),
    ReadOnly(7, u"BeginConnected", Entry{14}, Enum<NjCmnMsoTriState>),
    ReadOnly(8, u"BeginConnectedShape", Entry{15}, Object<NjCmnShape>),
    ReadOnly(9, u"BeginConnectionSite", Entry{16}, MachineInt),
    ReadOnly(10, u"EndConnected", Entry{17}, Enum<NjCmnMsoTriState>),
    ReadOnly(11, u"EndConnectedShape", Entry{18}, Object<NjCmnShape>),
    ReadOnly(12, u"EndConnectionSite", Entry{19}, MachineInt),
    ReadWrite(13, u"Type", Entry{20, 21}, Value(u"Type", Enum<NjCmnMsoConnectorType>)),
};
DEFINE_DERIVED_BINDING(NjCmnConnectorFormat, NjCmnMsoDispObj, kConnectorFormat);
