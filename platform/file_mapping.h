// Named sections of memory. A section, and its name, last until its last handle is closed and its last view unmapped.
//
// The application, the script host and the library share one process, so the names are those of the process.
#pragma once

#include "platform/kernel.h"

// In place of a file: the section is backed by memory alone. No other kind is modelled.
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(intptr_t{-1}))

inline constexpr DWORD PAGE_READWRITE = 4;
inline constexpr DWORD FILE_MAP_ALL_ACCESS = 0xF001F;

struct MEMORY_BASIC_INFORMATION {
    void* BaseAddress;
    void* AllocationBase;
    DWORD AllocationProtect;
    size_t RegionSize;  // from BaseAddress to the end of the view
    DWORD State;
    DWORD Protect;
    DWORD Type;
};
static_assert(sizeof(MEMORY_BASIC_INFORMATION) == 48);

extern "C" {

// A new section is all zero. When the name is taken, this opens that section, whatever its size, and leaves
// ERROR_ALREADY_EXISTS.
DIVOZAZU_API HANDLE CreateFileMappingW(HANDLE file, SECURITY_ATTRIBUTES* security, DWORD protection, DWORD sizeHigh,
                                       DWORD sizeLow, const char16_t* name);
DIVOZAZU_API HANDLE OpenFileMappingW(DWORD access, BOOL isInherited, const char16_t* name);
// A size of 0 maps up to the end. Only offset 0 is modelled.
DIVOZAZU_API void* MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow, size_t size);
DIVOZAZU_API BOOL UnmapViewOfFile(const void* view);
// Describes a view by its address, and answers the bytes written: 0 for any other address.
DIVOZAZU_API size_t VirtualQuery(const void* view, MEMORY_BASIC_INFORMATION* information, size_t informationSize);
}

struct ViewUnmapper {
    void operator()(void* view) const { UnmapViewOfFile(view); }
};
using MappedView = std::unique_ptr<void, ViewUnmapper>;
