/*
 * Copies a single value, or an array of one or two dimensions, into a flat list row by row, and
 * looks places up there according to the rank.
 */
#include "standin/application/value_grid.h"

#include "standin/application/model_object.h"
#include "standin/array_elements.h"

namespace standin {

ValueGrid::ValueGrid(const VARIANT& source) {
    if (HoldsArray(source)) {
        const SAFEARRAY* array = source.parray;
        rank = SafeArrayGetDim(array);
        Require(rank == 1 || rank == 2, DISP_E_TYPEMISMATCH);
        // A one-dimensional array becomes a single row, so its only extent goes across.
        const Extent down = rank == 2 ? ExtentOf(array, 1) : Extent{0, 1};
        const Extent across = ExtentOf(array, rank);
        rows = down.count;
        columns = across.count;
        for (int32_t row = 0; row < rows; ++row) {
            for (int32_t column = 0; column < columns; ++column) {
                // Array indexes start at the lower bound: with bounds 1 to 3, column 0 reads
                // element 1. For one dimension, indexes + 1 skips the row.
                const int32_t indexes[] = {down.first + row, across.first + column};
                values.push_back(ElementOf(array, rank == 2 ? indexes : indexes + 1));
            }
        }
    } else {
        values.push_back(CopyOf(source));
    }
    for (const VARIANT& value : values) Require(kCellKinds.Contains(value.vt), DISP_E_TYPEMISMATCH);
}

const VARIANT& ValueGrid::At(int64_t row, int64_t column) const {
    static constexpr VARIANT kEmpty{};
    // Row 5 of a one-dimensional array thus reads row 0, and a single value always reads element
    // 0.
    if (rank < 2) row = 0;
    if (rank < 1) column = 0;
    return row < rows && column < columns ? values[static_cast<size_t>(row * columns + column)] : kEmpty;
}

}  // namespace standin
