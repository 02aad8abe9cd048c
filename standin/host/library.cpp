/*
 * Opens the shared library by a path relative to the program's own executable, not the working
 * directory, and looks up its entry function.
 */
#include "standin/host/library.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace standin {

LibraryEntry LoadLibrary() {
    const auto path = std::filesystem::canonical("/proc/self/exe").parent_path() / "../lib/libdivozazu.so";
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = library ? dlsym(library, "InitJsApiHostService") : nullptr;
    // dlerror tells of the latest failure, so this one throw serves both a failed dlopen and a
    // missing symbol.
    if (!entry) throw std::runtime_error(dlerror());
    return reinterpret_cast<LibraryEntry>(entry);
}

}  // namespace standin
