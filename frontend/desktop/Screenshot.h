#pragma once

#include <string>
#include <vector>

namespace platform {
class Scene;
}

namespace desktop {

/// The screenshot tool: runs a scene off-screen and saves what the window would show.
class Screenshot {
public:
    /// Runs `frames` frames of 1/60 s, drawing each at the default window size, and writes the last
    /// one to `path` as a PNG. Before those frames it taps the named objects in order, each followed
    /// by TAP_SETTLE_FRAMES frames, so that a menu can be shown open. On failure returns false and
    /// says why in `error`.
    static bool Take(platform::Scene& scene, int frames, const std::string& path, std::string& error,
                     const std::vector<std::string>& taps = {});

    /// Frames after a tap: long enough for the menus' fades and folds to end.
    static constexpr int TAP_SETTLE_FRAMES = 45;
};

} // namespace desktop
