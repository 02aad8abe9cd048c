/*
 * Turns sheets into bytes and back: a signature and the number of sheets, then for each sheet its
 * name, its number of cells and the cells. A cell is its row, column, kind and value. Both
 * directions must keep the same order and field widths, and reading refuses bad input with
 * kBadFormat.
 */
#include "standin/application/workbook_file.h"

#include <QDataStream>

#include "standin/application/value_grid.h"

namespace standin {
namespace {

constexpr quint32 kSignature = 0x445A5331;  // "DZS1"
constexpr HRESULT kBadFormat = StatusCode(0x8007000B);

void WriteCell(QDataStream& stream, Cell cell, const VARIANT& value) {
    stream << static_cast<qint32>(cell.row) << static_cast<qint32>(cell.column) << value.vt;
    // Whatever is not text travels as the 64 bits of the union; the kind written before it tells
    // ReadCell how to take them.
    value.vt == VT_BSTR ? stream << TextOf(value) : stream << qint64{value.llVal};
}

template <class Field>
Field Read(QDataStream& stream) {
    Field field{};
    stream >> field;
    // Checked after each field, so a count larger than the data stops at the first missing field
    // instead of looping on.
    Require(stream.status() == QDataStream::Ok, kBadFormat);
    return field;
}

void ReadCell(QDataStream& stream, CellMap& values) {
    // Braces fix the order of evaluation from left to right, so the row is read before the column,
    // as it was written.
    const Cell cell{Read<qint32>(stream), Read<qint32>(stream)};
    const auto kind = Read<VARTYPE>(stream);
    // Position and kind are checked before the value is read, since the kind decides how that is
    // done.
    Require(kWholeSheet.Contains(cell) && kCellKinds.Contains(kind), kBadFormat);
    // If a cell occurs twice, the later value wins.
    values[cell] =
        kind == VT_BSTR ? TextVariant(Read<QString>(stream)) : CopyOf(IntegerVariant(Read<qint64>(stream), kind));
}

}  // namespace

QByteArray EncodeSheets(const std::vector<ComPtr<Worksheet>>& sheets) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << kSignature << static_cast<quint32>(sheets.size());
    for (const ComPtr<Worksheet>& sheet : sheets) {
        const CellMap& values = sheet->Read(Layer::Value);
        stream << sheet->Name() << static_cast<quint32>(values.size());
        for (const auto& [cell, value] : values) WriteCell(stream, cell, value);
    }
    return bytes;
}

std::vector<StoredSheet> DecodeSheets(const QByteArray& bytes) {
    QDataStream stream(bytes);
    Require(Read<quint32>(stream) == kSignature, kBadFormat);
    std::vector<StoredSheet> sheets;
    for (auto sheetsLeft = Read<quint32>(stream); sheetsLeft > 0; --sheetsLeft) {
        StoredSheet& sheet = sheets.emplace_back();
        sheet.name = Read<QString>(stream);
        for (auto cellsLeft = Read<quint32>(stream); cellsLeft > 0; --cellsLeft) ReadCell(stream, sheet.values);
    }
    // The Workbook constructor takes the first sheet as the active one, so an empty list must not
    // get through.
    Require(!sheets.empty(), kBadFormat);
    return sheets;
}

}  // namespace standin
