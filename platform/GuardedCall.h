#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace platform {

class Component;

/// Logs one line for an exception that a component's code let out of `hook`: the object's name, the
/// component's type and the message.
void ReportCaughtException(const Component& component, std::string_view hook, std::string_view message);

/// How many exceptions the scene has caught from components in this process, and the line logged
/// for the latest. A front end or a test harness reads them to see that something went wrong.
long CaughtExceptionCount();
const std::string& LastCaughtException();

/// Runs one call into a component's code (a lifecycle step or a pointer handler). An exception ends
/// that call only: it is logged and the caller goes on with the next component, so that one faulty
/// component never ends the app.
template <typename F> void GuardedCall(const Component& component, std::string_view hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        ReportCaughtException(component, hook, e.what());
    } catch (...) {
        ReportCaughtException(component, hook, "an exception that is not a std::exception");
    }
}

} // namespace platform
