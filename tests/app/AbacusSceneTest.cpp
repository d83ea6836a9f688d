/*
 * Builds an abacus alone in a scene of its own and checks where its parts land once the scene has
 * started. The rods come from the Soroban component, while the frame, beam and dots are looked up
 * by object name, so the names are part of what is tested. Positions are compared in world space,
 * with rod 0 as the ones place on the right and higher rods further left.
 */
#include "app/AbacusScene.h"

#include "abacus/Soroban.h"
#include "abacus/SorobanParts.h"
#include "platform/ui/UIRect.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class AbacusSceneTest : public testing_support::SceneFixture {};

TEST_F(AbacusSceneTest, TheRodCountSetsTheRodsAndAFrameThatHoldsThemAll) {
    struct Case {
        int asked;
        int built;
    };
    // Besides ordinary counts, this asks for 0 and -4 rods and expects 1, so an abacus has at
    // least its ones rod.
    for (const Case c : {Case{1, 1}, Case{app::ABACUS_ROD_COUNT, app::ABACUS_ROD_COUNT}, Case{26, 26},
                         Case{0, 1}, Case{-4, 1}}) {
        SCOPED_TRACE(c.asked);
        platform::Scene local;
        auto* soroban = app::BuildAbacus(local, nullptr, c.asked).soroban->GetComponent<Soroban>();
        local.Start();
        ASSERT_EQ(soroban->DigitNum, c.built);
        EXPECT_TRUE(soroban->Rod(0).IsOnesPlace());

        const auto inner = local.Find("SorobanInner")->GetComponent<platform::UIRect>()->GetWorldCorners();
        const float right = soroban->Rod(0).transform().position().x;
        const float left = soroban->Rod(c.built - 1).transform().position().x;
        // Less-or-equal, because with one rod the leftmost and rightmost rod are the same and both
        // x values are equal.
        EXPECT_LE(left, right);
        EXPECT_NEAR(left - inner[0].x, inner[2].x - right, 0.01F) << "the rods sit centred in the frame";
        EXPECT_GT(left, inner[0].x);
        EXPECT_LT(right, inner[2].x);
    }
}

TEST_F(AbacusSceneTest, AUnitDotSitsOnEveryThirdRodFromTheOnesPlaceWhereItCrossesTheBeam) {
    platform::Scene local;
    auto* soroban = app::BuildAbacus(local, nullptr, app::ABACUS_ROD_COUNT).soroban->GetComponent<Soroban>();
    local.Start();
    const platform::Vector3 beam = local.Find("SorobanBeam")->transform().position();
    int dots = 0;
    for (int rod = 0; rod < app::ABACUS_ROD_COUNT; ++rod) {
        const platform::GameObject* dot = local.Find("SorobanUnitDot" + std::to_string(rod));
        // Rod 0 is divisible by 3 too, so it is ruled out separately: the ones place carries no
        // dot.
        EXPECT_EQ(dot != nullptr, rod > 0 && rod % 3 == 0) << rod;
        if (dot == nullptr) {
            continue;
        }
        ++dots;
        EXPECT_NEAR(dot->transform().position().x, soroban->Rod(rod).transform().position().x, 0.01F) << rod;
        EXPECT_NEAR(dot->transform().position().y, beam.y, 0.01F) << rod;
    }
    EXPECT_EQ(dots, 4) << "rods 3, 6, 9 and 12";
}

} // namespace
