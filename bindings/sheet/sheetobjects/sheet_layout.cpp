// A sheet's tab, outline and page breaks.
#include "runtime/table.h"

using namespace table;

// Describes the objects that shape how a sheet is shown and divided: its tab, its outline and its
// horizontal and vertical page breaks. The two page break collections have tables of their own
// because their results differ in type, while the breaks they return share a single table. As
// elsewhere in these tables, a ReadWrite row takes two consecutive entries, so the four colour
// settings of the tab fill entries 10 to 17.
constexpr Row kTab[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Color", Entry{10, 11}, Variant),
    ReadWrite(4, u"ColorIndex", Entry{12, 13}, Enum<NjCmnXlColorIndex>),
    ReadWrite(5, u"ThemeColor", Entry{14, 15}, Enum<NjShtXlThemeColor>),
    ReadWrite(6, u"TintAndShade", Entry{16, 17}, Variant),
};
DEFINE_BINDING(NjShtTab, kTab);

// ShowLevels lets a caller give row levels, column levels or both, as each is optional.
constexpr Row kOutline[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"AutomaticStyles", Entry{10, 11}, Bool),
    Method(4, u"ShowLevels", Entry{12}, Optional(u"RowLevels"), Optional(u"ColumnLevels"), Returns(Variant)),
    ReadWrite(5, u"SummaryColumn", Entry{13, 14}, Enum<NjShtXlSummaryColumn>),
    ReadWrite(6, u"SummaryRow", Entry{15, 16}, Enum<NjShtXlSummaryRow>),
};
DEFINE_BINDING(NjShtOutline, kOutline);

// Entry 13 is skipped, so Add is row 6 with entry 14. Index must be an Int32 here, and Before is a
// required object.
constexpr Row kHPageBreaks[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index", Int32), Returns(Object<NjShtHPageBreak>)),
    Method(5, u"_Default", Entry{12}, In(u"Index", Int32), Returns(Object<NjShtHPageBreak>)),
    Method(6, u"Add", Entry{14}, In(u"Before", AnyObject), Returns(Object<NjShtHPageBreak>)),
};
DEFINE_BINDING(NjShtHPageBreaks, kHPageBreaks);

// Matches kHPageBreaks row for row, skipped entry included, and differs just in returning
// NjShtVPageBreak; a change to one usually belongs in both.
constexpr Row kVPageBreaks[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadOnly(3, u"Count", Entry{10}, Int32),
    Method(4, u"Item", Entry{11}, In(u"Index", Int32), Returns(Object<NjShtVPageBreak>)),
    Method(5, u"_Default", Entry{12}, In(u"Index", Int32), Returns(Object<NjShtVPageBreak>)),
    Method(6, u"Add", Entry{14}, In(u"Before", AnyObject), Returns(Object<NjShtVPageBreak>)),
};
DEFINE_BINDING(NjShtVPageBreaks, kVPageBreaks);

// Parent is declared as NjShtWorksheet rather than AnyObject, so callers reach the worksheet's
// members without a conversion.
constexpr Row kPageBreak[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, Object<NjShtWorksheet>),
    Method(3, u"Delete", Entry{10}),
    Method(4, u"DragOff", Entry{11}, In(u"Direction", Enum<NjShtXlDirection>), In(u"RegionIndex", Int32)),
    ReadWrite(5, u"Type", Entry{12, 13}, Enum<NjShtXlPageBreak>),
    ReadOnly(6, u"Extent", Entry{14}, Enum<NjShtXlPageBreakExtent>),
    ReadWrite(7, u"Location", Entry{15, 16}, Object<NjShtRange>),
};
// Both kinds of break use the same rows, so an edit to kPageBreak changes the two types together
// and has to hold for both.
DEFINE_BINDING(NjShtHPageBreak, kPageBreak);
DEFINE_BINDING(NjShtVPageBreak, kPageBreak);
