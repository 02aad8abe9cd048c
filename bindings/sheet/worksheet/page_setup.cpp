// How a sheet is printed: its page setup, its pages, and their headers and footers.
#include "runtime/table.h"

using namespace table;

// Describes print settings as constant tables that lead from the page setup to its pages, from a
// page to its headers and footers, and from those to a text and a picture. The page setup also
// gives its own headers and footers directly, as writable Text rows with separate read-only
// picture rows. Rows 3 to 35 take two entries each, so the first is twice the row plus 4: Zoom,
// row 33, has 70 and 71. The six picture rows take one each, which ends that rule. PrintQuality
// alone is a GetOrPut row, because it has an optional Index besides the value.
constexpr Row kPageSetup[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"BlackAndWhite", Entry{10, 11}, Bool),
    ReadWrite(4, u"BottomMargin", Entry{12, 13}, Double),
    ReadWrite(5, u"CenterFooter", Entry{14, 15}, Text),
    ReadWrite(6, u"CenterHeader", Entry{16, 17}, Text),
    ReadWrite(7, u"CenterHorizontally", Entry{18, 19}, Bool),
    ReadWrite(8, u"CenterVertically", Entry{20, 21}, Bool),
    ReadWrite(9, u"ChartSize", Entry{22, 23}, Enum<NjShtXlObjectSize>),
    ReadWrite(10, u"Draft", Entry{24, 25}, Bool),
    ReadWrite(11, u"FirstPageNumber", Entry{26, 27}, Int32),
    ReadWrite(12, u"FitToPagesTall", Entry{28, 29}, Variant),
    ReadWrite(13, u"FitToPagesWide", Entry{30, 31}, Variant),
    ReadWrite(14, u"FooterMargin", Entry{32, 33}, Double),
    ReadWrite(15, u"HeaderMargin", Entry{34, 35}, Double),
    ReadWrite(16, u"LeftFooter", Entry{36, 37}, Text),
    ReadWrite(17, u"LeftHeader", Entry{38, 39}, Text),
    ReadWrite(18, u"LeftMargin", Entry{40, 41}, Double),
    ReadWrite(19, u"Order", Entry{42, 43}, Enum<NjShtXlOrder>),
    ReadWrite(20, u"Orientation", Entry{44, 45}, Enum<NjShtXlPageOrientation>),
    ReadWrite(21, u"PaperSize", Entry{46, 47}, Enum<NjShtXlPaperSize>),
    ReadWrite(22, u"PrintArea", Entry{48, 49}, Text),
    ReadWrite(23, u"PrintGridlines", Entry{50, 51}, Bool),
    ReadWrite(24, u"PrintHeadings", Entry{52, 53}, Bool),
    ReadWrite(25, u"PrintNotes", Entry{54, 55}, Bool),
    GetOrPut(26, u"PrintQuality", Entry{56, 57}, Optional(u"Index"), Value(u"RHS")),
    ReadWrite(27, u"PrintTitleColumns", Entry{58, 59}, Text),
    ReadWrite(28, u"PrintTitleRows", Entry{60, 61}, Text),
    ReadWrite(29, u"RightFooter", Entry{62, 63}, Text),
    ReadWrite(30, u"RightHeader", Entry{64, 65}, Text),
    ReadWrite(31, u"RightMargin", Entry{66, 67}, Double),
    ReadWrite(32, u"TopMargin", Entry{68, 69}, Double),
    ReadWrite(33, u"Zoom", Entry{70, 71}, Variant),
    ReadWrite(34, u"PrintComments", Entry{72, 73}, Enum<NjShtXlPrintLocation>),
    ReadWrite(35, u"PrintErrors", Entry{74, 75}, Enum<NjShtXlPrintErrors>),
    ReadOnly(36, u"CenterHeaderPicture", Entry{76}, Object<NjShtGraphic>),
    ReadOnly(37, u"CenterFooterPicture", Entry{77}, Object<NjShtGraphic>),
    ReadOnly(38, u"LeftHeaderPicture", Entry{78}, Object<NjShtGraphic>),
    ReadOnly(39, u"LeftFooterPicture", Entry{79}, Object<NjShtGraphic>),
    ReadOnly(40, u"RightHeaderPicture", Entry{80}, Object<NjShtGraphic>),
    ReadOnly(41, u"RightFooterPicture", Entry{81}, Object<NjShtGraphic>),
    ReadWrite(42, u"OddAndEvenPagesHeaderFooter", Entry{82, 83}, Bool),
    ReadWrite(43, u"DifferentFirstPageHeaderFooter", Entry{84, 85}, Bool),
    ReadWrite(44, u"ScaleWithDocHeaderFooter", Entry{86, 87}, Bool),
    ReadWrite(45, u"AlignMarginsHeaderFooter", Entry{88, 89}, Bool),
    ReadOnly(46, u"Pages", Entry{90}, Object<NjShtPages>),
    ReadOnly(47, u"EvenPage", Entry{91}, Object<NjShtPage>),
    ReadOnly(48, u"FirstPage", Entry{92}, Object<NjShtPage>),
};
DEFINE_BINDING(NjShtPageSetup, kPageSetup);

