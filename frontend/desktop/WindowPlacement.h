#pragma once

#include "frontend/desktop/WindowState.h"

#include <optional>
#include <span>

namespace desktop {

/// A rectangle of the desktop, in SDL's window coordinates.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

/// Where the window opens from the state kept at the last exit, within the screens there now.
class WindowPlacement {
public:
    /// The smallest window the app lays out in.
    static constexpr int MIN_WIDTH = 180;
    static constexpr int MIN_HEIGHT = 320;

    /// The saved rectangle on the screen it overlaps most, shrunk to fit it and moved wholly onto it;
    /// a rectangle on no screen now (a monitor was unplugged) is centred on the first. Nothing when
    /// nothing was kept, the kept size is not a size, or there is no screen: the window then opens
    /// as it does at a first start. `screens` are their usable areas, the first the primary.
    static std::optional<ScreenRect> Fit(const WindowState& saved, std::span<const ScreenRect> screens);
};

} // namespace desktop
