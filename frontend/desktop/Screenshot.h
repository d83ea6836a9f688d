#pragma once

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
    /// Runs `frames` frames of 1/60 s, drawing each at the default window size, and writes the last
    /// one to `path` as a PNG. Before those frames it runs the scripted steps (taps, waits, answers)
    /// on the scene, so that a menu or a test screen can be shown. On failure returns false and says
    /// why in `error`.
    static bool Take(platform::Scene& scene, int frames, const std::string& path, std::string& error,
                     std::span<const headless::ScreenStep> steps = {});
};

} // namespace desktop
