// The shell's main-thread call service. It stands apart from `IShellService` so that the binding tables, which all see
// that interface, need not parse <functional>.
#pragma once

#include <functional>

#include "platform/host.h"

// Any thread may call it. The function runs later.
inline constexpr IShellService::Slot<80, void(std::function<void()> function)> CallOnMainThread{};
