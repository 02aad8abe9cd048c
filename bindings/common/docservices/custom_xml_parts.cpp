// A document's custom XML parts, their nodes and their namespace prefixes.
#include "runtime/table.h"

using namespace table;

// Describes custom XML parts as a tree that scripts can walk and edit. A collection yields parts,
// a part leads to its root node through DocumentElement, and nodes lead on to their children,
// siblings, parent and owning part. SelectNodes and SelectSingleNode take an XPath on a part as
// well as on a node. The types derive from NjCmnMsoDispObj, so each table starts at row 2 and
// entry 9, after the two rows of the base. SelectByID returns one part, but SelectByNamespace
// returns another collection.
constexpr Row kCustomXMLParts[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjCmnCustomXMLPart>)),
    Method(5, u"Add", Entry{12}, Optional(u"XML", Text), Optional(u"SchemaCollection"),
           Returns(Object<NjCmnCustomXMLPart>)),
    Method(6, u"SelectByID", Entry{13}, In(u"Id", Text), Returns(Object<NjCmnCustomXMLPart>)),
    Method(7, u"SelectByNamespace", Entry{14}, In(u"NamespaceURI", Text), Returns(Object<NjCmnCustomXMLParts>)),
};
DEFINE_DERIVED_BINDING(NjCmnCustomXMLParts, NjCmnMsoDispObj, kCustomXMLParts);

// SchemaCollection is the one ReadWrite row and takes entries 13 and 14, so from NamespaceManager
// on the entry is the row number plus 8 instead of plus 7. AddNode returns nothing, so a caller
// has to look the new node up afterwards, for instance with SelectSingleNode. Load and LoadXML
// report their outcome as a Bool.
constexpr Row kCustomXMLPart[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"DocumentElement", Entry{10}, Object<NjCmnCustomXMLNode>),
    ReadOnly(4, u"Id", Entry{11}, Text),
    ReadOnly(5, u"NamespaceURI", Entry{12}, Text),
    ReadWrite(6, u"SchemaCollection", Entry{13, 14},
              Value(u"ppSchemaCollection", Object<NjCmnCustomXMLSchemaCollection>)),
    ReadOnly(7, u"NamespaceManager", Entry{15}, Object<NjCmnCustomXMLPrefixMappings>),
    ReadOnly(8, u"XML", Entry{16}, Text),
    Method(9, u"AddNode", Entry{17}, In(u"Parent", Object<NjCmnCustomXMLNode>), Optional(u"Name", Text),
           Optional(u"NamespaceURI", Text), Optional(u"NextSibling", Object<NjCmnCustomXMLNode>),
           Optional(u"NodeType", Enum<NjCmnMsoCustomXMLNodeType>, 1), Optional(u"NodeValue", Text)),
    Method(10, u"Delete", Entry{18}),
    Method(11, u"Load", Entry{19}, In(u"FilePath", Text), Returns(Bool)),
    Method(12, u"LoadXML", Entry{20}, In(u"XML", Text), Returns(Bool)),
    Method(13, u"SelectNodes", Entry{21}, In(u"XPath", Text), Returns(Object<NjCmnCustomXMLNodes>)),
    Method(14, u"SelectSingleNode", Entry{22}, In(u"XPath", Text), Returns(Object<NjCmnCustomXMLNode>)),
    ReadOnly(15, u"Errors", Entry{23}, Object<NjCmnCustomXMLValidationErrors>),
    ReadOnly(16, u"BuiltIn", Entry{24}, Bool),
};
DEFINE_DERIVED_BINDING(NjCmnCustomXMLPart, NjCmnMsoDispObj, kCustomXMLPart);

// Serves for Attributes and ChildNodes of a node and for the result of SelectNodes. Index is an
// Int32 here, while the collections of parts and of prefix mappings leave its type open.
constexpr Row kCustomXMLNodes[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index", Int32), Returns(Object<NjCmnCustomXMLNode>)),
};
DEFINE_DERIVED_BINDING(NjCmnCustomXMLNodes, NjCmnMsoDispObj, kCustomXMLNodes);

