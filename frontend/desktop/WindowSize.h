#pragma once

namespace desktop {

/// The app window's size when it opens, in window pixels; screenshots are taken at the same size.
inline constexpr int DEFAULT_WINDOW_WIDTH = 450;
inline constexpr int DEFAULT_WINDOW_HEIGHT = 800;

} // namespace desktop
