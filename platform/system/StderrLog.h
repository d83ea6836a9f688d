#pragma once

#include "platform/Services.h"

#include <cstdio>
#include <string_view>

namespace platform {

/// Log lines on standard error.
class StderrLog : public ILog {
public:
    void Log(std::string_view line) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
};

} // namespace platform
