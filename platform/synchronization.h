// Events and processes, and waiting for them.
#pragma once

#include "platform/kernel.h"

inline constexpr DWORD INFINITE = 0xFFFFFFFF;
inline constexpr DWORD MAXIMUM_WAIT_OBJECTS = 64;

inline constexpr DWORD WAIT_OBJECT_0 = 0;
inline constexpr DWORD WAIT_TIMEOUT = 0x102;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

inline constexpr DWORD SYNCHRONIZE = 0x100000;

struct MSG {
    void* hwnd;
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
    DWORD time;
    int32_t x;
    int32_t y;
};
static_assert(sizeof(MSG) == 48);

inline constexpr uint32_t PM_NOREMOVE = 0;

extern "C" {

// Makes an event that resets itself, or opens the one of that name and leaves ERROR_ALREADY_EXISTS. A signal stays
// until one waiter takes it, and the event is gone with its last handle. A name is shared by the processes of one user
// that have the same temporary folder; an event without one is private. Manual reset is not supported.
DIVOZAZU_API HANDLE CreateEventW(SECURITY_ATTRIBUTES* security, BOOL isResetManually, BOOL isSignalled,
                                 const char16_t* name);
DIVOZAZU_API BOOL SetEvent(HANDLE event);

// The handle is signalled once the process has ended, whether or not its parent has noticed.
DIVOZAZU_API HANDLE OpenProcess(DWORD access, BOOL isInherited, DWORD processId);

DIVOZAZU_API DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// Answers WAIT_OBJECT_0 plus the lowest position that is signalled, and takes that signal alone. Waiting for all is not
// supported.
DIVOZAZU_API DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitsForAll, DWORD milliseconds);

// No thread has window messages here, so there is never one.
DIVOZAZU_API BOOL PeekMessageA(MSG* message, void* window, uint32_t first, uint32_t last, uint32_t removal);
}
