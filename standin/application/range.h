// A block of cells of one sheet.
#pragma once

#include "standin/application/worksheet.h"

namespace standin {

// A range, or an aspect of one. It keeps its sheet, and refuses once the sheet's workbook is closed.
class CellBlock : public ModelObject {
public:
    Worksheet& Sheet() const;
    const Area& Block() const;

protected:
    CellBlock(const ModelClass& modelClass, Facet automation, Worksheet& sheet, const Area& area);

private:
    ComPtr<Worksheet> sheet_;
    Area area_;
};

class Range final : public CellBlock {
public:
    Range(Worksheet& sheet, const Area& area);

private:
    static const VirtualTable<Range>& Table();

    int32_t Row() const { return static_cast<int32_t>(Block().first.row); }
    int32_t Column() const { return static_cast<int32_t>(Block().first.column); }
    int32_t Count() const;
    QString Address(const VARIANT& rowAbsolute, const VARIANT& columnAbsolute, int32_t style,
                    const VARIANT& external) const;

    ComPtr<Range> Item(const VARIANT& row, const VARIANT& column) const;
    ComPtr<Range> Offset(const VARIANT& rows, const VARIANT& columns) const;
    ComPtr<Range> Resize(const VARIANT& rows, const VARIANT& columns) const;
    ComPtr<ModelObject> Font() const;
    ComPtr<ModelObject> Interior() const;

    nwf::NComVariant Values() const;
    void Write(const VARIANT& values);
    void PutItem(const VARIANT& row, const VARIANT& column, LCID, const VARIANT& values) {
        Item(row, column)->Write(values);
    }
    void PutValue(const VARIANT& /*dataType*/, LCID, const VARIANT& values) { Write(values); }
    void PutValue2(LCID, const VARIANT& values) { Write(values); }
    nwf::NComVariant ClearContents();
    void AnnounceChange();
};

}  // namespace standin
