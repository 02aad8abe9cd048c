/*
 * Keeps the table that turns opaque handle values into shared objects, and an error code for each
 * thread. An open handle owns one reference; KernelObjectOf hands out another, so an object in use
 * survives a CloseHandle on a different thread.
 */
#include <mutex>
#include <unordered_map>

#include "platform/kernel_object.h"

namespace {

thread_local DWORD lastError = ERROR_SUCCESS;

struct HandleTable {
    std::mutex mutex;
    std::unordered_map<HANDLE, std::shared_ptr<KernelObject>> objects;
    uintptr_t lastValue = 0;
};

// Never destroyed: other statics close their handles while the process exits.
HandleTable& Handles() {
    static HandleTable& table = *new HandleTable;
    return table;
}

std::shared_ptr<KernelObject> TakeObject(HANDLE handle) {
    HandleTable& table = Handles();
    const std::lock_guard lock(table.mutex);
    // Only the table entry goes under the lock. The reference is returned, so the object's
    // destructor runs after unlocking and may use the table itself.
    auto entry = table.objects.extract(handle);
    return entry ? std::move(entry.mapped()) : nullptr;
}

}  // namespace

HANDLE NewHandle(std::shared_ptr<KernelObject> object) {
    HandleTable& table = Handles();
    const std::lock_guard lock(table.mutex);
    // Values run 4, 8, 12 and so on; counting starts above zero because null means failure.
    const auto handle = reinterpret_cast<HANDLE>(table.lastValue += 4);
    table.objects.emplace(handle, std::move(object));
    return handle;
}

std::shared_ptr<KernelObject> KernelObjectOf(HANDLE handle) {
    HandleTable& table = Handles();
    const std::lock_guard lock(table.mutex);
    const auto entry = table.objects.find(handle);
    return entry == table.objects.end() ? nullptr : entry->second;
}

BOOL CloseHandle(HANDLE handle) {
    if (TakeObject(handle)) return true;
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
}

DWORD GetLastError() {
    return lastError;
}

void SetLastError(DWORD code) {
    lastError = code;
}
