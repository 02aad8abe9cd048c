/*
 * Puts a payload into a named section of shared memory behind its length, and reads it back under
 * the same key. Both Write and Read leave the handle and the view in the buffer, so the writer's
 * buffer must live until another holder has opened the section. MakeBinaryString only holds a
 * section open and does not look at its content.
 */
#include "extended/transfer/shm_buffer.h"

#include <QtEndian>
#include <algorithm>

#include "runtime/qt_text.h"

namespace {

constexpr size_t kLengthSize = sizeof(int32_t);

// The region is counted in whole pages, so this is an upper bound: a section made for 9 bytes
// gives 4096 with pages of that size. A failed query gives 0, which Read refuses.
size_t SizeOfView(const void* view) {
    MEMORY_BASIC_INFORMATION information{};
    return VirtualQuery(view, &information, sizeof information) != 0 ? information.RegionSize : 0;
}

}  // namespace

bool NShmBuffer::Write(int32_t key, const QByteArray& bytes) {
    name = QString::number(key);
    const auto size = static_cast<DWORD>(kLengthSize + static_cast<size_t>(bytes.size()));
    UniqueHandle created(
        CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, WideView(name).data()));
    // For a name in use, Windows returns a valid handle to the existing section, so only the last
    // error tells the two cases apart.
    if (GetLastError() == ERROR_ALREADY_EXISTS) created.reset();
    handle = std::move(created);
    if (!handle) return false;
    view.reset(MapViewOfFile(handle.get(), FILE_MAP_ALL_ACCESS, 0, 0, size));
    if (!view) return false;

    qToLittleEndian<int32_t>(bytes.size(), view.get());
    std::ranges::copy(bytes, static_cast<char*>(view.get()) + kLengthSize);
    return true;
}

bool NShmBuffer::Read(int32_t key, QByteArray& bytes) {
    name = QString::number(key);
    handle.reset(OpenFileMappingW(FILE_MAP_ALL_ACCESS, false, WideView(name).data()));
    if (!handle) return false;
    view.reset(MapViewOfFile(handle.get(), FILE_MAP_ALL_ACCESS, 0, 0, 0));
    const size_t size = view ? SizeOfView(view.get()) : 0;
    if (size < kLengthSize) return false;

    const auto length = qFromLittleEndian<int32_t>(view.get());
    // The sign is tested before the cast, which would turn a negative length into a huge one. The
    // subtraction cannot wrap, as the size was checked above: a view of 4096 bytes allows a length
    // of up to 4092.
    if (length < 0 || static_cast<size_t>(length) > size - kLengthSize) return false;
    bytes.append(static_cast<const char*>(view.get()) + kLengthSize, length);
    return true;
}

void ShmViewDeleter(void* record) {
    // The cast back to the real type is what makes the handle and the name get released.
    delete static_cast<ShmSectionRef*>(record);
}

NJSVariant MakeBinaryString(const char16_t* sectionName) {
    auto record = std::make_unique<ShmSectionRef>();
    if (sectionName && *sectionName) {
        record->name = Bstr(sectionName);
        record->handle.reset(OpenFileMappingW(FILE_MAP_ALL_ACCESS, false, record->name.Get()));
    }
    NJSVariant value;
    value.SetOwner(record.release(), ShmViewDeleter);
    value.vt = kKindBinaryString;
    value.byref = value.OwnedResource();
    return value;
}
