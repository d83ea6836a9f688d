/*
 * Follows a set of damaged rectangles from Clear, which gives it the target's size, through Add
 * and Swallow, which grow it, to the rectangles and area it reports. Clear comes first in both
 * tests, because clipping depends on that size. Add takes in any rectangle with area inside the
 * target, while Swallow takes only what already touches the damage and reports whether anything
 * grew.
 */
#include "frontend/desktop/DamageRects.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using desktop::DamageRects;

// SDL_Rect is a plain C struct without an equality operator, so the fields are compared one by
// one.
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST(DamageRects, KeepsApartWhatDoesNotOverlapAndMergesWhatDoesOrWhatIsTooMany) {
    struct Case {
        const char* name;
        std::vector<SDL_Rect> added;
        std::vector<SDL_Rect> kept;
    };
    // In the last case, joining {0, 0, 4, 4} and {5, 0, 4, 4} gives a box of 9 x 4 = 36, only 4
    // more than their own areas. Joining the fifth with {40, 0, 4, 4} instead would give 39 x 4 =
    // 156.
    const std::vector<Case> cases{
        {"apart", {{0, 0, 10, 10}, {50, 50, 10, 10}}, {{0, 0, 10, 10}, {50, 50, 10, 10}}},
        {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
        {"inside", {{0, 0, 20, 20}, {5, 5, 2, 2}}, {{0, 0, 20, 20}}},
        {"cut to the target", {{90, 90, 20, 20}, {-5, 0, 10, 10}}, {{90, 90, 10, 10}, {0, 0, 5, 10}}},
        {"no area", {{10, 10, 0, 5}, {200, 200, 5, 5}}, {}},
        // A merge's box reaches a third rectangle, which joins it.
        {"merges in turn", {{0, 40, 10, 10}, {0, 0, 10, 10}, {5, 5, 10, 40}}, {{0, 0, 15, 50}}},
        // The fifth goes with the nearest: the two side by side grow least.
        {"too many",
         {{0, 0, 4, 4}, {40, 0, 4, 4}, {0, 40, 4, 4}, {40, 40, 4, 4}, {5, 0, 4, 4}},
         {{0, 0, 9, 4}, {40, 0, 4, 4}, {0, 40, 4, 4}, {40, 40, 4, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DamageRects damage;
        damage.Clear(100, 100);
        for (const SDL_Rect& rect : c.added) {
            damage.Add(rect);
        }
        // With equal counts and distinct expected rectangles, finding each one proves the sets
        // equal, whatever their order.
        ASSERT_EQ(damage.rects().size(), c.kept.size());
        long area = 0;
        for (const SDL_Rect& expected : c.kept) {
            bool found = false;
            for (const SDL_Rect& rect : damage.rects()) {
                found = found || SameRect(rect, expected);
            }
            EXPECT_TRUE(found) << expected.x << "," << expected.y << " " << expected.w << "x" << expected.h;
            area += static_cast<long>(expected.w) * expected.h;
        }
        EXPECT_EQ(damage.Area(), area);
    }
}

TEST(DamageRects, SwallowsWhatItReachesWholeAndOnlyThat) {
    DamageRects damage;
    damage.Clear(100, 100);
    damage.Add({10, 10, 10, 10});
    EXPECT_FALSE(damage.Swallow({50, 50, 10, 10})) << "out of reach";
    EXPECT_FALSE(damage.Swallow({12, 12, 4, 4})) << "already inside";
    EXPECT_TRUE(damage.Swallow({15, 15, 20, 20}));
    ASSERT_EQ(damage.rects().size(), 1U);
    // The right edge is the larger of 20 and 15 + 20 = 35, so the box is 35 - 10 = 25 wide, and as
    // high.
    EXPECT_TRUE(SameRect(damage.rects()[0], {10, 10, 25, 25}));
    // Edges are exclusive: the damage covers 10 to 34, so 34 touches and 35 does not.
    EXPECT_TRUE(damage.Touches({34, 34, 5, 5}));
    EXPECT_FALSE(damage.Touches({35, 35, 5, 5}));
}

} // namespace
