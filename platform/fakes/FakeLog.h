#pragma once

#include "platform/Services.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Keeps every logged line.
class FakeLog : public ILog {
public:
    std::vector<std::string> lines;

    void Log(std::string_view line) override { lines.emplace_back(line); }
};

} // namespace platform
