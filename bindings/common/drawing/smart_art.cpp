// SmartArt graphics, their nodes, and the catalogues of layouts, quick styles and colour schemes.
#include "runtime/table.h"

using namespace table;

// Describes a SmartArt graphic as a tree of nodes together with the catalogues that style it. The
// graphic hands out node collections, a node hands out its own collection through Nodes, and
// ParentNode leads back up. Layout, QuickStyle and Color are assigned as objects, and the three
// catalogue collections return objects of just those types from Item. The rows name classes that
// are bound further down, so the included header has to declare them first.
constexpr Row kSmartArt[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"AllNodes", Entry{10}, Object<NjCmnSmartArtNodes>),
    ReadOnly(4, u"Nodes", Entry{11}, Object<NjCmnSmartArtNodes>),
    ReadWrite(5, u"Layout", Entry{12, 13}, Value(u"Layout", Object<NjCmnSmartArtLayout>)),
    ReadWrite(6, u"QuickStyle", Entry{14, 15}, Value(u"Style", Object<NjCmnSmartArtQuickStyle>)),
    ReadWrite(7, u"Color", Entry{16, 17}, Value(u"ColorStyle", Object<NjCmnSmartArtColor>)),
    ReadWrite(8, u"Reverse", Entry{18, 19}, Value(u"Reverse", Enum<NjCmnMsoTriState>)),
    Method(9, u"Reset", Entry{20}),
};
DEFINE_DERIVED_BINDING(NjCmnSmartArt, NjCmnMsoDispObj, kSmartArt);

// Parent may be any object, while ParentNode is typed as another node, so walking up the tree goes
// through the latter. Both arguments of AddNode may be left out and then default to 1.
// OrgChartLayout is the only member here that can be assigned; level and order change through
// Promote, Demote, ReorderUp and ReorderDown.
constexpr Row kSmartArtNode[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"AddNode", Entry{10}, Optional(u"Position", Enum<NjCmnMsoSmartArtNodePosition>, 1),
           Optional(u"Type", Enum<NjCmnMsoSmartArtNodeType>, 1), Returns(Object<NjCmnSmartArtNode>)),
    Method(4, u"Delete", Entry{11}),
    Method(5, u"Promote", Entry{12}),
    Method(6, u"Demote", Entry{13}),
    ReadWrite(7, u"OrgChartLayout", Entry{14, 15}, Value(u"Type", Enum<NjCmnMsoOrgChartLayoutType>)),
    ReadOnly(8, u"Shapes", Entry{16}, Object<NjCmnShapeRange>),
    ReadOnly(9, u"TextFrame2", Entry{17}, Object<NjCmnTextFrame2>),
    Method(10, u"Larger", Entry{18}),
    Method(11, u"Smaller", Entry{19}),
    ReadOnly(12, u"Level", Entry{20}, MachineInt),
    ReadOnly(13, u"Hidden", Entry{21}, Enum<NjCmnMsoTriState>),
    ReadOnly(14, u"Nodes", Entry{22}, Object<NjCmnSmartArtNodes>),
    ReadOnly(15, u"ParentNode", Entry{23}, Object<NjCmnSmartArtNode>),
    ReadOnly(16, u"Type", Entry{24}, Enum<NjCmnMsoSmartArtNodeType>),
    Method(17, u"ReorderUp", Entry{25}),
    Method(18, u"ReorderDown", Entry{26}),
};
DEFINE_DERIVED_BINDING(NjCmnSmartArtNode, NjCmnMsoDispObj, kSmartArtNode);

// Unlike the single node, this collection starts at entry 10 with Item and places Parent after it;
// entry 9 has no row. Add takes no arguments, so a caller who wants to choose position or type
// needs AddNode on a node.
constexpr Row kSmartArtNodes[] = {
    Method(2, u"Item", Entry{10}, In(u"Index"), Returns(Object<NjCmnSmartArtNode>)),
    ReadOnly(3, u"Parent", Entry{11}, AnyObject),
    ReadOnly(4, u"Count", Entry{12}, MachineInt),
    Method(5, u"Add", Entry{13}, Returns(Object<NjCmnSmartArtNode>)),
};
DEFINE_DERIVED_BINDING(NjCmnSmartArtNodes, NjCmnMsoDispObj, kSmartArtNodes);

// One table serves three classes whose members sit at the same numbers and entries. A row added
// for just one of them would also appear on the other two and call an entry meant for something
// else.
constexpr Row kCatalogueItem[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject), ReadOnly(3, u"Id", Entry{10}, Text),
    ReadOnly(4, u"Name", Entry{11}, Text),       ReadOnly(5, u"Description", Entry{12}, Text),
    ReadOnly(6, u"Category", Entry{13}, Text),
};
DEFINE_DERIVED_BINDING(NjCmnSmartArtColor, NjCmnMsoDispObj, kCatalogueItem);
DEFINE_DERIVED_BINDING(NjCmnSmartArtLayout, NjCmnMsoDispObj, kCatalogueItem);
DEFINE_DERIVED_BINDING(NjCmnSmartArtQuickStyle, NjCmnMsoDispObj, kCatalogueItem);

// The three catalogue collections differ only in the type that Item returns, so each needs a table
// of its own. As with the nodes, entry 9 has no row and Item starts at 10.
constexpr Row kSmartArtColors[] = {
    Method(2, u"Item", Entry{10}, In(u"Index"), Returns(Object<NjCmnSmartArtColor>)),
    ReadOnly(3, u"Parent", Entry{11}, AnyObject),
    ReadOnly(4, u"Count", Entry{12}, MachineInt),
};
DEFINE_DERIVED_BINDING(NjCmnSmartArtColors, NjCmnMsoDispObj, kSmartArtColors);

// Item yields the NjCmnSmartArtLayout that AddSmartArt requires as its first argument, and that
// the Layout property of a graphic accepts.
constexpr Row kSmartArtLayouts[] = {
    Method(2, u"Item", Entry{10}, In(u"Index"), Returns(Object<NjCmnSmartArtLayout>)),
    ReadOnly(3, u"Parent", Entry{11}, AnyObject),
    ReadOnly(4, u"Count", Entry{12}, MachineInt),
};
DEFINE_DERIVED_BINDING(NjCmnSmartArtLayouts, NjCmnMsoDispObj, kSmartArtLayouts);

constexpr Row kSmartArtQuickStyles[] = {
    Method(2, u"Item", Entry{10}, In(u"Index"), Returns(Object<NjCmnSmartArtQuickStyle>)),
    ReadOnly(3, u"Parent", Entry{11}, AnyObject),
    ReadOnly(4, u"Count", Entry{12}, MachineInt),
};
DEFINE_DERIVED_BINDING(NjCmnSmartArtQuickStyles, NjCmnMsoDispObj, kSmartArtQuickStyles);
