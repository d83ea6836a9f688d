#pragma once

#include "frontend/desktop/WindowState.h"

#include <string>

namespace desktop {

/// The file that keeps the window's state between runs, "WindowState.xml" in the app's data
/// directory, beside the records' folder. It is a record like the others: the same XML form, the same
/// crash-safe save, and a file that is missing or damaged is replaced by the defaults (nothing kept).
class WindowStateFile {
public:
    explicit WindowStateFile(const std::string& dataDirectory);

    const std::string& path() const { return _path; }
    WindowState Load() const;
    void Save(const WindowState& state) const;

private:
    std::string _path;
};

} // namespace desktop
