#pragma once

#include "storage/RecordFields.h"

#include <tuple>

namespace desktop {

/// The window's size and position as it was left, kept for the next start in the data directory.
/// Position and size are SDL's window coordinates: the drawing area, without the window manager's
/// frame. A size of 0 says that nothing was kept: the window opens at its default size.
struct WindowState {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;

    friend bool operator==(const WindowState&, const WindowState&) = default;

    static constexpr const char* RECORD_NAME = "WindowState";
    static constexpr auto RecordFields() {
        return std::tuple{RecordField{"x", &WindowState::x}, RecordField{"y", &WindowState::y},
                          RecordField{"width", &WindowState::width},
                          RecordField{"height", &WindowState::height},
                          RecordField{"maximized", &WindowState::maximized}};
    }
};

} // namespace desktop
