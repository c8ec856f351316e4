/*
 * Wraps dlopen, dlsym and dlclose, with the handle's deleter deciding whether the library is
 * unloaded.
 */
#include "engine/backends/dynlib/SharedLibrary.h"

#include <dlfcn.h>

namespace eng {

SharedLibrary SharedLibrary::open(std::initializer_list<std::string> names, std::string& error) {
    error.clear();
    for (const std::string& n : names) {
        // RTLD_LOCAL: the library's symbols are found through bind() only, never by other libraries.
        if (void* h = dlopen(n.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            SharedLibrary lib;
            lib.handle_.reset(h);
            lib.name_ = n;
            // Drops the reasons of names that failed earlier: loadCurl() takes any text left here
            // as failure.
            error.clear();
            return lib;
        }
        const char* why = dlerror();
        error += (error.empty() ? "" : "; ") + std::string(why ? why : n + ": cannot be opened");
    }
    if (error.empty())
        error = "no library named";
    return {};
}

void SharedLibraryCloser::operator()(void* handle) const {
    // After keepLoaded() this is false, so the handle goes but the library stays mapped.
    if (close)
        dlclose(handle);
}

void* SharedLibrary::address(const char* symbol) const { return handle_ ? dlsym(handle_.get(), symbol) : nullptr; }

} // namespace eng
