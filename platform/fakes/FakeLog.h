#pragma once

#include "platform/Services.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Keeps every logged line, of both levels, in `lines`, and the debug lines also in `debugLines`.
class FakeLog : public ILog {
public:
    std::vector<std::string> lines;
    std::vector<std::string> debugLines;

    void Log(std::string_view line) override { lines.emplace_back(line); }
    void Debug(std::string_view line) override {
        lines.emplace_back(line);
        debugLines.emplace_back(line);
    }
};

} // namespace platform
