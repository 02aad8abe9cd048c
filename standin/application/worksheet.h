// A sheet and what its cells hold.
#pragma once

#include <map>
#include <ranges>

#include "standin/application/area.h"
#include "standin/application/model_object.h"

namespace standin {

class Range;
class Workbook;

// A sheet keeps each of these apart, for the cells that have been given one.
enum class Layer { Value, Bold, FontName, FontSize, Color };
using CellMap = std::map<Cell, nwf::NComVariant>;

class Worksheet final : public ModelObject {
public:
    Worksheet(Workbook& book, QString name, CellMap values = {});

    // Everything else refuses with kDisconnected from then on.
    void Disconnect();
    void RequireOpen() const;
    Workbook& Book() const;

    QString Name() const;
    ComPtr<Range> Cells();
    // Each corner is an address or a range of this sheet; the second may be missing.
    ComPtr<Range> RangeBetween(const VARIANT& corner, const VARIANT& otherCorner);

    const CellMap& Read(Layer layer);
    // Refuses while the sheet is protected, and marks the workbook as changed.
    CellMap& Edit(Layer layer);

private:
    static const VirtualTable<Worksheet>& Table();

    void Activate();
    void Rename(BSTR name);
    void Protect(const VARIANT& password, const VARIANT& drawingObjects, const VARIANT& contents);
    Area AreaOf(const VARIANT& corner) const;

    Workbook* book_;
    QString name_;
    bool isProtected_ = false;
    std::map<Layer, CellMap> layers_;
};

// Refuses a block that is too large to be held in memory cell by cell.
void RequireHoldable(const Area& area);
// Visits a holdable block row by row.
void ForEachCell(const Area& area, const std::function<void(Cell)>& visit);

// The entries that lie in a block, however large.
inline auto CellsWithin(const CellMap& cells, const Area& area) {
    return std::ranges::subrange(cells.lower_bound(area.first), cells.upper_bound(area.last)) |
           std::views::filter([area](const auto& entry) { return area.Contains(entry.first); });
}

}  // namespace standin
