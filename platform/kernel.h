// Handles to kernel objects, and the error code that a failed kernel function leaves behind.
#pragma once

#include <memory>

#include "platform/types.h"

using HANDLE = void*;
using BOOL = int32_t;
using DWORD = uint32_t;

// Always passed as null, which asks for the default: the object is for its owner alone.
struct SECURITY_ATTRIBUTES;

inline constexpr DWORD ERROR_SUCCESS = 0;
inline constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
inline constexpr DWORD ERROR_ACCESS_DENIED = 5;
inline constexpr DWORD ERROR_INVALID_HANDLE = 6;
inline constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr DWORD ERROR_NOT_SUPPORTED = 50;
inline constexpr DWORD ERROR_INVALID_PARAMETER = 87;
inline constexpr DWORD ERROR_ALREADY_EXISTS = 183;

extern "C" {

// False, with ERROR_INVALID_HANDLE, for anything but an open handle.
DIVOZAZU_API BOOL CloseHandle(HANDLE handle);
// Each thread has a code of its own.
DIVOZAZU_API DWORD GetLastError();
DIVOZAZU_API void SetLastError(DWORD code);
}

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;
