// Connectors between shapes, and diagrams.
#include "runtime/table.h"

using namespace table;

// Describes shape connectors and diagrams as two constant tables that don't refer to each other. A
// connector's two ends have matching sets of members: methods that attach or detach an end, and
// read-only rows that report its state. The connected shape and site can be changed only through
// BeginConnect and EndConnect, whose argument types match the rows that read them back.
constexpr Row kConnectorFormat[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"BeginConnect", Entry{10}, In(u"ConnectedShape", Object<NjShtShape>), In(u"ConnectionSite", Int32)),
    Method(4, u"BeginDisconnect", Entry{11}),
    Method(5, u"EndConnect", Entry{12}, In(u"ConnectedShape", Object<NjShtShape>), In(u"ConnectionSite", Int32)),
    Method(6, u"EndDisconnect", Entry{13}),
    ReadOnly(7, u"BeginConnected", Entry{14}, Enum<NjCmnMsoTriState>),
    ReadOnly(8, u"BeginConnectedShape", Entry{15}, Object<NjShtShape>),
    ReadOnly(9, u"BeginConnectionSite", Entry{16}, Int32),
    ReadOnly(10, u"EndConnected", Entry{17}, Enum<NjCmnMsoTriState>),
    ReadOnly(11, u"EndConnectedShape", Entry{18}, Object<NjShtShape>),
    ReadOnly(12, u"EndConnectionSite", Entry{19}, Int32),
    ReadWrite(13, u"Type", Entry{20, 21}, Enum<NjCmnMsoConnectorType>),
};
DEFINE_BINDING(NjShtConnectorFormat, kConnectorFormat);

// Type is read-only, and Convert takes a value of the same enumeration, so a change of type goes
// through the method. AutoLayout, Reverse and AutoFormat are NjCmnMsoTriState values and not Bool,
// as is BeginConnected on the connector.
constexpr Row kDiagram[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Nodes", Entry{10}, Object<NjShtDiagramNodes>),
    ReadOnly(4, u"Type", Entry{11}, Enum<NjCmnMsoDiagramType>),
    ReadWrite(5, u"AutoLayout", Entry{12, 13}, Enum<NjCmnMsoTriState>),
    ReadWrite(6, u"Reverse", Entry{14, 15}, Enum<NjCmnMsoTriState>),
    ReadWrite(7, u"AutoFormat", Entry{16, 17}, Enum<NjCmnMsoTriState>),
    Method(8, u"Convert", Entry{18}, In(u"Type", Enum<NjCmnMsoDiagramType>)),
    Method(9, u"FitText", Entry{19}),
};
DEFINE_BINDING(NjShtDiagram, kDiagram);
