/*
 * Wraps dlopen and dlsym, turning their failures into a stored message. A later successful lookup
 * leaves that message in place, which LoadedFunctions relies on to judge a whole table.
 */
#include "frontend/desktop/SharedLibrary.h"

#include <dlfcn.h>

namespace desktop {

SharedLibrary::SharedLibrary(const char* soname) : _handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (_handle == nullptr) {
        const char* why = dlerror();
        _error = why != nullptr ? why : std::string("cannot load ") + soname;
    }
}

void* SharedLibrary::FindSymbol(const char* name) {
    if (_handle == nullptr) {
        return nullptr;
    }
    // Clears any older error, so that the message read below belongs to this lookup.
    dlerror();
    void* symbol = dlsym(_handle, name);
    if (symbol == nullptr) {
        const char* why = dlerror();
        _error = why != nullptr ? why : std::string("no ") + name;
    }
    return symbol;
}

} // namespace desktop
