// An XML map with its data binding, its schemas and the paths that tie cells to it.
#include "runtime/table.h"

using namespace table;

// Describes an XML map and the objects around it as member tables bound to their types. The map
// yields its root namespace, its schemas and its data binding, and a schema yields a namespace of
// the same type as the map's. A path object points the other way, from a cell to the map it
// belongs to. Imports, exports and a refresh report their outcome as an enumeration value, so a
// caller has to check the result.
constexpr Row kXmlMap[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"_Default", Entry{10}, Text),
    ReadWrite(4, u"Name", Entry{11, 12}, Text),
    ReadOnly(5, u"IsExportable", Entry{13}, Bool),
    ReadWrite(6, u"ShowImportExportValidationErrors", Entry{14, 15}, Bool),
    ReadWrite(7, u"SaveDataSourceDefinition", Entry{16, 17}, Bool),
    ReadWrite(8, u"AdjustColumnWidth", Entry{18, 19}, Bool),
    ReadWrite(9, u"PreserveColumnFilter", Entry{20, 21}, Bool),
    ReadWrite(10, u"PreserveNumberFormatting", Entry{22, 23}, Bool),
    ReadWrite(11, u"AppendOnImport", Entry{24, 25}, Bool),
    ReadOnly(12, u"RootElementName", Entry{26}, Text),
    ReadOnly(13, u"RootElementNamespace", Entry{27}, Object<NjShtXmlNamespace>),
    ReadOnly(14, u"Schemas", Entry{28}, Object<NjShtXmlSchemas>),
    ReadOnly(15, u"DataBinding", Entry{29}, Object<NjShtXmlDataBinding>),
    Method(16, u"Delete", Entry{30}),
    Method(17, u"Import", Entry{31}, In(u"Url", Text), Optional(u"Overwrite"), Returns(Enum<NjShtXlXmlImportResult>)),
    Method(18, u"ImportXml", Entry{32}, In(u"XmlData", Text), Optional(u"Overwrite"),
           Returns(Enum<NjShtXlXmlImportResult>)),
    Method(19, u"Export", Entry{33}, In(u"Url", Text), Optional(u"Overwrite"), Returns(Enum<NjShtXlXmlExportResult>)),
    Method(20, u"ExportXml", Entry{34}, Out(u"Data", Text), Returns(Enum<NjShtXlXmlExportResult>)),
    ReadOnly(21, u"WorkbookConnection", Entry{35}, Object<NjShtWorkbookConnection>),
};
DEFINE_BINDING(NjShtXmlMap, kXmlMap);

// Refresh takes no arguments, so its source must already be known to the binding. SourceUrl is
// read-only, and LoadSettings is the member that takes an address. Refresh answers with the same
// result type as the map's two imports, so one check can serve all three.
constexpr Row kXmlDataBinding[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"_Default", Entry{10}, Text),
    Method(4, u"Refresh", Entry{11}, Returns(Enum<NjShtXlXmlImportResult>)),
    Method(5, u"LoadSettings", Entry{12}, In(u"Url", Text)),
    Method(6, u"ClearSettings", Entry{13}),
    ReadOnly(7, u"SourceUrl", Entry{14}, Text),
};
DEFINE_BINDING(NjShtXmlDataBinding, kXmlDataBinding);

// The one namespace type serves both the map's RootElementNamespace and a schema's Namespace, so
// an edit here reaches both. _Default is a read-only text property in this table, not a lookup by
// index.
constexpr Row kXmlNamespace[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"_Default", Entry{10}, Text),
    ReadOnly(4, u"Uri", Entry{11}, Text),
    ReadOnly(5, u"Prefix", Entry{12}, Text),
};
DEFINE_BINDING(NjShtXmlNamespace, kXmlNamespace);

// _Default and Item are on neighbouring entries, 10 and 11, with none left out. The spacing of
// other collections, where Item comes two after _Default, must not be copied here.
constexpr Row kXmlSchemas[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"_Default", Entry{10}, In(u"Index"), Returns(Object<NjShtXmlSchema>)),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtXmlSchema>)),
    ReadOnly(5, u"Count", Entry{12}, Int32),
};
DEFINE_BINDING(NjShtXmlSchemas, kXmlSchemas);

// The schema's content is exposed as one text through XML and can't be written, so this interface
// offers no way to edit a schema in place.
constexpr Row kXmlSchema[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Namespace", Entry{10}, Object<NjShtXmlNamespace>),
    ReadOnly(4, u"XML", Entry{11}, Text),
    ReadOnly(5, u"Name", Entry{12}, Text),
};
DEFINE_BINDING(NjShtXmlSchema, kXmlSchema);

// Value, Map and Repeating are read-only and are set together through SetValue, which requires a
// map object and a path text. A path therefore can't be given without naming its map. Clear takes
// no arguments and is the counterpart for removing the link.
constexpr Row kXPath[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"_Default", Entry{10}, Text),
    ReadOnly(4, u"Value", Entry{11}, Text),
    ReadOnly(5, u"Map", Entry{12}, Object<NjShtXmlMap>),
    Method(6, u"SetValue", Entry{13}, In(u"Map", Object<NjShtXmlMap>), In(u"XPath", Text),
           Optional(u"SelectionNamespace"), Optional(u"Repeating")),
    Method(7, u"Clear", Entry{14}),
    ReadOnly(8, u"Repeating", Entry{15}, Bool),
};
DEFINE_BINDING(NjShtXPath, kXPath);
