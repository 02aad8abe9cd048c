// What a handle stands for. Internal to the platform library.
#pragma once

#include <memory>

#include "platform/kernel.h"

// Lives until its handle is closed and the last function that is using it has returned.
class KernelObject {
public:
    KernelObject() = default;
    KernelObject(const KernelObject&) = delete;
    KernelObject& operator=(const KernelObject&) = delete;
    virtual ~KernelObject() = default;
};

// Handle values are never used twice, so a stale handle is refused and cannot reach another object.
HANDLE NewHandle(std::shared_ptr<KernelObject> object);

// Null for anything but an open handle.
std::shared_ptr<KernelObject> KernelObjectOf(HANDLE handle);

// Null, with ERROR_INVALID_HANDLE, for anything but an open handle to an object of this kind.
template <class Kind>
std::shared_ptr<Kind> ObjectOf(HANDLE handle) {
    std::shared_ptr<Kind> object = std::dynamic_pointer_cast<Kind>(KernelObjectOf(handle));
    if (!object) SetLastError(ERROR_INVALID_HANDLE);
    return object;
}

// Leaves the code for GetLastError and gives the answer with which a function fails.
template <class Answer = std::nullptr_t>
Answer FailWith(DWORD code, Answer answer = {}) {
    SetLastError(code);
    return answer;
}
