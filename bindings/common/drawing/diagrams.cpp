// Diagrams and their nodes.
#include "runtime/table.h"

using namespace table;

// Registers a diagram, its nodes and the two collections that hold them. A caller goes from the
// diagram through Nodes to a node, then down through Children, whose members are again of the node
// type, and back up through Root and Diagram. Nodes are added, moved, swapped and cloned from the
// node itself or added through its child collection; the diagram's own node collection offers only
// lookup, selection and counting.
constexpr Row kMsoDiagram[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Nodes", Entry{10}, Object<NjCmnDiagramNodes>),
    ReadOnly(4, u"Type", Entry{11}, Enum<NjCmnMsoDiagramType>),
    ReadWrite(5, u"AutoLayout", Entry{12, 13}, Value(u"AutoLayout", Enum<NjCmnMsoTriState>)),
    ReadWrite(6, u"Reverse", Entry{14, 15}, Value(u"Reverse", Enum<NjCmnMsoTriState>)),
    ReadWrite(7, u"AutoFormat", Entry{16, 17}, Value(u"AutoFormat", Enum<NjCmnMsoTriState>)),
    Method(8, u"Convert", Entry{18}, In(u"Type", Enum<NjCmnMsoDiagramType>)),
    Method(9, u"FitText", Entry{19}),
};
DEFINE_DERIVED_BINDING(NjCmnMsoDiagram, NjCmnMsoDispObj, kMsoDiagram);

// Arguments are listed in call order, which differs between similar methods: CloneNode takes
// CopyChildren before TargetNode, while SwapNode takes TargetNode first. Pos is required in
// MoveNode but defaults to 2 in AddNode and CloneNode, so AddNode without arguments passes 2 and
// 1. The value of Layout is registered under the name Type.
constexpr Row kDiagramNode[] = {
    Method(2, u"AddNode", Entry{9}, Optional(u"Pos", Enum<NjCmnMsoRelativeNodePosition>, 2),
           Optional(u"NodeType", Enum<NjCmnMsoDiagramNodeType>, 1), Returns(Object<NjCmnDiagramNode>)),
    Method(3, u"Delete", Entry{10}),
    Method(4, u"MoveNode", Entry{11}, In(u"TargetNode", Object<NjCmnDiagramNode>),
           In(u"Pos", Enum<NjCmnMsoRelativeNodePosition>)),
    Method(5, u"ReplaceNode", Entry{12}, In(u"TargetNode", Object<NjCmnDiagramNode>)),
    Method(6, u"SwapNode", Entry{13}, In(u"TargetNode", Object<NjCmnDiagramNode>),
           Optional(u"SwapChildren", Bool, true)),
    Method(7, u"CloneNode", Entry{14}, In(u"CopyChildren", Bool), In(u"TargetNode", Object<NjCmnDiagramNode>),
           Optional(u"Pos", Enum<NjCmnMsoRelativeNodePosition>, 2), Returns(Object<NjCmnDiagramNode>)),
    Method(8, u"TransferChildren", Entry{15}, In(u"ReceivingNode", Object<NjCmnDiagramNode>)),
    Method(9, u"NextNode", Entry{16}, Returns(Object<NjCmnDiagramNode>)),
    Method(10, u"PrevNode", Entry{17}, Returns(Object<NjCmnDiagramNode>)),
    ReadOnly(11, u"Parent", Entry{18}, AnyObject),
    ReadOnly(12, u"Children", Entry{19}, Object<NjCmnDiagramNodeChildren>),
    ReadOnly(13, u"Shape", Entry{20}, Object<NjCmnShape>),
    ReadOnly(14, u"Root", Entry{21}, Object<NjCmnDiagramNode>),
    ReadOnly(15, u"Diagram", Entry{22}, Object<NjCmnMsoDiagram>),
    ReadWrite(16, u"Layout", Entry{23, 24}, Value(u"Type", Enum<NjCmnMsoOrgChartLayoutType>)),
    ReadOnly(17, u"TextShape", Entry{25}, Object<NjCmnShape>),
};
DEFINE_DERIVED_BINDING(NjCmnDiagramNode, NjCmnMsoDispObj, kDiagramNode);

// Entries start at 10, as 9 has no row here. AddNode takes an index where the node's own AddNode
// takes a relative position, so the two defaults, -1 and 2, are not interchangeable.
constexpr Row kDiagramNodeChildren[] = {
    Method(2, u"Item", Entry{10}, In(u"Index"), Returns(Object<NjCmnDiagramNode>)),
    // A left-out Index is the integer -1, not the missing value.
    Method(3, u"AddNode", Entry{11}, Optional(u"Index", Variant, -1),
           Optional(u"NodeType", Enum<NjCmnMsoDiagramNodeType>, 1), Returns(Object<NjCmnDiagramNode>)),
    Method(4, u"SelectAll", Entry{12}),
    ReadOnly(5, u"Parent", Entry{13}, AnyObject),
    ReadOnly(6, u"Count", Entry{14}, MachineInt),
    ReadOnly(7, u"FirstChild", Entry{15}, Object<NjCmnDiagramNode>),
    ReadOnly(8, u"LastChild", Entry{16}, Object<NjCmnDiagramNode>),
};
DEFINE_DERIVED_BINDING(NjCmnDiagramNodeChildren, NjCmnMsoDispObj, kDiagramNodeChildren);

// As with the child collection, entry 9 is left out, so Item is 10 and not 9 as in other tables.
constexpr Row kDiagramNodes[] = {
    Method(2, u"Item", Entry{10}, In(u"Index"), Returns(Object<NjCmnDiagramNode>)),
    Method(3, u"SelectAll", Entry{11}),
    ReadOnly(4, u"Parent", Entry{12}, AnyObject),
    ReadOnly(5, u"Count", Entry{13}, MachineInt),
};
DEFINE_DERIVED_BINDING(NjCmnDiagramNodes, NjCmnMsoDispObj, kDiagramNodes);
