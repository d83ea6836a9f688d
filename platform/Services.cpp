/*
 * Holds the process's one set of services and passes log lines on, dropping them when no log is
 * installed.
 */
#include "platform/Services.h"

namespace platform {

Services& Engine() {
    static Services services;
    return services;
}

void Log(std::string_view line) {
    if (ILog* log = Engine().log) {
        log->Log(line);
    }
}

void DebugLog(std::string_view line) {
    if (ILog* log = Engine().log) {
        log->Debug(line);
    }
}

} // namespace platform
