/*
 * Builds an abacus with various rod counts and checks that the rods sit centred inside the frame.
 */
#include "app/AbacusScene.h"

#include "abacus/Soroban.h"
#include "abacus/SorobanParts.h"
#include "platform/ui/UIRect.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

class AbacusSceneTest : public testing_support::SceneFixture {};

TEST_F(AbacusSceneTest, TheRodCountSetsTheRodsAndAFrameThatHoldsThemAll) {
    struct Case {
        int asked;
        int built;
    };
    // Counts below one are raised to one, so 0 and -4 both build a single rod.
    for (const Case c : {Case{1, 1}, Case{app::ABACUS_ROD_COUNT, app::ABACUS_ROD_COUNT}, Case{26, 26},
                         Case{0, 1}, Case{-4, 1}}) {
        SCOPED_TRACE(c.asked);
        platform::Scene local;
        auto* soroban = app::BuildAbacus(local, nullptr, c.asked).soroban->GetComponent<Soroban>();
        local.Start();
        ASSERT_EQ(soroban->DigitNum, c.built);
        EXPECT_TRUE(soroban->Rod(0).IsOnesPlace());

        // Corner 0 gives the left edge of the frame and corner 2 the right edge. Rod 0 is the ones
        // place, at the far right.
        const auto inner = local.Find("SorobanInner")->GetComponent<platform::UIRect>()->GetWorldCorners();
        const float right = soroban->Rod(0).transform().position().x;
        const float left = soroban->Rod(c.built - 1).transform().position().x;
        // With one rod, both positions are the same.
        EXPECT_LE(left, right);
        EXPECT_NEAR(left - inner[0].x, inner[2].x - right, 0.01F) << "the rods sit centred in the frame";
        EXPECT_GT(left, inner[0].x);
        EXPECT_LT(right, inner[2].x);
    }
}

} // namespace
