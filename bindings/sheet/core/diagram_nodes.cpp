// The nodes of a diagram.
#include "runtime/table.h"

using namespace table;

// Binds a diagram's nodes as a tree: the collection, the single node and a node's children. The
// collection's Item returns a node, its Children leads to the next level, and Item, FirstChild and
// LastChild there return nodes again. The three classes derive from NjCmnMsoDispObj, and their
// rows start at 2, where tables bound without a base start at 0. In both collections the first
// entry is 10, but in the node's table it is 9.
constexpr Row kDiagramNodes[] = {
    Method(2, u"Item", Entry{10}, In(u"Index"), Returns(Object<NjShtDiagramNode>)),
    Method(3, u"SelectAll", Entry{11}),
    ReadOnly(4, u"Parent", Entry{12}, AnyObject),
    ReadOnly(5, u"Count", Entry{13}, MachineInt),
};
DEFINE_DERIVED_BINDING(NjShtDiagramNodes, NjCmnMsoDispObj, kDiagramNodes);

// A call to AddNode without arguments uses 2 for pos and 1 for nodeType. CloneNode also falls back
// to 2 for pos, but MoveNode has no default and needs it. SwapNode takes the children along unless
// swapChildren is given as false.
constexpr Row kDiagramNode[] = {
    Method(2, u"AddNode", Entry{9}, Optional(u"pos", Enum<NjCmnMsoRelativeNodePosition>, 2),
           Optional(u"nodeType", Enum<NjCmnMsoDiagramNodeType>, 1), Returns(Object<NjShtDiagramNode>)),
    Method(3, u"Delete", Entry{10}),
    Method(4, u"MoveNode", Entry{11}, In(u"pTargetNode", Object<NjShtDiagramNode>),
           In(u"pos", Enum<NjCmnMsoRelativeNodePosition>)),
    Method(5, u"ReplaceNode", Entry{12}, In(u"pTargetNode", Object<NjShtDiagramNode>)),
    Method(6, u"SwapNode", Entry{13}, In(u"pTargetNode", Object<NjShtDiagramNode>),
           Optional(u"swapChildren", Bool, true)),
    Method(7, u"CloneNode", Entry{14}, In(u"copyChildren", Bool), In(u"pTargetNode", Object<NjShtDiagramNode>),
           Optional(u"pos", Enum<NjCmnMsoRelativeNodePosition>, 2), Returns(Object<NjShtDiagramNode>)),
    Method(8, u"TransferChildren", Entry{15}, In(u"pReceivingNode", Object<NjShtDiagramNode>)),
    Method(9, u"NextNode", Entry{16}, Returns(Object<NjShtDiagramNode>)),
    Method(10, u"PrevNode", Entry{17}, Returns(Object<NjShtDiagramNode>)),
    ReadOnly(11, u"Parent", Entry{18}, AnyObject),
    ReadOnly(12, u"Children", Entry{19}, Object<NjShtDiagramNodeChildren>),
    ReadOnly(13, u"Shape", Entry{20}, Object<NjShtShape>),
    ReadOnly(14, u"Root", Entry{21}, Object<NjShtDiagramNode>),
    ReadOnly(15, u"Diagram", Entry{22}, Object<NjCmnMsoDiagram>),
    ReadWrite(16, u"Layout", Entry{23, 24}, Value(u"pdgmType", Enum<NjCmnMsoOrgChartLayoutType>)),
    ReadOnly(17, u"TextShape", Entry{25}, Object<NjShtShape>),
};
DEFINE_DERIVED_BINDING(NjShtDiagramNode, NjCmnMsoDispObj, kDiagramNode);

// This AddNode begins with Index where the node's own begins with pos, so arguments given by
// position can't be carried from one to the other.
constexpr Row kDiagramNodeChildren[] = {
    Method(2, u"Item", Entry{10}, In(u"Index"), Returns(Object<NjShtDiagramNode>)),
    // Left out, Index is the number -1 and not the missing value.
    Method(3, u"AddNode", Entry{11}, Optional(u"Index", Variant, -1),
           Optional(u"nodeType", Enum<NjCmnMsoDiagramNodeType>, 1), Returns(Object<NjShtDiagramNode>)),
    Method(4, u"SelectAll", Entry{12}),
    ReadOnly(5, u"Parent", Entry{13}, AnyObject),
    ReadOnly(6, u"Count", Entry{14}, MachineInt),
    ReadOnly(7, u"FirstChild", Entry{15}, Object<NjShtDiagramNode>),
    ReadOnly(8, u"LastChild", Entry{16}, Object<NjShtDiagramNode>),
};
DEFINE_DERIVED_BINDING(NjShtDiagramNodeChildren, NjCmnMsoDispObj, kDiagramNodeChildren);
