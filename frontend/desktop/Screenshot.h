#pragma once

#include "frontend/desktop/WindowSize.h"
#include "frontend/headless/ScreenScript.h"

#include <span>
#include <string>

namespace platform {
class Scene;
}

namespace desktop {

/// The screenshot tool: runs a scene off-screen and saves what the window would show.
class Screenshot {
public:
    /// Runs `frames` frames of 1/60 s, drawing each, and writes the last
    /// one to `path` as a PNG. Before those frames it runs the scripted steps (taps, waits, answers)
    /// on the scene, so that a menu or a test screen can be shown. On failure returns false and says
    /// why in `error`.
    /// The picture is `width` x `height` pixels, the scene fitted into it as into a window of that size.
    static bool Take(platform::Scene& scene, int frames, const std::string& path, std::string& error,
                     std::span<const headless::ScreenStep> steps = {}, int width = DEFAULT_WINDOW_WIDTH,
                     int height = DEFAULT_WINDOW_HEIGHT);
};

} // namespace desktop