// Unlike most collections here, this one has no Application, Creator or Parent rows, so Item is
// row 0 and already takes entry 7. Count comes last, at entry 9.
constexpr Row kPages[] = {
    Method(0, u"Item", Entry{7}, In(u"Index"), Returns(Object<NjShtPage>)),
    Method(1, u"_Default", Entry{8}, In(u"Index"), Returns(Object<NjShtPage>)),
    ReadOnly(2, u"Count", Entry{9}, Int32),
};
DEFINE_BINDING(NjShtPages, kPages);

// All six rows are read-only objects, so a header is changed by getting its NjShtHeaderFooter and
// writing that object's Text. The same names on the page setup, such as LeftHeader, are writable
// Text instead, so the two must not be mixed up.
constexpr Row kPage[] = {
    ReadOnly(0, u"LeftHeader", Entry{7}, Object<NjShtHeaderFooter>),
    ReadOnly(1, u"CenterHeader", Entry{8}, Object<NjShtHeaderFooter>),
    ReadOnly(2, u"RightHeader", Entry{9}, Object<NjShtHeaderFooter>),
    ReadOnly(3, u"LeftFooter", Entry{10}, Object<NjShtHeaderFooter>),
    ReadOnly(4, u"CenterFooter", Entry{11}, Object<NjShtHeaderFooter>),
    ReadOnly(5, u"RightFooter", Entry{12}, Object<NjShtHeaderFooter>),
};
DEFINE_BINDING(NjShtPage, kPage);

// Text is writable and takes entries 7 and 8, which puts Picture at 9. The picture object itself
// can't be replaced, but its properties can be written through the class bound below.
constexpr Row kHeaderFooter[] = {
    ReadWrite(0, u"Text", Entry{7, 8}, Text),
    ReadOnly(1, u"Picture", Entry{9}, Object<NjShtGraphic>),
};
DEFINE_BINDING(NjShtHeaderFooter, kHeaderFooter);

// The same class serves the picture rows of the page setup and the Picture of a header or footer,
// so a change here affects both routes. Sizes and crops are Float, while the margins of the page
// setup are Double. After the three opening rows all are writable, so the first entry is twice the
// row plus 4: Width, row 13, has 30 and 31.
constexpr Row kGraphic[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Brightness", Entry{10, 11}, Float),
    ReadWrite(4, u"ColorType", Entry{12, 13}, Enum<NjCmnMsoPictureColorType>),
    ReadWrite(5, u"Contrast", Entry{14, 15}, Float),
    ReadWrite(6, u"CropBottom", Entry{16, 17}, Float),
    ReadWrite(7, u"CropLeft", Entry{18, 19}, Float),
    ReadWrite(8, u"CropRight", Entry{20, 21}, Float),
    ReadWrite(9, u"CropTop", Entry{22, 23}, Float),
    ReadWrite(10, u"Filename", Entry{24, 25}, Text),
    ReadWrite(11, u"Height", Entry{26, 27}, Float),
    ReadWrite(12, u"LockAspectRatio", Entry{28, 29}, Enum<NjCmnMsoTriState>),
    ReadWrite(13, u"Width", Entry{30, 31}, Float),
};
DEFINE_BINDING(NjShtGraphic, kGraphic);
