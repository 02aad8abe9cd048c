// Publishing a workbook on the web or on a server, and the options for that and for smart tags.
#include "runtime/table.h"

using namespace table;

// Binds the objects used for publishing: the collection of publish objects and a single one, the
// list of items viewable on a server, and the options for the web and for smart tags. Add on the
// collection takes a source type and a file name and returns a publish object with its own Publish
// and Delete. The collection has calls of the same names, which take no arguments and so can't
// pick out one object.
constexpr Row kPublishObjects[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, In(u"SourceType", Enum<NjShtXlSourceType>), In(u"Filename", Text), Optional(u"Sheet"),
           Optional(u"Source"), Optional(u"HtmlType"), Optional(u"DivID"), Optional(u"Title"),
           Returns(Object<NjShtPublishObject>)),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    Method(5, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjShtPublishObject>)),
    Method(6, u"_Default", Entry{13}, In(u"Index"), Returns(Object<NjShtPublishObject>)),
    Method(7, u"Delete", Entry{15}),
    Method(8, u"Publish", Entry{16}),
};
DEFINE_BINDING(NjShtPublishObjects, kPublishObjects);

// DivID, Sheet, SourceType and Source are arguments of the collection's Add and can only be read
// here, while HtmlType, Title and Filename can still be changed afterwards. Publish takes an
// optional Create, which the collection's Publish doesn't have.
constexpr Row kPublishObject[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Delete", Entry{10}),
    Method(4, u"Publish", Entry{11}, Optional(u"Create")),
    ReadOnly(5, u"DivID", Entry{12}, Text),
    ReadOnly(6, u"Sheet", Entry{13}, Text),
    ReadOnly(7, u"SourceType", Entry{14}, Enum<NjShtXlSourceType>),
    ReadOnly(8, u"Source", Entry{15}, Text),
    ReadWrite(9, u"HtmlType", Entry{16, 17}, Enum<NjShtXlHtmlType>),
    ReadWrite(10, u"Title", Entry{18, 19}, Text),
    ReadWrite(11, u"Filename", Entry{20, 21}, Text),
    ReadWrite(12, u"AutoRepublish", Entry{22, 23}, Bool),
};
DEFINE_BINDING(NjShtPublishObject, kPublishObject);

// The items have no common type: Add takes an Obj and Item returns AnyObject, so a caller has to
// find out what it got. Delete needs an Index, and emptying the list is a call of its own,
// DeleteAll, unlike kPublishObjects, where Delete takes no arguments.
constexpr Row kServerViewableItems[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Add", Entry{11}, In(u"Obj"), Returns(AnyObject)),
    Method(5, u"Delete", Entry{12}, In(u"Index")),
    Method(6, u"DeleteAll", Entry{13}),
    Method(7, u"Item", Entry{14}, In(u"Index"), Returns(AnyObject)),
    Method(8, u"_Default", Entry{15}, In(u"Index"), Returns(AnyObject)),
};
DEFINE_BINDING(NjShtServerViewableItems, kServerViewableItems);

// FolderSuffix can't be set directly, and UseDefaultFolderSuffix is the one method here that deals
// with it. These two take single entries, 30 and 31, between rows that take pairs, so
// TargetBrowser starts at 32.
constexpr Row kWebOptions[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"RelyOnCSS", Entry{10, 11}, Bool),
    ReadWrite(4, u"OrganizeInFolder", Entry{12, 13}, Bool),
    ReadWrite(5, u"UseLongFileNames", Entry{14, 15}, Bool),
    ReadWrite(6, u"DownloadComponents", Entry{16, 17}, Bool),
    ReadWrite(7, u"RelyOnVML", Entry{18, 19}, Bool),
    ReadWrite(8, u"AllowPNG", Entry{20, 21}, Bool),
    ReadWrite(9, u"ScreenSize", Entry{22, 23}, Enum<NjCmnMsoScreenSize>),
    ReadWrite(10, u"PixelsPerInch", Entry{24, 25}, Int32),
    ReadWrite(11, u"LocationOfComponents", Entry{26, 27}, Text),
    ReadWrite(12, u"Encoding", Entry{28, 29}, Enum<NjCmnMsoEncoding>),
    ReadOnly(13, u"FolderSuffix", Entry{30}, Text),
    Method(14, u"UseDefaultFolderSuffix", Entry{31}),
    ReadWrite(15, u"TargetBrowser", Entry{32, 33}, Enum<NjCmnMsoTargetBrowser>),
};
DEFINE_BINDING(NjShtWebOptions, kWebOptions);

constexpr Row kSmartTagOptions[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"DisplaySmartTags", Entry{10, 11}, Enum<NjShtXlSmartTagDisplayMode>),
    ReadWrite(4, u"EmbedSmartTags", Entry{12, 13}, Bool),
};
DEFINE_BINDING(NjShtSmartTagOptions, kSmartTagOptions);
