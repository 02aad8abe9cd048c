/*
 * Serves fonts and interiors with one class, whose two factories differ only in the table and
 * model class they pass. Each property has its own layer on the sheet, which stores values only
 * for cells that were given one. Reading has to fill the gaps with the initial value, and writing
 * stores an entry for each cell of the block.
 */
#include "standin/application/cell_formats.h"

#include "standin/application/range.h"

namespace standin {
namespace {

// What a cell has until it is given something else, which is converted to the same kind.
nwf::NComVariant InitialFormat(Layer layer) {
    constexpr int32_t kPoints = 11;
    constexpr int32_t kWhite = 0xFFFFFF;
    if (layer == Layer::Bold) return CopyOf(IntegerVariant(VARIANT_FALSE, VT_BOOL));
    if (layer == Layer::FontName) return TextVariant("Sans");
    // The variant type matters as much as the value, because Put converts to it: a font size given
    // as the integer 12 is stored as a VT_R8.
    return layer == Layer::FontSize ? Converted(IntegerVariant(kPoints), VT_R8) : CopyOf(IntegerVariant(kWhite));
}

class CellFormat final : public CellBlock {
public:
    CellFormat(const ModelClass& modelClass, const VirtualTable<CellFormat>& table, Worksheet& sheet, const Area& area)
        : CellBlock(modelClass, table.FacetOf(this), sheet, area) {}

    // The layer is a template argument so that each property yields a separate member function for
    // the table to point at.
    template <Layer Property>
    nwf::NComVariant Get() const {
        return Common(Property);
    }
    template <Layer Property>
    void Put(const VARIANT& value) {
        // The conversion is finished before Fill starts, so if it fails no cell has been changed.
        Fill(Property, Converted(value, InitialFormat(Property).vt));
    }

private:
    nwf::NComVariant Common(Layer layer) const {
        auto given = CellsWithin(Sheet().Read(layer), Block()) | std::views::values;
        // If some cell has no stored value, the block can only agree on the initial one. With
        // three cells, two of them set to size 14, the count is 2 and not 3, so 14 is compared
        // with 11 and the answer is null. With nothing stored, the comparison passes trivially and
        // the initial value is returned.
        nwf::NComVariant common =
            std::ranges::distance(given) == Block().Count() ? CopyOf(given.front()) : InitialFormat(layer);
        // Keeps its own copy of the text, so it does not depend on the variant that is moved out
        // below.
        const auto isAlike = [text = TextOf(common)](const VARIANT& value) { return TextOf(value) == text; };
        return std::ranges::all_of(given, isAlike) ? std::move(common) : CopyOf(IntegerVariant(0, VT_NULL));
    }

    void Fill(Layer layer, const VARIANT& value) {
        CellMap& cells = Sheet().Edit(layer);
        ForEachCell(Block(), [&](Cell cell) { cells[cell] = CopyOf(value); });
    }
};

}  // namespace

ComPtr<ModelObject> MakeFont(Worksheet& sheet, const Area& area) {
    // Static, because the table is shared by all fonts and must outlive each of them.
    static const auto table = VirtualTable<CellFormat>()
                                  .Counted()
                                  .Serve<&CellFormat::Get<Layer::Bold>>(FontEntries::GetBold)
                                  .Serve<&CellFormat::Put<Layer::Bold>>(FontEntries::PutBold)
                                  .Serve<&CellFormat::Get<Layer::FontName>>(FontEntries::GetName)
                                  .Serve<&CellFormat::Put<Layer::FontName>>(FontEntries::PutName)
                                  .Serve<&CellFormat::Get<Layer::FontSize>>(FontEntries::GetSize)
                                  .Serve<&CellFormat::Put<Layer::FontSize>>(FontEntries::PutSize);
    return MakeCounted<CellFormat>(FontEntries::kClass, table, sheet, area);
}

ComPtr<ModelObject> MakeInterior(Worksheet& sheet, const Area& area) {
    static const auto table = VirtualTable<CellFormat>()
                                  .Counted()
                                  .Serve<&CellFormat::Get<Layer::Color>>(InteriorEntries::GetColor)
                                  .Serve<&CellFormat::Put<Layer::Color>>(InteriorEntries::PutColor);
    return MakeCounted<CellFormat>(InteriorEntries::kClass, table, sheet, area);
}

}  // namespace standin
