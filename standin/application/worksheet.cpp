/*
 * Holds the cells of one sheet in a map for each layer and hands them out as ranges or as whole
 * maps. Reading goes through Read, and changes go through Edit, which checks protection and marks
 * the workbook as changed. After Disconnect the sheet has no workbook, and RequireOpen makes its
 * calls refuse.
 */
#include "standin/application/worksheet.h"

#include "standin/application/application.h"
#include "standin/application/range.h"

namespace standin {

const VirtualTable<Worksheet>& Worksheet::Table() {
    static const auto table = VirtualTable<Worksheet>()
                                  .Counted()
                                  .Serve<&Worksheet::Activate>(WorksheetEntries::Activate)
                                  .Serve<&Worksheet::Name>(WorksheetEntries::GetName)
                                  .Serve<&Worksheet::Rename>(WorksheetEntries::PutName)
                                  .Serve<&Worksheet::Cells>(WorksheetEntries::Cells)
                                  .Serve<&Worksheet::RangeBetween>(WorksheetEntries::Range)
                                  .Serve<&Worksheet::Protect>(IWorksheet::Protect);
    return table;
}

Worksheet::Worksheet(Workbook& book, QString name, CellMap values)
    : ModelObject(WorksheetEntries::kClass, Table().FacetOf(this)), book_(&book), name_(std::move(name)) {
    layers_[Layer::Value] = std::move(values);
}

void Worksheet::Disconnect() {
    book_ = nullptr;
    layers_.clear();
}

void Worksheet::RequireOpen() const {
    Require(book_ != nullptr, kDisconnected);
}

Workbook& Worksheet::Book() const {
    RequireOpen();
    return *book_;
}

QString Worksheet::Name() const {
    RequireOpen();
    return name_;
}

ComPtr<Range> Worksheet::Cells() {
    return MakeCounted<Range>(*this, kWholeSheet);
}

ComPtr<Range> Worksheet::RangeBetween(const VARIANT& corner, const VARIANT& otherCorner) {
    const Area area = AreaOf(corner);
    // With one corner the area is that corner's own, which may itself be a block; with two it
    // spans both.
    return MakeCounted<Range>(*this, IsMissing(otherCorner) ? area : area.Spanning(AreaOf(otherCorner)));
}

const CellMap& Worksheet::Read(Layer layer) {
    RequireOpen();
    // Indexing creates a layer that is not there yet, so an unused layer reads as empty. This is
    // also why the method is not const.
    return layers_[layer];
}

CellMap& Worksheet::Edit(Layer layer) {
    RequireOpen();
    // Refusing comes before marking, so a refused edit leaves the saved state alone.
    Require(!isProtected_, kProtected);
    // Marks the workbook as soon as the map is handed out, whether or not the caller then alters
    // it.
    book_->MarkChanged();
    return layers_[layer];
}

void Worksheet::Activate() {
    Book().Activate(*this);
}

void Worksheet::Rename(BSTR name) {
    const QString newName = ToQString(BstrView(name));
    const Worksheet* namesake = FindNamed(Book().SheetList(), newName);
    // Names are compared without regard to case. The sheet may match itself, so "Data" can become
    // "DATA".
    Require(!newName.isEmpty() && (!namesake || namesake == this));
    // Follows the check of the name, so that a refused name does not mark the workbook as changed.
    // Book has already made sure that book_ is set.
    book_->ChangeStructure();
    name_ = newName;
}

void Worksheet::Protect(const VARIANT& /*password*/, const VARIANT& /*drawingObjects*/, const VARIANT& contents) {
    RequireOpen();
    // A later call with false leaves an earlier protection in force.
    isProtected_ |= BooleanOr(contents, true);
}

Area Worksheet::AreaOf(const VARIANT& corner) const {
    if (corner.vt == VT_BSTR) return Area::Parse(TextOf(corner));
    const Range* range = ModelObjectIn<Range>(corner);
    // Refuses a value that holds no range, and a range of another sheet, whose block would
    // otherwise be applied to this one.
    Require(range && &range->Sheet() == this);
    return range->Block();
}

void RequireHoldable(const Area& area) {
    // The limit is four times the last row, so it allows about four columns of full height, or a
    // wider block with fewer rows.
    constexpr int64_t kMostCells = 4 * kWholeSheet.last.row;
    Require(area.Count() <= kMostCells, E_OUTOFMEMORY);
}

void ForEachCell(const Area& area, const std::function<void(Cell)>& visit) {
    // Checked before the first visit, so a block that is too large is refused whole and not partly
    // visited.
    RequireHoldable(area);
    // Both ends are included: from row 0, column 0 to row 1, column 2 there are six visits, three
    // for each row.
    for (int64_t row = area.first.row; row <= area.last.row; ++row) {
        for (int64_t column = area.first.column; column <= area.last.column; ++column) visit({row, column});
    }
}

}  // namespace standin
