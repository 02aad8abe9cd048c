// Hyperlinks.
#include "runtime/table.h"

using namespace table;

// Describes the collection of hyperlinks and a single hyperlink as two constant tables. Item and
// _Default return the hyperlink class bound below, but Add declares its result only as AnyObject.
// Entry 14 has no row: _Default is at 13 and Delete at 15, so the gap must be kept when rows are
// edited.
constexpr Row kHyperlinks[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    Method(3, u"Add", Entry{10}, In(u"Anchor", AnyObject), In(u"Address", Text), Optional(u"SubAddress"),
           Optional(u"ScreenTip"), Optional(u"TextToDisplay"), Returns(AnyObject)),
    ReadOnly(4, u"Count", Entry{11}, Int32),
    Method(5, u"Item", Entry{12}, In(u"Index"), Returns(Object<NjShtHyperlink>)),
    Method(6, u"_Default", Entry{13}, In(u"Index"), Returns(Object<NjShtHyperlink>)),
    Method(7, u"Delete", Entry{15}),
};
DEFINE_BINDING(NjShtHyperlinks, kHyperlinks);

// Follow has only optional arguments, one of which happens to be named Method, while
// CreateNewDocument requires all three of its own. Five writable rows put the last row, 15, at
// entry 27: 15 plus 7 plus 5.
constexpr Row kHyperlink[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Name", Entry{10}, Text),
    ReadOnly(4, u"Range", Entry{11}, Object<NjShtRange>),
    ReadOnly(5, u"Shape", Entry{12}, Object<NjShtShape>),
    ReadWrite(6, u"SubAddress", Entry{13, 14}, Text),
    ReadWrite(7, u"Address", Entry{15, 16}, Text),
    ReadOnly(8, u"Type", Entry{17}, Int32),
    Method(9, u"AddToFavorites", Entry{18}),
    Method(10, u"Delete", Entry{19}),
    Method(11, u"Follow", Entry{20}, Optional(u"NewWindow"), Optional(u"AddHistory"), Optional(u"ExtraInfo"),
           Optional(u"Method"), Optional(u"HeaderInfo")),
    ReadWrite(12, u"EmailSubject", Entry{21, 22}, Text),
    ReadWrite(13, u"ScreenTip", Entry{23, 24}, Text),
    ReadWrite(14, u"TextToDisplay", Entry{25, 26}, Text),
    Method(15, u"CreateNewDocument", Entry{27}, In(u"Filename", Text), In(u"EditNow", Bool), In(u"Overwrite", Bool)),
};
DEFINE_BINDING(NjShtHyperlink, kHyperlink);
