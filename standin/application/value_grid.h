// Values on their way into the application.
#pragma once

#include <vector>

#include "platform/owners.h"

namespace standin {

// What a cell can hold.
inline constexpr KindSet kCellKinds = kScalarKinds | KindSet{VT_BSTR};

// A single value, a row or a block of them, as the application is given it.
struct ValueGrid {
    // Refuses what a cell cannot hold.
    explicit ValueGrid(const VARIANT& source);

    // Counted from 0. A single value fills every place and a row is repeated; beyond an array all is empty.
    const VARIANT& At(int64_t row, int64_t column) const;

    uint32_t rank = 0;
    int64_t rows = 1;
    int64_t columns = 1;
    std::vector<nwf::NComVariant> values;  // row by row
};

}  // namespace standin
