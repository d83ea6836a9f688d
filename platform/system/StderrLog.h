#pragma once

#include "platform/Services.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace platform {

/// Log lines on standard error; debug lines too when SOROBAN_DEBUG_LOG is set.
class StderrLog : public ILog {
public:
    bool showsDebug = std::getenv("SOROBAN_DEBUG_LOG") != nullptr;

    void Log(std::string_view line) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    void Debug(std::string_view line) override {
        if (showsDebug) {
            Log(line);
        }
    }
};

} // namespace platform
