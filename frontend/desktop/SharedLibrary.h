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

    /// The library's function `name` as a `Function` pointer; null when it is not there. Every
    /// function missing is noted in error().
    template <typename Function> Function Find(const char* name) {
        void* symbol = FindSymbol(name);
        Function function = nullptr;
        static_assert(sizeof function == sizeof symbol);
        std::memcpy(&function, &symbol, sizeof function);
        return function;
    }

private:
    void* FindSymbol(const char* name);

    void* _handle = nullptr;
    std::string _error;
};

} // namespace desktop
