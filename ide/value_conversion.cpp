#include "ide/value_conversion.h"

#include <algorithm>
#include <cstring>

namespace {

// A number that has the same bits on both sides.
struct NumberKind {
    VARTYPE kind;
    JdeVarType type;
    size_t size;
};

// Where two kinds have one tag, the tag comes back as the first of them.
constexpr NumberKind kNumberKinds[] = {
    {VT_I4, JdeVarType::Int32, 4},   {VT_R8, JdeVarType::Double, 8},   {VT_DATE, JdeVarType::Date, 8},
    {VT_R4, JdeVarType::Float, 4},   {VT_I2, JdeVarType::Int16, 2},    {VT_UI2, JdeVarType::UInt16, 2},
    {VT_UI4, JdeVarType::UInt32, 4}, {VT_I8, JdeVarType::Int64, 8},    {VT_UI8, JdeVarType::UInt64, 8},
    {VT_INT, JdeVarType::Int32, 4},  {VT_UINT, JdeVarType::UInt32, 4},
};

template <class Key>
const NumberKind* FindNumberKind(Key NumberKind::*column, Key key) {
    const NumberKind* found = std::ranges::find(kNumberKinds, key, column);
    return found != std::end(kNumberKinds) ? found : nullptr;
}

// Arrays to lists

// Empty when the element cannot be read.
nwf::NComVariant ReadSafeArrayElement(const SAFEARRAY& array, const int32_t* indexes, VARTYPE kind) {
    nwf::NComVariant element;
    if (kind == VT_VARIANT) {
        SafeArrayGetElement(&array, indexes, static_cast<VARIANT*>(&element));
    } else if (ToJdeVarType(kind) && kind != VT_SAFEARRAY) {
        SafeArrayGetElement(&array, indexes, &element.llVal);
        element.vt = kind;
    }
    return element;
}

// A list of what `convert` makes of each index of the dimension.
template <class Convert>
NJdeIpcVar ListAlong(const SAFEARRAY& array, uint32_t dimension, Convert convert) {
    int32_t first = 0;
    int32_t last = -1;
    SafeArrayGetLBound(&array, dimension, &first);
    SafeArrayGetUBound(&array, dimension, &last);
    // Counted modulo 2^32, as the upper bound of an empty dimension may have wrapped round.
    NJdeIpcVarList items(static_cast<uint32_t>(int64_t{last} - first + 1));
    int64_t index = first;
    for (NJdeIpcVar& item : items.Values()) item = convert(static_cast<int32_t>(index++));
    return NJdeIpcVar::FromElements(items.Values());
}

NJdeIpcVar SafeArrayToIpc(const VARIANT& value) {
    if ((value.vt & VT_BYREF) != 0 || !value.parray) return {};
    const SAFEARRAY& array = *value.parray;
    const uint32_t rank = SafeArrayGetDim(&array);
    VARTYPE kind = value.vt & VT_TYPEMASK;
    if (rank > 2 || (value.vt == VT_SAFEARRAY && Failed(SafeArrayGetVartype(&array, &kind)))) return {};

    return ListAlong(array, 1, [&](int32_t row) {
        const auto cell = [&](int32_t column) {
            const int32_t indexes[] = {row, column};
            return ScriptValueToIpc(ReadSafeArrayElement(array, indexes, kind));
        };
        return rank == 2 ? ListAlong(array, 2, cell) : cell(0);
    });
}

// Lists to arrays

// A list seen as rows and columns. One that does not start with a list is a single column.
class Grid {
public:
    explicit Grid(const NJdeIpcVar& list) : rows_(list.Elements()), firstRowSize_(rows_.front().Elements().size()) {}

