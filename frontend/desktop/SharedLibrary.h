#pragma once

#include <cstring>
#include <string>

namespace desktop {

/// A shared library opened when it is first needed rather than when the program starts, and kept
/// open for the rest of the run. Every library loaded at the start adds its page faults and
/// relocations to the time before the first frame, those under it included; one loaded here costs
/// that on whichever thread first needs it.
class SharedLibrary {
public:
    /// Opens the library by its shared object name ("libfoo.so.1"), searched as the loader searches.
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return _handle != nullptr; }
    /// Why the library or the last function asked for was not found; empty while nothing failed.
    const std::string& error() const { return _error; }

    /// Points `function` at the library's function `name`; null when it is not there. Every
    /// function missing is noted in error().
    template <typename Function> void Find(Function& function, const char* name) {
        void* symbol = FindSymbol(name);
        static_assert(sizeof function == sizeof symbol);
        std::memcpy(&function, &symbol, sizeof function);
    }

private:
    void* FindSymbol(const char* name);

    void* _handle = nullptr;
    std::string _error;
};

/// A table of a library's functions (a struct of function pointers), loaded once and kept for the
/// run: `bind` points each at its function through SharedLibrary::Find.
template <typename Functions> struct LoadedFunctions {
    SharedLibrary library;
    Functions functions;
    /// Whether the library and every function of the table were found.
    bool complete = false;

    template <typename Bind> LoadedFunctions(const char* soname, Bind bind) : library(soname) {
        bind(library, functions);
        complete = library.error().empty();
    }
};

} // namespace desktop
