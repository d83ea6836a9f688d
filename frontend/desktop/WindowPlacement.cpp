/*
 * Chooses the window's opening rectangle by measuring the saved one against each screen, then
 * limiting its size before its position. The order matters: the position's bounds are worked out
 * from the fitted size.
 */
#include "frontend/desktop/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

namespace desktop {
namespace {

// In 64 bits: a damaged file may hold any int, and its corners must not wrap.
std::int64_t Overlap(const WindowState& window, const ScreenRect& screen) {
    const std::int64_t left = std::max<std::int64_t>(window.x, screen.x);
    const std::int64_t top = std::max<std::int64_t>(window.y, screen.y);
    const std::int64_t right =
        std::min<std::int64_t>(std::int64_t{window.x} + window.width, std::int64_t{screen.x} + screen.width);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{window.y} + window.height,
                                                       std::int64_t{screen.y} + screen.height);
    return right > left && bottom > top ? (right - left) * (bottom - top) : 0;
}

} // namespace

std::optional<ScreenRect> WindowPlacement::Fit(const WindowState& saved,
                                               std::span<const ScreenRect> screens) {
    if (saved.width <= 0 || saved.height <= 0 || screens.empty()) {
        return std::nullopt;
    }
    const ScreenRect* best = nullptr;
    std::int64_t bestOverlap = 0;
    for (const ScreenRect& screen : screens) {
        // Strictly greater, so the earlier screen wins a tie and `best` stays null when no screen
        // is overlapped.
        if (const std::int64_t overlap = Overlap(saved, screen); overlap > bestOverlap) {
            best = &screen;
            bestOverlap = overlap;
        }
    }
    const ScreenRect& screen = best != nullptr ? *best : screens.front();
    if (screen.width <= 0 || screen.height <= 0) {
        return std::nullopt;
    }
    ScreenRect fitted;
    // The minimum gives way to a smaller screen: a saved width of 100 becomes 180 on a screen 1920
    // wide, but 150 on one 150 wide.
    fitted.width = std::min(std::max(saved.width, std::min(MIN_WIDTH, screen.width)), screen.width);
    fitted.height = std::min(std::max(saved.height, std::min(MIN_HEIGHT, screen.height)), screen.height);
    if (best == nullptr) {
        fitted.x = screen.x + (screen.width - fitted.width) / 2;
        fitted.y = screen.y + (screen.height - fitted.height) / 2;
    } else {
        // The fitted size is at most the screen's, which keeps the upper bound from falling below
        // the lower, as std::clamp requires. With x 1800 and width 450 on a screen from 0 to 1920,
        // x becomes 1470.
        fitted.x = std::clamp(saved.x, screen.x, screen.x + screen.width - fitted.width);
        fitted.y = std::clamp(saved.y, screen.y, screen.y + screen.height - fitted.height);
    }
    return fitted;
}

} // namespace desktop
