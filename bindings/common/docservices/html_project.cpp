// A document's web-page sources and script blocks.
#include "runtime/table.h"

using namespace table;

// Describes the web-page form of a document as a project with its items, and script blocks as a
// collection of their own that no row of the project refers to. The project refreshes in two
// directions through two methods, whose Refresh argument is true when left out. An item's source
// is its Text, which can be read and written, loaded from a file or saved as a copy. The types
// derive from NjCmnMsoDispObj, so rows start at 2 and entry 9.
constexpr Row kHTMLProject[] = {
    ReadOnly(2, u"State", Entry{9}, Enum<NjCmnMsoHTMLProjectState>),
    Method(3, u"RefreshProject", Entry{10}, Optional(u"Refresh", Bool, true)),
    Method(4, u"RefreshDocument", Entry{11}, Optional(u"Refresh", Bool, true)),
    ReadOnly(5, u"HTMLProjectItems", Entry{12}, Object<NjCmnHTMLProjectItems>),
    ReadOnly(6, u"Parent", Entry{13}, AnyObject),
    // Left out, OpenKind is 0, which is none of its constants.
    Method(7, u"Open", Entry{14}, Optional(u"OpenKind", Enum<NjCmnMsoHTMLProjectOpen>, 0)),
};
DEFINE_DERIVED_BINDING(NjCmnHTMLProject, NjCmnMsoDispObj, kHTMLProject);

// Entry 11 has no row, so Parent is entry 12 although its row number follows that of Count
// directly.
constexpr Row kHTMLProjectItems[] = {
    Method(2, u"Item", Entry{9}, In(u"Index"), Returns(Object<NjCmnHTMLProjectItem>)),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    ReadOnly(4, u"Parent", Entry{12}, AnyObject),
};
DEFINE_DERIVED_BINDING(NjCmnHTMLProjectItems, NjCmnMsoDispObj, kHTMLProjectItems);

constexpr Row kHTMLProjectItem[] = {
    ReadOnly(2, u"Name", Entry{9}, Text),
    ReadOnly(3, u"IsOpen", Entry{10}, Bool),
    Method(4, u"LoadFromFile", Entry{11}, In(u"FileName", Text)),
    Method(5, u"Open", Entry{12}, Optional(u"OpenKind", Enum<NjCmnMsoHTMLProjectOpen>, 0)),
    Method(6, u"SaveCopyAs", Entry{13}, In(u"FileName", Text)),
    ReadWrite(7, u"Text", Entry{14, 15}, Value(u"Text", Text)),
    ReadOnly(8, u"Parent", Entry{16}, AnyObject),
};
DEFINE_DERIVED_BINDING(NjCmnHTMLProjectItem, NjCmnMsoDispObj, kHTMLProjectItem);

// Entry 11 is skipped here too, between Count and Item. Every argument of Add may be left out;
// Location and Language then both become 2.
constexpr Row kScripts[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjCmnScript>)),
    Method(5, u"Add", Entry{13}, Optional(u"Anchor", AnyObject), Optional(u"Location", Enum<NjCmnMsoScriptLocation>, 2),
           Optional(u"Language", Enum<NjCmnMsoScriptLanguage>, 2), Optional(u"Id", Text), Optional(u"Extended", Text),
           Optional(u"ScriptText", Text), Returns(Object<NjCmnScript>)),
    Method(6, u"Delete", Entry{14}),
};
DEFINE_DERIVED_BINDING(NjCmnScripts, NjCmnMsoDispObj, kScripts);

// Location can be read but not written, so Add is the place to choose it, while Language can still
// be changed later. The value of ScriptText is named Script, not after its property.
constexpr Row kScript[] = {
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Extended", Entry{10, 11}, Value(u"Extended", Text)),
    ReadWrite(4, u"Id", Entry{12, 13}, Value(u"Id", Text)),
    ReadWrite(5, u"Language", Entry{14, 15}, Value(u"Language", Enum<NjCmnMsoScriptLanguage>)),
    ReadOnly(6, u"Location", Entry{16}, Enum<NjCmnMsoScriptLocation>),
    Method(7, u"Delete", Entry{17}),
    ReadOnly(8, u"Shape", Entry{18}, AnyObject),
    ReadWrite(9, u"ScriptText", Entry{19, 20}, Value(u"Script", Text)),
};
DEFINE_DERIVED_BINDING(NjCmnScript, NjCmnMsoDispObj, kScript);