    uint32_t Rank() const { return firstRowSize_ == 0 ? 1 : 2; }
    size_t RowCount() const { return rows_.size(); }
    size_t ColumnCount() const { return std::max<size_t>(firstRowSize_, 1); }
    // The cells that the row has, which may be fewer than there are columns.
    std::span<const NJdeIpcVar> Row(size_t row) const {
        if (Rank() == 1) return rows_.subspan(row, 1);
        const auto cells = rows_[row].Elements();
        return cells.first(std::min(cells.size(), firstRowSize_));
    }

private:
    std::span<const NJdeIpcVar> rows_;
    size_t firstRowSize_;
};

NJSVariant IpcListToSafeArray(const NJdeIpcVar& list) {
    const Grid grid(list);
    const SAFEARRAYBOUND bounds[] = {{static_cast<uint32_t>(grid.RowCount()), 0},
                                     {static_cast<uint32_t>(grid.ColumnCount()), 0}};
    SafeArrayPtr array(SafeArrayCreate(VT_VARIANT, grid.Rank(), bounds));
    // An empty value in its place would clear what the peer meant to write.
    if (!array) throw std::bad_alloc();

    // Moved into place, where putting them would copy a nested array once for every level above it.
    auto* const cells = static_cast<VARIANT*>(array->pvData);
    for (size_t row = 0; row < grid.RowCount(); ++row) {
        size_t column = 0;
        for (const NJdeIpcVar& cell : grid.Row(row)) {
            IpcToScriptValue(cell).DetachToVariant(&cells[row + column++ * grid.RowCount()]);
        }
    }
    NJSVariant value;
    value.vt = VT_ARRAY | VT_VARIANT;
    value.parray = array.release();
    return value;
}

}  // namespace

std::optional<JdeVarType> ToJdeVarType(VARTYPE kind) {
    if (const NumberKind* number = FindNumberKind(&NumberKind::kind, kind)) return number->type;
    if (kObjectKinds.Contains(kind)) return JdeVarType::Object;
    if (kind == VT_BSTR) return JdeVarType::Text;
    if (kind == VT_BOOL) return JdeVarType::Bool;
    if (kind == VT_VARIANT) return JdeVarType::Any;
    if (kind == VT_SAFEARRAY || kind == VT_ARRAY) return JdeVarType::List;
    if (kind == kKindPointer) return JdeVarType::Function;
    return std::nullopt;
}

NJdeIpcVar ScriptValueToIpc(const VARIANT& value) {
    if ((value.vt & VT_ARRAY) != 0 || value.vt == VT_SAFEARRAY) return SafeArrayToIpc(value);
    if (const NumberKind* number = FindNumberKind(&NumberKind::kind, value.vt)) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value.llVal, number->size);
        return NJdeIpcVar::FromBits(number->type, bits);
    }
    NJdeIpcVar converted;
    if (value.vt == VT_BSTR) converted.SetString(value.bstrVal, -1);
    if (value.vt == VT_BOOL) converted.SetBool(value.boolVal != VARIANT_FALSE);
    if (value.vt == kKindPointer) converted.SetFunc(value.ullVal);
    if (kObjectKinds.Contains(value.vt)) converted.SetObject(value.ullVal);
    return converted;
}

NJSVariant IpcToScriptValue(const NJdeIpcVar& value) {
    const JdeVarType type = value.GetType();
    if (type == JdeVarType::List) return IpcListToSafeArray(value);
    NJSVariant converted;
    if (type == JdeVarType::Text) converted.AssignWideString(value.GetString());
    if (type == JdeVarType::Bool) converted.SetBool(value.ToBool());
    if (const NumberKind* number = FindNumberKind(&NumberKind::type, type)) {
        converted.SetInt64As(static_cast<int64_t>(value.Bits()), number->kind);
    }
    return converted;
}

uint64_t CountArrayCells(const NJdeIpcVar& value) {
    if (value.GetType() != JdeVarType::List) return 0;
    const Grid grid(value);
    uint64_t count = uint64_t{grid.RowCount()} * grid.ColumnCount();
    for (size_t row = 0; row < grid.RowCount(); ++row) {
        for (const NJdeIpcVar& cell : grid.Row(row)) count += CountArrayCells(cell);
    }
    return count;
}
