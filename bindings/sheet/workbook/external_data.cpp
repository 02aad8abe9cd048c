// A workbook's ties to outside data: XML namespaces and maps, connections and research services.
#include "runtime/table.h"

using namespace table;

// Binds the workbook's links to outside data: XML namespaces, XML maps, connections and research.
// The first three are collections with Count, Item and _Default, and research is a set of calls
// that take a ServiceID or a pair of languages. _Default comes before Item in the two XML tables
// and after it in the connections, so rows can't be copied from one collection to another without
// checking their entry numbers.
constexpr Row kXmlNamespaces[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"_Default", Entry{10}, In(u"Index"), Returns(Object<NjShtXmlNamespace>)),
    Method(4, u"Item", Entry{11}, In(u"Index"), Returns(Object<NjShtXmlNamespace>)),
    ReadOnly(5, u"Count", Entry{12}, Int32),
    ReadOnly(6, u"Value", Entry{13}, Text),
    Method(7, u"InstallManifest", Entry{15}, In(u"Path", Text), Optional(u"InstallForAllUsers")),
};
DEFINE_BINDING(NjShtXmlNamespaces, kXmlNamespaces);

constexpr Row kXmlMaps[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, In(u"Schema", Text), Optional(u"RootElementName"), Returns(Object<NjShtXmlMap>)),
    Method(4, u"_Default", Entry{11}, In(u"Index"), Returns(Object<NjShtXmlMap>)),
    Method(5, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjShtXmlMap>)),
    ReadOnly(6, u"Count", Entry{13}, Int32),
};
DEFINE_BINDING(NjShtXmlMaps, kXmlMaps);

// Add2 and AddFromFile extend Add and _AddFromFile with the same two optional arguments,
// CreateModelConnection and ImportRelationships. These come last, so the earlier arguments hold
// their positions, and each form keeps its own row and entry. The entries go from 14 at _Default
// to 16 at Add2.
constexpr Row kConnections[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"_AddFromFile", Entry{11}, In(u"Filename", Text), Returns(Object<NjShtWorkbookConnection>)),
    Method(5, u"Add", Entry{12}, In(u"Name", Text), In(u"Description", Text), In(u"ConnectionString"),
           In(u"CommandText"), Optional(u"lCmdtype"), Returns(Object<NjShtWorkbookConnection>)),
    Method(6, u"Item", Entry{13}, In(u"Index"), Returns(Object<NjShtWorkbookConnection>)),
    Method(7, u"_Default", Entry{14}, In(u"Index"), Returns(Object<NjShtWorkbookConnection>)),
    Method(8, u"Add2", Entry{16}, In(u"Name", Text), In(u"Description", Text), In(u"ConnectionString"),
           In(u"CommandText"), Optional(u"lCmdtype"), Optional(u"CreateModelConnection"),
           Optional(u"ImportRelationships"), Returns(Object<NjShtWorkbookConnection>)),
    Method(9, u"AddFromFile", Entry{17}, In(u"Filename", Text), Optional(u"CreateModelConnection"),
           Optional(u"ImportRelationships"), Returns(Object<NjShtWorkbookConnection>)),
};
DEFINE_BINDING(NjShtConnections, kConnections);

// Query needs only the ServiceID, and its other four arguments can be left out. SetLanguagePair
// takes its languages as Int32 numbers, not as text, with LanguageFrom first; both have the same
// type, so a swap isn't caught by it.
constexpr Row kResearch[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Query", Entry{10}, In(u"ServiceID", Text), Optional(u"QueryString"), Optional(u"QueryLanguage"),
           Optional(u"UseSelection"), Optional(u"LaunchQuery"), Returns(Variant)),
    Method(4, u"IsResearchService", Entry{11}, In(u"ServiceID", Text), Returns(Bool)),
    Method(5, u"SetLanguagePair", Entry{12}, In(u"LanguageFrom", Int32), In(u"LanguageTo", Int32), Returns(Variant)),
};
DEFINE_BINDING(NjShtResearch, kResearch);
