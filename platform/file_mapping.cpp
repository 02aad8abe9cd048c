/*
 * Emulates named shared memory within one process: a section is a zeroed heap block, owned jointly
 * by its handles and its views. Creating or opening stores a reference in the handle table, and
 * mapping stores another in byView, while byName holds weak references that keep nothing alive.
 * The block is freed once both kinds of owner are gone, in either order. One mutex guards both
 * maps.
 */
#include "platform/file_mapping.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "platform/kernel_object.h"

namespace {

struct Section final : KernelObject {
    explicit Section(size_t byteCount) : size(byteCount), bytes(std::calloc(byteCount, 1)) {}
    ~Section() override { std::free(bytes); }

    const size_t size;
    void* const bytes;
};

struct Sections {
    std::mutex mutex;
    std::map<std::u16string, std::weak_ptr<Section>, std::less<>> byName;
    // All views of a section have one address.
    std::multimap<const void*, std::shared_ptr<Section>> byView;

    std::shared_ptr<Section> Find(const char16_t* name) {
        // Sweeping here is what removes the names of dead sections; nothing else prunes byName.
        std::erase_if(byName, [](const auto& entry) { return entry.second.expired(); });
        const auto entry = name ? byName.find(name) : byName.end();
        // Closing a handle does not take this mutex, so a section can expire after the sweep. Then
        // lock() gives null, and the name counts as free.
        return entry == byName.end() ? nullptr : entry->second.lock();
    }
};

// Never destroyed: other statics unmap their views while the process exits.
Sections& TheSections() {
    static Sections& sections = *new Sections;
    return sections;
}

}  // namespace

HANDLE CreateFileMappingW(HANDLE file, SECURITY_ATTRIBUTES* security, DWORD protection, DWORD sizeHigh, DWORD sizeLow,
                          const char16_t* name) {
    if (file != INVALID_HANDLE_VALUE || security || protection != PAGE_READWRITE) return FailWith(ERROR_NOT_SUPPORTED);
    // Widened before the shift, since shifting 32 bits by 32 is undefined. High 1 and low 0 give
    // 4294967296 bytes.
    const size_t size = size_t{sizeHigh} << 32 | sizeLow;
    if (size == 0) return FailWith(ERROR_INVALID_PARAMETER);

    Sections& sections = TheSections();
    const std::lock_guard lock(sections.mutex);
    if (auto existing = sections.Find(name)) {
        SetLastError(ERROR_ALREADY_EXISTS);
        return NewHandle(std::move(existing));
    }
    auto section = std::make_shared<Section>(size);
    // Checked before the name is registered, so that no name leads to a section without memory.
    if (!section->bytes) return FailWith(ERROR_NOT_ENOUGH_MEMORY);
    // Assigns instead of emplacing, because an entry that expired after the sweep in Find may
    // still occupy the name.
    if (name && *name) sections.byName[name] = section;
    // Clears any older code: a caller tells a new section from an existing one by GetLastError
    // alone, as both return a handle.
    SetLastError(ERROR_SUCCESS);
    return NewHandle(std::move(section));
}

HANDLE OpenFileMappingW(DWORD /*access*/, BOOL /*isInherited*/, const char16_t* name) {
    if (!name) return FailWith(ERROR_INVALID_PARAMETER);
    Sections& sections = TheSections();
    const std::lock_guard lock(sections.mutex);
    auto section = sections.Find(name);
    return section ? NewHandle(std::move(section)) : FailWith(ERROR_FILE_NOT_FOUND);
}

void* MapViewOfFile(HANDLE mapping, DWORD /*access*/, DWORD offsetHigh, DWORD offsetLow, size_t size) {
    const auto section = ObjectOf<Section>(mapping);
    if (!section) return nullptr;
    if (offsetHigh != 0 || offsetLow != 0) return FailWith(ERROR_NOT_SUPPORTED);
    // A smaller size only passes this test; the view is still the whole section.
    if (size > section->size) return FailWith(ERROR_ACCESS_DENIED);

    Sections& sections = TheSections();
    const std::lock_guard lock(sections.mutex);
    // One entry for each mapping, even at the same address, so two mappings need two unmappings.
    sections.byView.emplace(section->bytes, section);
    return section->bytes;
}

BOOL UnmapViewOfFile(const void* view) {
    Sections& sections = TheSections();
    const std::lock_guard lock(sections.mutex);
    // Removes a single entry, and with it one reference to the section.
    if (sections.byView.extract(view)) return true;
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
}

size_t VirtualQuery(const void* view, MEMORY_BASIC_INFORMATION* information, size_t informationSize) {
    constexpr DWORD kCommitted = 0x1000;
    constexpr DWORD kMapped = 0x40000;

    Sections& sections = TheSections();
    const std::lock_guard lock(sections.mutex);
    // Matches the start of a view only; an address further inside is refused.
    const auto entry = sections.byView.find(view);
    if (entry == sections.byView.end() || !information || informationSize < sizeof *information) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const Section& section = *entry->second;
    *information = {section.bytes, section.bytes, PAGE_READWRITE, section.size, kCommitted, PAGE_READWRITE, kMapped};
    return sizeof *information;
}
