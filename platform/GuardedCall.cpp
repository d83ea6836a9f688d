/*
 * Turns an exception that a component let out into one line of text, logs it, and keeps that line
 * and a running count for later readers. Both are process-wide and have no lock, so reports and
 * reads belong on one thread.
 */
#include "platform/GuardedCall.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Services.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace platform {
namespace {

long caughtCount = 0;

std::string& LastLine() {
    static std::string line;
    return line;
}

/// The readable name of a component's dynamic type, without namespaces' mangling.
std::string TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free. When it
    // fails, the raw type name is returned instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable != nullptr ? std::string(readable.get()) : std::string(mangled);
}

} // namespace

void ReportCaughtException(const Component& component, std::string_view hook, std::string_view message) {
    std::string line = "Exception in ";
    line += TypeName(component);
    line += '.';
    line += hook;
    line += " on \"";
    line += component.gameObject().name();
    line += "\": ";
    line += message;
    ++caughtCount;
    LastLine() = line;
    Log(line);
}

long CaughtExceptionCount() {
    return caughtCount;
}

const std::string& LastCaughtException() {
    return LastLine();
}

} // namespace platform
