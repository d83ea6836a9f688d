/*
 * Checks how a fill is cut into pieces that leave out what later drawing covers. Occluders are
 * added with the number of their drawing command, and Visible takes the fill's own number and
 * returns how many pieces remain once occluders with higher numbers are cut away. The tests count
 * painted pixels or add up areas, so most of them do not depend on how a fill is split.
 */
#include "frontend/desktop/Occluders.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using desktop::Occluders;

/// Which pixels of a small canvas the pieces cover, and how often.
std::vector<int> Coverage(const Occluders::Pieces& pieces, int count, int size) {
    std::vector<int> covered(static_cast<std::size_t>(size * size), 0);
    for (int p = 0; p < count; ++p) {
        // Only the first count entries are read, as the array has a fixed size and the rest hold
        // no result.
        const SDL_Rect& r = pieces[static_cast<std::size_t>(p)];
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) {
                ++covered[static_cast<std::size_t>(y) * size + x];
            }
        }
    }
    return covered;
}

TEST(Occluders, AFillKeepsExactlyThePixelsNoLaterOccluderPaints) {
    constexpr int SIZE = 200;
    Occluders occluders;
    occluders.Add(0, {0, 0, 200, 200});   // the fill's own command, and earlier: hides nothing
    occluders.Add(2, {20, 30, 100, 80});  // a panel
    occluders.Add(3, {90, 100, 100, 90}); // overlapping the panel
    occluders.Add(4, {150, 10, 10, 10});  // too small to count
    Occluders::Pieces pieces;
    const int count = occluders.Visible(1, {0, 0, SIZE, SIZE}, pieces);
    const std::vector<int> covered = Coverage(pieces, count, SIZE);
    const auto inside = [](int x, int y, SDL_Rect r) {
        return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
    };
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const bool hidden = inside(x, y, {20, 30, 100, 80}) || inside(x, y, {90, 100, 100, 90});
            // Exactly one, not at least one: the pieces must not overlap each other either.
            ASSERT_EQ(covered[static_cast<std::size_t>(y * SIZE + x)], hidden ? 0 : 1) << x << "," << y;
        }
    }
    // The one later occluder is the 10 by 10 one, which is too small to count, so the fill stays
    // whole.
    EXPECT_EQ(occluders.Visible(3, {0, 0, SIZE, SIZE}, pieces), 1) << "nothing after the last occluder";
    EXPECT_EQ(occluders.Visible(1, {30, 40, 10, 10}, pieces), 0) << "a fill entirely hidden";
}

TEST(Occluders, RunningOutOfPiecesLeavesPixelsFilledNeverMissed) {
    constexpr int SIZE = 700;
    Occluders occluders;
    // A grid of separate holes needs far more pieces than there is room for.
    std::vector<SDL_Rect> holes;
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 7; ++j) {
            // Holes of 65 by 64 set 85 apart leave strips of 20 and 21 pixels between them, so
            // none of the 56 can merge with a neighbour.
            holes.push_back({5 + i * 85, 5 + j * 85, 65, 64});
            occluders.Add(1, holes.back());
        }
    }
    Occluders::Pieces pieces;
    const int count = occluders.Visible(0, {0, 0, SIZE, SIZE}, pieces);
    ASSERT_LE(count, static_cast<int>(Occluders::MAX_PIECES));
    const std::vector<int> covered = Coverage(pieces, count, SIZE);
    int hiddenFilled = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const int times = covered[static_cast<std::size_t>(y) * SIZE + x];
            ASSERT_LE(times, 1) << x << "," << y;
            bool hidden = false;
            for (const SDL_Rect& r : holes) {
                hidden = hidden || (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h);
            }
            if (!hidden) {
                // A visible pixel has to be painted once, while a hidden one may be painted once
                // or not at all, since a later command covers it anyway.
                ASSERT_EQ(times, 1) << "a visible pixel left out at " << x << "," << y;
            }
            hiddenFilled += hidden && times == 1 ? 1 : 0;
        }
    }
    // Without this the test could pass with room for every piece and never reach the case it is
    // about.
    EXPECT_GT(hiddenFilled, 0) << "the grid was expected to outgrow the pieces";
}

TEST(Occluders, ButtonsOnAPanelSplitNothingOnceThePanelIsCutAway) {
    Occluders occluders;
    // In drawing order: the panel, then a grid of buttons on it.
    occluders.Add(1, {100, 100, 600, 500});
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 4; ++j) {
            // The numbers run from 2 to 21, all after the panel. The last button ends at 670
            // across and 570 down, inside the panel's 700 and 600.
            occluders.Add(2 + static_cast<std::size_t>(i) * 4 + j, {110 + i * 115, 110 + j * 120, 100, 100});
        }
    }
    Occluders::Pieces pieces;
    // One piece for each side of the panel; the buttons lie within it and add no cuts.
    EXPECT_EQ(occluders.Visible(0, {0, 0, 800, 700}, pieces), 4) << "the frame around the panel";
    const int count = occluders.Visible(1, {100, 100, 600, 500}, pieces);
    int area = 0;
    for (int p = 0; p < count; ++p) {
        area += pieces[static_cast<std::size_t>(p)].w * pieces[static_cast<std::size_t>(p)].h;
    }
    // 300000 pixels of panel less 200000 of buttons leave 100000.
    EXPECT_EQ(area, 600 * 500 - 20 * 100 * 100) << "the panel's own fill is cut around every button";
}

TEST(Occluders, WhenFullALargerOccluderTakesTheSmallestOnesPlace) {
    Occluders occluders;
    // Equal squares of 4096 pixels take up all the room.
    for (std::size_t i = 0; i < Occluders::CAPACITY; ++i) {
        occluders.Add(1, {static_cast<int>(i) * 70, 0, 64, 64});
    }
    occluders.Add(2, {0, 100, 300, 300});
    // At 900 pixels this one is smaller than any already held, so it must not push one out.
    occluders.Add(3, {0, 500, 30, 30});
    Occluders::Pieces pieces;
    EXPECT_EQ(occluders.Visible(0, {10, 110, 200, 200}, pieces), 0);
    EXPECT_EQ(occluders.Visible(0, {0, 0, 64, 64}, pieces), 0) << "the first small one was kept";
    // Among equally small ones, the last added made room for the 300 by 300 one, so a fill at its
    // place is visible again.
    EXPECT_EQ(occluders.Visible(0, {static_cast<int>(Occluders::CAPACITY - 1) * 70, 0, 64, 64}, pieces), 1)
        << "the last small one gave way";
}

} // namespace
