// Web components and the fonts of web pages.
#include "runtime/table.h"

using namespace table;

// A read-write row takes two entries, so a row's first entry is 7 plus its number plus the count
// of read-write rows above it. Height is row 5 with four such rows above, which gives 7 + 5 + 4 =
// 16. Inserting a row or changing its kind moves the entries of the rows below.
constexpr Row kWebComponent[] = {
    ReadOnly(0, u"Shape", Entry{7}, AnyObject),
    ReadWrite(1, u"URL", Entry{8, 9}, Value(u"RetValue", Text)),
    ReadWrite(2, u"HTML", Entry{10, 11}, Value(u"RetValue", Text)),
    ReadWrite(3, u"Name", Entry{12, 13}, Value(u"RetValue", Text)),
    ReadWrite(4, u"Width", Entry{14, 15}, Value(u"RetValue", Int32)),
    ReadWrite(5, u"Height", Entry{16, 17}, Value(u"RetValue", Int32)),
    Method(6, u"SetPlaceHolderGraphic", Entry{18}, In(u"PlaceHolderGraphic", Text)),
    Method(7, u"Commit", Entry{19}),
    Method(8, u"Revert", Entry{20}),
};
DEFINE_BINDING(NjCmnWebComponent, kWebComponent);

// Application and Parent push URL, HTML and Name one row further than in kWebComponent. The value
// of PreviewGraphic is spelled retval, unlike the RetValue of the other rows, which matters if
// parameters are matched by exact name.
constexpr Row kWebComponentFormat[] = {
    ReadOnly(0, u"Application", Entry{7}, AnyObject),
    ReadOnly(1, u"Parent", Entry{8}, AnyObject),
    ReadWrite(2, u"URL", Entry{9, 10}, Value(u"RetValue", Text)),
    ReadWrite(3, u"HTML", Entry{11, 12}, Value(u"RetValue", Text)),
    ReadWrite(4, u"Name", Entry{13, 14}, Value(u"RetValue", Text)),
    ReadWrite(5, u"Width", Entry{15, 16}, Value(u"RetValue", Int32)),
    ReadWrite(6, u"Height", Entry{17, 18}, Value(u"RetValue", Int32)),
    ReadWrite(7, u"PreviewGraphic", Entry{19, 20}, Value(u"retval", Text)),
    Method(8, u"LaunchPropertiesWindow", Entry{21}),
};
DEFINE_BINDING(NjCmnWebComponentFormat, kWebComponentFormat);

// Name comes before URL and HTML here, whereas the two tables above put it after them. Row numbers
// can't be carried over: Name is 1 here, 3 in kWebComponent and 4 in kWebComponentFormat.
constexpr Row kWebComponentProperties[] = {
    ReadOnly(0, u"Shape", Entry{7}, AnyObject),
    ReadWrite(1, u"Name", Entry{8, 9}, Value(u"RetValue", Text)),
    ReadWrite(2, u"URL", Entry{10, 11}, Value(u"RetValue", Text)),
    ReadWrite(3, u"HTML", Entry{12, 13}, Value(u"RetValue", Text)),
    ReadWrite(4, u"PreviewGraphic", Entry{14, 15}, Value(u"RetValue", Text)),
    ReadWrite(5, u"PreviewHTML", Entry{16, 17}, Value(u"RetValue", Text)),
    ReadWrite(6, u"Width", Entry{18, 19}, Value(u"RetValue", Int32)),
    ReadWrite(7, u"Height", Entry{20, 21}, Value(u"RetValue", Int32)),
    ReadWrite(8, u"Tag", Entry{22, 23}, Value(u"RetValue", Text)),
};
DEFINE_BINDING(NjCmnWebComponentProperties, kWebComponentProperties);

// WebComponent is declared with its own type here, not as AnyObject. With no read-write row, the
// entry stays the row number plus 7.
constexpr Row kWebComponentWindowExternal[] = {
    ReadOnly(0, u"InterfaceVersion", Entry{7}, Int32),
    ReadOnly(1, u"ApplicationName", Entry{8}, Text),
    ReadOnly(2, u"ApplicationVersion", Entry{9}, Int32),
    ReadOnly(3, u"Application", Entry{10}, AnyObject),
    Method(4, u"CloseWindow", Entry{11}),
    ReadOnly(5, u"WebComponent", Entry{12}, Object<NjCmnWebComponent>),
};
DEFINE_BINDING(NjCmnWebComponentWindowExternal, kWebComponentWindowExternal);

// Item is indexed by a character set constant, not by a plain number as in the search collections,
// so Count doesn't by itself tell which indexes are valid.
constexpr Row kWebPageFonts[] = {
    ReadOnly(2, u"Count", Entry{9}, MachineInt),
    Method(3, u"Item", Entry{10}, In(u"Index", Enum<NjCmnMsoCharacterSet>), Returns(Object<NjCmnWebPageFont>)),
};
DEFINE_DERIVED_BINDING(NjCmnWebPageFonts, NjCmnMsoDispObj, kWebPageFonts);

// Four read-write rows fill entries 9 to 16 in pairs. The font names are Text and the sizes Float,
// so fractional sizes can be expressed.
constexpr Row kWebPageFont[] = {
    ReadWrite(2, u"ProportionalFont", Entry{9, 10}, Value(u"pstr", Text)),
    ReadWrite(3, u"ProportionalFontSize", Entry{11, 12}, Value(u"pf", Float)),
    ReadWrite(4, u"FixedWidthFont", Entry{13, 14}, Value(u"pstr", Text)),
    ReadWrite(5, u"FixedWidthFontSize", Entry{15, 16}, Value(u"pf", Float)),
};
DEFINE_DERIVED_BINDING(NjCmnWebPageFont, NjCmnMsoDispObj, kWebPageFont);
