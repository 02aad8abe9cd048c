// The default settings for saving a workbook as a web page.
#include "runtime/table.h"

using namespace table;

// This table binds the web-saving defaults, which are mostly plain on-off settings with a read and
// a write entry each. Fonts and FolderSuffix can only be read, so the Fonts object cannot be
// replaced through its row. Screen size, encoding and target browser use enumerations with the
// NjCmn prefix, unlike Creator, which uses an NjSht one.
constexpr Row kDefaultWebOptions[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"RelyOnCSS", Entry{10, 11}, Bool),
    ReadWrite(4, u"SaveHiddenData", Entry{12, 13}, Bool),
    ReadWrite(5, u"LoadPictures", Entry{14, 15}, Bool),
    ReadWrite(6, u"OrganizeInFolder", Entry{16, 17}, Bool),
    ReadWrite(7, u"UpdateLinksOnSave", Entry{18, 19}, Bool),
    ReadWrite(8, u"UseLongFileNames", Entry{20, 21}, Bool),
    ReadWrite(9, u"CheckIfOfficeIsHTMLEditor", Entry{22, 23}, Bool),
    ReadWrite(10, u"DownloadComponents", Entry{24, 25}, Bool),
    ReadWrite(11, u"RelyOnVML", Entry{26, 27}, Bool),
    ReadWrite(12, u"AllowPNG", Entry{28, 29}, Bool),
    ReadWrite(13, u"ScreenSize", Entry{30, 31}, Enum<NjCmnMsoScreenSize>),
    ReadWrite(14, u"PixelsPerInch", Entry{32, 33}, Int32),
    ReadWrite(15, u"LocationOfComponents", Entry{34, 35}, Text),
    ReadWrite(16, u"Encoding", Entry{36, 37}, Enum<NjCmnMsoEncoding>),
    ReadWrite(17, u"AlwaysSaveInDefaultEncoding", Entry{38, 39}, Bool),
    ReadOnly(18, u"Fonts", Entry{40}, Object<NjCmnWebPageFonts>),
    ReadOnly(19, u"FolderSuffix", Entry{41}, Text),
    ReadWrite(20, u"TargetBrowser", Entry{42, 43}, Enum<NjCmnMsoTargetBrowser>),
    ReadWrite(21, u"SaveNewWebPagesAsWebArchives", Entry{44, 45}, Bool),
};
// The two read-only rows take one entry each and shift the numbering after them. Encoding, row 16,
// reads at 36, which is twice 16 plus 4, but TargetBrowser, row 20, reads at 42, which is twice 20
// plus 2.
DEFINE_BINDING(NjShtDefaultWebOptions, kDefaultWebOptions);
