#include "standin/application/range.h"

#include "standin/application/application.h"
#include "standin/application/cell_formats.h"
#include "standin/application/value_grid.h"
#include "standin/array_elements.h"

namespace standin {
namespace {

constexpr int32_t kA1Style = 1;

// A column is given by its number or by its letters.
int64_t ColumnIndex(const VARIANT& column) {
    if (column.vt != VT_BSTR) return IntegerOr(column, 1);
    const Area named = Area::Parse(TextOf(column) + ':' + TextOf(column));
    Require(named.Rows() == kWholeSheet.Rows());
    return named.first.column;
}

}  // namespace

CellBlock::CellBlock(const ModelClass& modelClass, Facet automation, Worksheet& sheet, const Area& area)
    : ModelObject(modelClass, automation), sheet_(ComPtr<Worksheet>::Share(&sheet)), area_(area) {
    sheet.RequireOpen();
}

Worksheet& CellBlock::Sheet() const {
    sheet_->RequireOpen();
    return *sheet_.Get();
}

const Area& CellBlock::Block() const {
    sheet_->RequireOpen();
    return area_;
}

const VirtualTable<Range>& Range::Table() {
    static const auto table = VirtualTable<Range>()
                                  .Counted()
                                  .Serve<&Range::Row>(RangeEntries::Row)
                                  .Serve<&Range::Column>(RangeEntries::Column)
                                  .Serve<&Range::Count>(RangeEntries::Count)
                                  .Serve<&Range::Address>(RangeEntries::Address)
                                  .Serve<&Range::Item>(RangeEntries::GetItem)
                                  .Serve<&Range::PutItem>(RangeEntries::PutItem)
                                  .Serve<&Range::Offset>(RangeEntries::Offset)
                                  .Serve<&Range::Resize>(RangeEntries::Resize)
                                  .Serve<&Range::Font>(RangeEntries::Font)
                                  .Serve<&Range::Interior>(RangeEntries::Interior)
                                  .Serve<&Range::Values>(RangeEntries::GetValue)
                                  .Serve<&Range::PutValue>(RangeEntries::PutValue)
                                  .Serve<&Range::Values>(RangeEntries::GetValue2)
                                  .Serve<&Range::PutValue2>(RangeEntries::PutValue2)
                                  .Serve<&Range::ClearContents>(RangeEntries::ClearContents);
    return table;
}

Range::Range(Worksheet& sheet, const Area& area)
    : CellBlock(RangeEntries::kClass, Table().FacetOf(this), sheet, area) {}

int32_t Range::Count() const {
    return Converted(IntegerVariant(Block().Count(), VT_I8), VT_I4).lVal;
}

QString Range::Address(const VARIANT& rowAbsolute, const VARIANT& columnAbsolute, int32_t style,
                       const VARIANT& external) const {
    Require(style == kA1Style && !BooleanOr(external, false), E_NOTIMPL);
    return Block().Address(BooleanOr(rowAbsolute, true), BooleanOr(columnAbsolute, true));
}

// Counts from the first cell and may leave the block. One index alone runs along the rows.
ComPtr<Range> Range::Item(const VARIANT& row, const VARIANT& column) const {
    const Area& area = Block();
    const int64_t index = int64_t{IntegerOr(row, 1)} - 1;
    Require(index >= 0 || !IsMissing(column));
    const Cell step =
        IsMissing(column) ? Cell{index / area.Columns(), index % area.Columns()} : Cell{index, ColumnIndex(column) - 1};
    return MakeCounted<Range>(Sheet(), Area::At({area.first.row + step.row, area.first.column + step.column}));
}

ComPtr<Range> Range::Offset(const VARIANT& rows, const VARIANT& columns) const {
    const Area& area = Block();
    const Cell first{area.first.row + IntegerOr(rows, 0), area.first.column + IntegerOr(columns, 0)};
    return MakeCounted<Range>(Sheet(), Area::At(first, area.Rows(), area.Columns()));
}

ComPtr<Range> Range::Resize(const VARIANT& rows, const VARIANT& columns) const {
    const Area& area = Block();
    return MakeCounted<Range>(Sheet(), Area::At(area.first, IntegerOr(rows, static_cast<int32_t>(area.Rows())),
                                                IntegerOr(columns, static_cast<int32_t>(area.Columns()))));
}

ComPtr<ModelObject> Range::Font() const {
    return MakeFont(Sheet(), Block());
}

ComPtr<ModelObject> Range::Interior() const {
    return MakeInterior(Sheet(), Block());
}

nwf::NComVariant Range::Values() const {
    const Area& area = Block();
    const CellMap& cells = Sheet().Read(Layer::Value);
    if (area.Count() == 1) return cells.contains(area.first) ? CopyOf(cells.at(area.first)) : nwf::NComVariant();

    RequireHoldable(area);
    nwf::NComVariant block =
        MakeVariantArray({{static_cast<uint32_t>(area.Rows()), 1}, {static_cast<uint32_t>(area.Columns()), 1}});
    for (const auto& [cell, value] : CellsWithin(cells, area)) {
        const int32_t indexes[] = {static_cast<int32_t>(cell.row - area.first.row + 1),
                                   static_cast<int32_t>(cell.column - area.first.column + 1)};
        Check(SafeArrayPutElement(block.parray, indexes, &value));
    }
    return block;
}

void Range::Write(const VARIANT& values) {
    const Area& area = Block();
    const ValueGrid grid(values);
    RequireHoldable(area);
    CellMap& cells = Sheet().Edit(Layer::Value);
    ForEachCell(area, [&](Cell cell) {
        const VARIANT& value = grid.At(cell.row - area.first.row, cell.column - area.first.column);
        if (value.vt == VT_EMPTY) {
            cells.erase(cell);
        } else {
            cells[cell] = CopyOf(value);
        }
    });
    AnnounceChange();
}

void Range::AnnounceChange() {
    Sheet().Book().Owner().Events().SheetChange(Sheet(), *this);
}

nwf::NComVariant Range::ClearContents() {
    std::erase_if(Sheet().Edit(Layer::Value), [this](const auto& entry) { return Block().Contains(entry.first); });
    AnnounceChange();
    return CopyOf(IntegerVariant(VARIANT_TRUE, VT_BOOL));
}

}  // namespace standin
