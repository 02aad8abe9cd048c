#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include "platform/element.h"
#include "platform/owners.h"

namespace {

// The kind of the elements lies in the last four bytes of a hidden header.
constexpr size_t kHeaderSize = 16;
constexpr uint64_t kMaxDataSize = std::numeric_limits<uint32_t>::max();

std::span<const SAFEARRAYBOUND> StoredBounds(const SAFEARRAY& array) {
    return {
        reinterpret_cast<const SAFEARRAYBOUND*>(reinterpret_cast<const char*>(&array) + offsetof(SAFEARRAY, rgsabound)),
        array.cDims};
}

const SAFEARRAYBOUND& BoundOf(const SAFEARRAY& array, uint32_t dimension) {
    return StoredBounds(array)[array.cDims - dimension];
}

VARTYPE KindOf(const SAFEARRAY& array) {
    return static_cast<VARTYPE>(reinterpret_cast<const uint32_t*>(&array)[-1]);
}

uint16_t FeaturesOf(VARTYPE kind) {
    switch (kind) {
        case VT_BSTR:
            return FADF_HAVEVARTYPE | FADF_BSTR;
        case VT_UNKNOWN:
            return FADF_HAVEVARTYPE | FADF_UNKNOWN;
        case VT_DISPATCH:
            return FADF_HAVEVARTYPE | FADF_DISPATCH;
        case VT_VARIANT:
            return FADF_HAVEVARTYPE | FADF_VARIANT;
        default:
            return FADF_HAVEVARTYPE;
    }
}

// Saturates just above kMaxDataSize.
uint64_t CountOf(std::span<const SAFEARRAYBOUND> bounds) {
    uint64_t count = 1;
    for (const SAFEARRAYBOUND& bound : bounds) count = std::min(count * bound.cElements, kMaxDataSize + 1);
    return count;
}

char* ElementAt(const SAFEARRAY& array, uint64_t position) {
    return static_cast<char*>(array.pvData) + position * array.cbElements;
}

// Null when an index is out of its bounds.
char* FindElement(const SAFEARRAY& array, const int32_t* indexes) {
    uint64_t position = 0;
    for (uint32_t dimension = array.cDims; dimension > 0; --dimension) {
        const SAFEARRAYBOUND& bound = BoundOf(array, dimension);
        const int64_t offset = int64_t{indexes[dimension - 1]} - bound.lLbound;
        if (offset < 0 || offset >= bound.cElements) return nullptr;
        position = position * bound.cElements + static_cast<uint64_t>(offset);
    }
    return ElementAt(array, position);
}

}  // namespace

SAFEARRAY* SafeArrayCreate(VARTYPE kind, uint32_t rank, const SAFEARRAYBOUND* bounds) {
    const uint32_t elementSize = ElementSize(kind);
    if (elementSize == 0 || !bounds || rank == 0 || rank > std::numeric_limits<uint16_t>::max()) return nullptr;
    const uint64_t dataSize = CountOf({bounds, rank}) * elementSize;
    if (dataSize > kMaxDataSize) return nullptr;

    // Header, descriptor and data share one block.
    const size_t boundsOffset = kHeaderSize + offsetof(SAFEARRAY, rgsabound);
    const size_t dataOffset = boundsOffset + rank * sizeof(SAFEARRAYBOUND);
    auto* block = static_cast<char*>(std::calloc(1, dataOffset + dataSize));
    if (!block) return nullptr;

    auto* array = reinterpret_cast<SAFEARRAY*>(block + kHeaderSize);
    reinterpret_cast<uint32_t*>(array)[-1] = kind;
    *array = {static_cast<uint16_t>(rank), FeaturesOf(kind), elementSize, 0, block + dataOffset, {}};
    std::reverse_copy(bounds, bounds + rank, reinterpret_cast<SAFEARRAYBOUND*>(block + boundsOffset));
    return array;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE kind, int32_t lowerBound, uint32_t count) {
    const SAFEARRAYBOUND bound{count, lowerBound};
    return SafeArrayCreate(kind, 1, &bound);
}

