/*
 * Turns addresses into blocks of cells and back. Parse reads each side of the colon as a block of
 * its own and joins the two, while Address picks the row, column or cell form by comparing the
 * block's size with the whole sheet. Both rely on At, or on blocks made by it, to stay within the
 * sheet.
 */
#include "standin/application/area.h"

#include <QRegularExpression>
#include <algorithm>

#include "standin/virtual_table.h"

namespace standin {
namespace {

constexpr int kLetters = 26;

// Base 26 with digits 1 to 26 and no zero: "AB" gives 1, then 1 * 26 + 2 = 28. Expects only the
// letters A to Z.
int64_t ColumnNumber(const QString& letters) {
    int64_t number = 0;
    for (const QChar letter : letters) number = number * kLetters + letter.toUpper().unicode() - 'A' + 1;
    return number;
}

QString ColumnLetters(int64_t number) {
    QString letters;
    // Taking 1 off first makes up for the missing zero. 28 gives 27 % 26 = 1, so B, then 27 / 26 =
    // 1, which gives A; 26 gives Z and stops.
    for (; number > 0; number = (number - 1) / kLetters) {
        letters.prepend(QChar('A' + static_cast<int>((number - 1) % kLetters)));
    }
    return letters;
}

// One side of an address: a cell, a whole column or a whole row.
Area ParseSide(const QString& text) {
    static const QRegularExpression form(R"(\A(?:\$?([A-Za-z]{1,3}))?(?:\$?([0-9]{1,7}))?\z)");
    const QRegularExpressionMatch match = form.match(text);
    // Both groups are optional, so the pattern also matches empty text, which is refused
    // separately.
    Require(match.hasMatch() && !text.isEmpty());
    const QString letters = match.captured(1);
    const QString digits = match.captured(2);
    if (digits.isEmpty()) return Area::At({1, ColumnNumber(letters)}, kWholeSheet.Rows(), 1);
    if (letters.isEmpty()) return Area::At({digits.toInt(), 1}, 1, kWholeSheet.Columns());
    return Area::At({digits.toInt(), ColumnNumber(letters)});
}

}  // namespace

Area Area::At(Cell first, int64_t rows, int64_t columns) {
    const Area area{first, {first.row + rows - 1, first.column + columns - 1}};
    // The sizes need their own test: 0 rows from row 5 would end at row 4, which is still on the
    // sheet.
    Require(rows > 0 && columns > 0 && kWholeSheet.Contains(area.first) && kWholeSheet.Contains(area.last));
    return area;
}

Area Area::Parse(const QString& address) {
    // Without a colon the index is -1, and left(-1) gives the whole text.
    const int colon = address.indexOf(':');
    const Area from = ParseSide(address.left(colon));
    const Area to = colon < 0 ? from : ParseSide(address.mid(colon + 1));
    // Both sides are of one form, and only a cell stands alone.
    Require(from.Count() == (colon < 0 ? 1 : to.Count()));
    // The corners may come in any order: "C3:A1" gives A1 to C3.
    return from.Spanning(to);
}

bool Area::Contains(Cell cell) const {
    return first.row <= cell.row && cell.row <= last.row && first.column <= cell.column && cell.column <= last.column;
}

Area Area::Spanning(const Area& other) const {
    return {{std::min(first.row, other.first.row), std::min(first.column, other.first.column)},
            {std::max(last.row, other.last.row), std::max(last.column, other.last.column)}};
}

QString Area::Address(bool isRowAbsolute, bool isColumnAbsolute) const {
    const auto side = [&](Cell cell) -> QString {
        const QString row = (isRowAbsolute ? "$" : "") + QString::number(cell.row);
        const QString column = (isColumnAbsolute ? "$" : "") + ColumnLetters(cell.column);
        if (Columns() == kWholeSheet.Columns()) return row;
        return Rows() == kWholeSheet.Rows() ? column : column + row;
    };
    // One whole row has different first and last cells, so it is written "2:2", a form that Parse
    // accepts.
    return first == last ? side(first) : side(first) + ':' + side(last);
}

}  // namespace standin