// The order of arguments differs between methods that look alike, so check each row before copying
// one. AddNode on a part has NextSibling before NodeType, while InsertNodeBefore has it last.
// ReplaceChildNode starts with OldNode, but ReplaceChildSubtree takes the XML first. Wherever
// NodeType may be left out, its default is 1. The methods that add, replace or remove nodes return
// nothing. Only NodeValue and Text can be written directly; they are the two pairs that make 28
// rows fill entries 9 to 38.
constexpr Row kCustomXMLNode[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Attributes", Entry{10}, Object<NjCmnCustomXMLNodes>),
    ReadOnly(4, u"BaseName", Entry{11}, Text),
    ReadOnly(5, u"ChildNodes", Entry{12}, Object<NjCmnCustomXMLNodes>),
    ReadOnly(6, u"FirstChild", Entry{13}, Object<NjCmnCustomXMLNode>),
    ReadOnly(7, u"LastChild", Entry{14}, Object<NjCmnCustomXMLNode>),
    ReadOnly(8, u"NamespaceURI", Entry{15}, Text),
    ReadOnly(9, u"NextSibling", Entry{16}, Object<NjCmnCustomXMLNode>),
    ReadOnly(10, u"NodeType", Entry{17}, Enum<NjCmnMsoCustomXMLNodeType>),
    ReadWrite(11, u"NodeValue", Entry{18, 19}, Value(u"pbstrNodeValue", Text)),
    ReadOnly(12, u"OwnerDocument", Entry{20}, AnyObject),
    ReadOnly(13, u"OwnerPart", Entry{21}, Object<NjCmnCustomXMLPart>),
    ReadOnly(14, u"PreviousSibling", Entry{22}, Object<NjCmnCustomXMLNode>),
    ReadOnly(15, u"ParentNode", Entry{23}, Object<NjCmnCustomXMLNode>),
    ReadWrite(16, u"Text", Entry{24, 25}, Value(u"pbstrText", Text)),
    ReadOnly(17, u"XPath", Entry{26}, Text),
    ReadOnly(18, u"XML", Entry{27}, Text),
    Method(19, u"AppendChildNode", Entry{28}, Optional(u"Name", Text), Optional(u"NamespaceURI", Text),
           Optional(u"NodeType", Enum<NjCmnMsoCustomXMLNodeType>, 1), Optional(u"NodeValue", Text)),
    Method(20, u"AppendChildSubtree", Entry{29}, In(u"XML", Text)),
    Method(21, u"Delete", Entry{30}),
    Method(22, u"HasChildNodes", Entry{31}, Returns(Bool)),
    Method(23, u"InsertNodeBefore", Entry{32}, Optional(u"Name", Text), Optional(u"NamespaceURI", Text),
           Optional(u"NodeType", Enum<NjCmnMsoCustomXMLNodeType>, 1), Optional(u"NodeValue", Text),
           Optional(u"NextSibling", Object<NjCmnCustomXMLNode>)),
    Method(24, u"InsertSubtreeBefore", Entry{33}, In(u"XML", Text),
           Optional(u"NextSibling", Object<NjCmnCustomXMLNode>)),
    Method(25, u"RemoveChild", Entry{34}, In(u"Child", Object<NjCmnCustomXMLNode>)),
    Method(26, u"ReplaceChildNode", Entry{35}, In(u"OldNode", Object<NjCmnCustomXMLNode>), Optional(u"Name", Text),
           Optional(u"NamespaceURI", Text), Optional(u"NodeType", Enum<NjCmnMsoCustomXMLNodeType>, 1),
           Optional(u"NodeValue", Text)),
    Method(27, u"ReplaceChildSubtree", Entry{36}, In(u"XML", Text), In(u"OldNode", Object<NjCmnCustomXMLNode>)),
    Method(28, u"SelectNodes", Entry{37}, In(u"XPath", Text), Returns(Object<NjCmnCustomXMLNodes>)),
    Method(29, u"SelectSingleNode", Entry{38}, In(u"XPath", Text), Returns(Object<NjCmnCustomXMLNode>)),
};
DEFINE_DERIVED_BINDING(NjCmnCustomXMLNode, NjCmnMsoDispObj, kCustomXMLNode);

// A part hands this out as its NamespaceManager. The two lookups are each other's inverse:
// LookupNamespace goes from prefix to URI and LookupPrefix from URI to prefix, both as plain text.
// Mappings can be added, but no row removes one.
constexpr Row kCustomXMLPrefixMappings[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjCmnCustomXMLPrefixMapping>)),
    Method(5, u"AddNamespace", Entry{12}, In(u"Prefix", Text), In(u"NamespaceURI", Text)),
    Method(6, u"LookupNamespace", Entry{13}, In(u"Prefix", Text), Returns(Text)),
    Method(7, u"LookupPrefix", Entry{14}, In(u"NamespaceURI", Text), Returns(Text)),
};
DEFINE_DERIVED_BINDING(NjCmnCustomXMLPrefixMappings, NjCmnMsoDispObj, kCustomXMLPrefixMappings);

// Both halves of a mapping are read-only, so a different pair has to go in through AddNamespace on
// the collection.
constexpr Row kCustomXMLPrefixMapping[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Prefix", Entry{10}, Text),
    ReadOnly(4, u"NamespaceURI", Entry{11}, Text),
};
DEFINE_DERIVED_BINDING(NjCmnCustomXMLPrefixMapping, NjCmnMsoDispObj, kCustomXMLPrefixMapping);