HRESULT SafeArrayDestroy(SAFEARRAY* array) {
    if (!array) return S_OK;
    if (array->cLocks != 0) return DISP_E_ARRAYISLOCKED;
    const VARTYPE kind = KindOf(*array);
    if (!kScalarKinds.Contains(kind)) {
        const uint64_t count = CountOf(StoredBounds(*array));
        for (uint64_t i = 0; i < count; ++i) FreeElement(kind, ElementAt(*array, i));
    }
    std::free(reinterpret_cast<char*>(array) - kHeaderSize);
    return S_OK;
}

HRESULT SafeArrayCopy(const SAFEARRAY* array, SAFEARRAY** copy) {
    if (!copy) return E_INVALIDARG;
    *copy = nullptr;
    if (!array) return S_OK;

    const VARTYPE kind = KindOf(*array);
    const auto stored = StoredBounds(*array);
    const std::vector<SAFEARRAYBOUND> bounds(stored.rbegin(), stored.rend());
    SafeArrayPtr made(SafeArrayCreate(kind, array->cDims, bounds.data()));
    if (!made) return E_OUTOFMEMORY;

    const uint64_t count = CountOf(stored);
    if (kScalarKinds.Contains(kind)) {
        std::memcpy(made->pvData, array->pvData, count * array->cbElements);
    } else {
        for (uint64_t i = 0; i < count; ++i) {
            const HRESULT status = CopyElement(kind, ElementAt(*made, i), ElementAt(*array, i));
            if (Failed(status)) return status;
        }
    }
    *copy = made.release();
    return S_OK;
}

uint32_t SafeArrayGetDim(const SAFEARRAY* array) {
    return array ? array->cDims : 0;
}

uint32_t SafeArrayGetElemsize(const SAFEARRAY* array) {
    return array ? array->cbElements : 0;
}

HRESULT SafeArrayGetVartype(const SAFEARRAY* array, VARTYPE* kind) {
    if (!array || !kind) return E_INVALIDARG;
    *kind = KindOf(*array);
    return S_OK;
}

HRESULT SafeArrayGetLBound(const SAFEARRAY* array, uint32_t dimension, int32_t* bound) {
    if (!array || !bound) return E_INVALIDARG;
    if (dimension == 0 || dimension > array->cDims) return DISP_E_BADINDEX;
    *bound = BoundOf(*array, dimension).lLbound;
    return S_OK;
}

HRESULT SafeArrayGetUBound(const SAFEARRAY* array, uint32_t dimension, int32_t* bound) {
    const HRESULT status = SafeArrayGetLBound(array, dimension, bound);
    if (Succeeded(status)) *bound = static_cast<int32_t>(int64_t{*bound} + BoundOf(*array, dimension).cElements - 1);
    return status;
}

HRESULT SafeArrayGetElement(const SAFEARRAY* array, const int32_t* indexes, void* element) {
    if (!array || !indexes || !element) return E_INVALIDARG;
    const char* stored = FindElement(*array, indexes);
    return stored ? CopyElement(KindOf(*array), element, stored) : DISP_E_BADINDEX;
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, const int32_t* indexes, const void* element) {
    if (!array || !indexes) return E_INVALIDARG;
    const VARTYPE kind = KindOf(*array);
    const bool passedAsItself = kind == VT_BSTR || kObjectKinds.Contains(kind);
    if (!element && !passedAsItself) return E_INVALIDARG;
    char* stored = FindElement(*array, indexes);
    if (!stored) return DISP_E_BADINDEX;

    VARIANT room{};  // as large and as aligned as any element
    if (const HRESULT status = CopyElement(kind, &room, passedAsItself ? static_cast<const void*>(&element) : element);
        Failed(status))
        return status;
    FreeElement(kind, stored);
    std::memcpy(stored, &room, array->cbElements);
    return S_OK;
}

HRESULT SafeArrayLock(SAFEARRAY* array) {
    if (!array) return E_INVALIDARG;
    ++array->cLocks;
    return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY* array) {
    if (!array) return E_INVALIDARG;
    if (array->cLocks == 0) return E_UNEXPECTED;
    --array->cLocks;
    return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data) {
    if (!array || !data) return E_INVALIDARG;
    *data = array->pvData;
    return SafeArrayLock(array);
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array) {
    return SafeArrayUnlock(array);
}
