// Finds the library at run time, as the real host does.
#pragma once

#include "runtime/host_app_service.h"

namespace standin {

using LibraryEntry = decltype(&InitJsApiHostService);

// Loads ../lib/libdivozazu.so, seen from the running program, for good. Throws std::runtime_error when it cannot.
LibraryEntry LoadLibrary();

}  // namespace standin
