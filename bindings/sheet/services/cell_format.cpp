// The cell format that Find looks for and Replace applies.
#include "runtime/table.h"

using namespace table;

// This table binds the cell format, a set of readable and writable properties that Clear, the only
// method, follows. Borders, Font and Interior pass whole objects, while the other settings are
// Variant, even on-off ones such as WrapText, so they can carry more than true or false.
// NumberFormat is marked Locale and NumberFormatLocal is not, so the two rows are not
// interchangeable.
constexpr Row kCellFormat[] = {
    ReadOnly(0, u"Application", Entry{7}, Object<NjShtApplication>),
    ReadOnly(1, u"Creator", Entry{8}, Enum<NjShtXlCreator>),
    ReadOnly(2, u"Parent", Entry{9}, AnyObject),
    ReadWrite(3, u"Borders", Entry{10, 11}, Object<NjShtBorders>),
    ReadWrite(4, u"Font", Entry{12, 13}, Object<NjShtFont>),
    ReadWrite(5, u"Interior", Entry{14, 15}, Object<NjShtInterior>),
    ReadWrite(6, u"NumberFormat", Entry{16, 17}, Variant, Locale),
    ReadWrite(7, u"NumberFormatLocal", Entry{18, 19}, Variant),
    ReadWrite(8, u"AddIndent", Entry{20, 21}, Variant),
    ReadWrite(9, u"IndentLevel", Entry{22, 23}, Variant),
    ReadWrite(10, u"HorizontalAlignment", Entry{24, 25}, Variant),
    ReadWrite(11, u"VerticalAlignment", Entry{26, 27}, Variant),
    ReadWrite(12, u"Orientation", Entry{28, 29}, Variant),
    ReadWrite(13, u"ShrinkToFit", Entry{30, 31}, Variant),
    ReadWrite(14, u"WrapText", Entry{32, 33}, Variant),
    ReadWrite(15, u"Locked", Entry{34, 35}, Variant),
    ReadWrite(16, u"FormulaHidden", Entry{36, 37}, Variant),
    ReadWrite(17, u"MergeCells", Entry{38, 39}, Variant),
    Method(18, u"Clear", Entry{40}),
};
// From row 3 to row 17 the entries are twice the row number plus 4 and plus 5: WrapText is row 14,
// so it reads at 32 and writes at 33.
DEFINE_BINDING(NjShtCellFormat, kCellFormat);
