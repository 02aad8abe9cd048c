// Places on a sheet, and their addresses.
#pragma once

#include <QString>
#include <compare>
#include <cstdint>

namespace standin {

// Counted from 1, and ordered row by row. Wide enough that no sum of 32-bit arguments overflows.
struct Cell {
    int64_t row;
    int64_t column;

    friend auto operator<=>(const Cell&, const Cell&) = default;
};

// A block of cells, both corners included.
struct Area {
    Cell first;
    Cell last;

    // Refuses a block that is empty or leaves the sheet.
    static Area At(Cell first, int64_t rows = 1, int64_t columns = 1);
    // "B2", "$A$1:C3", "A:C" or "2:5", in either case. Refuses anything else.
    static Area Parse(const QString& address);

    int64_t Rows() const { return last.row - first.row + 1; }
    int64_t Columns() const { return last.column - first.column + 1; }
    int64_t Count() const { return Rows() * Columns(); }
    bool Contains(Cell cell) const;
    // The smallest block that holds both.
    Area Spanning(const Area& other) const;
    QString Address(bool isRowAbsolute, bool isColumnAbsolute) const;
};

inline constexpr Area kWholeSheet{{1, 1}, {1'048'576, 16'384}};

}  // namespace standin
