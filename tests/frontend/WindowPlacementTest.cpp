/*
 * Checks how a saved window rectangle is fitted to the screens present now. Fit gives nothing when
 * the saved size is unusable or there is no screen, and otherwise a rectangle inside one of them.
 * It chooses the screen the window overlaps most, or the first if it overlaps none, then limits
 * the size and moves the window in only as far as needed.
 */
#include "frontend/desktop/WindowPlacement.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using desktop::ScreenRect;
using desktop::WindowPlacement;
using desktop::WindowState;

// A laptop's screen with a panel along the top, and a larger monitor to its right.
const std::vector<ScreenRect> SCREENS{{0, 32, 1366, 736}, {1366, 0, 1920, 1080}};

TEST(WindowPlacement, KeepsTheWindowWithinTheScreensThereNow) {
    struct Case {
        std::string what;
        WindowState saved;
        std::optional<ScreenRect> placed;
    };
    // The second screen ends at 1366 + 1920 = 3286, so a window 450 wide is moved back to x =
    // 2836, and its height of 800 puts y at 1080 - 800 = 280. Centring on the first gives x =
    // (1366 - 450) / 2 = 458 and y = 32 + (736 - 700) / 2 = 50. The straddling window has 66
    // columns on the first screen and 384 on the second, so it goes to the second.
    const std::vector<Case> cases{
        {"nothing kept", {}, std::nullopt},
        {"a width that is no size", {10, 40, -450, 800}, std::nullopt},
        {"a height that is no size", {10, 40, 450, 0}, std::nullopt},
        {"on the first screen, as it was", {100, 60, 450, 700}, ScreenRect{100, 60, 450, 700}},
        {"on the second screen, as it was", {2000, 100, 450, 800}, ScreenRect{2000, 100, 450, 800}},
        {"taller than the screen: shrunk and moved onto it",
         {100, 40, 450, 800},
         ScreenRect{100, 32, 450, 736}},
        {"partly off the right edge: moved in", {3000, 500, 450, 800}, ScreenRect{2836, 280, 450, 800}},
        {"under the panel: moved down", {20, 0, 450, 600}, ScreenRect{20, 32, 450, 600}},
        {"on a monitor that is gone: centred on the first",
         {4000, 100, 450, 700},
         ScreenRect{458, 50, 450, 700}},
        {"smaller than the app lays out in: grown", {100, 100, 20, 30}, ScreenRect{100, 100, 180, 320}},
        {"far out of range", {INT_MAX, INT_MIN, INT_MAX, INT_MAX}, ScreenRect{0, 32, 1366, 736}},
        {"straddling both: on the one it overlaps most",
         {1300, 100, 450, 700},
         ScreenRect{1366, 100, 450, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<ScreenRect> placed = WindowPlacement::Fit(c.saved, SCREENS);
        // Must stop the case on a mismatch, since both optionals are read below.
        ASSERT_EQ(placed.has_value(), c.placed.has_value());
        if (placed) {
            EXPECT_EQ(placed->x, c.placed->x);
            EXPECT_EQ(placed->y, c.placed->y);
            EXPECT_EQ(placed->width, c.placed->width);
            EXPECT_EQ(placed->height, c.placed->height);
        }
    }
}

TEST(WindowPlacement, WithoutAScreenTheWindowOpensAsAtAFirstStart) {
    EXPECT_FALSE(WindowPlacement::Fit({100, 100, 450, 800}, {}));
    // This screen is smaller than the 180 by 320 to which a small window is grown. The screen's
    // size wins over that minimum.
    const std::vector<ScreenRect> tiny{{0, 0, 160, 120}};
    const auto placed = WindowPlacement::Fit({0, 0, 450, 800}, tiny);
    ASSERT_TRUE(placed);
    EXPECT_EQ(*placed, (ScreenRect{0, 0, 160, 120}));
}

} // namespace
