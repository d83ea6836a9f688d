#include "practice/ComplementMove.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

/// Whether going from `from` to `to` on one rod only brings beads to the beam (`in`) or only takes
/// them away from it: the bead picture the moves are named for, independent of the arithmetic.
bool BeadsOnlyMove(int from, int to, bool in) {
    const bool ones = in ? to % 5 >= from % 5 : to % 5 <= from % 5;
    const bool five = in ? to / 5 >= from / 5 : to / 5 <= from / 5;
    return ones && five;
}

TEST(ComplementMoveTest, EveryOneDigitMoveIsNamedByHowItsBeadsGo) {
    for (int digit = 0; digit <= 9; ++digit) {
        for (int amount = 1; amount <= 9; ++amount) {
            SCOPED_TRACE(testing::Message() << digit << " and " << amount);
            const int sum = digit + amount;
            RodMove add = RodMove::Direct;
            if (sum < 10) {
                add = BeadsOnlyMove(digit, sum, true) ? RodMove::Direct : RodMove::FiveComplement;
            } else {
                add =
                    BeadsOnlyMove(digit, sum - 10, false) ? RodMove::TenComplement : RodMove::MixedComplement;
            }
            EXPECT_EQ(AddMove(digit, amount), add);
            const int difference = digit - amount;
            RodMove sub = RodMove::Direct;
            if (difference >= 0) {
                sub = BeadsOnlyMove(digit, difference, false) ? RodMove::Direct : RodMove::FiveComplement;
            } else {
                sub = BeadsOnlyMove(digit, difference + 10, true) ? RodMove::TenComplement
                                                                  : RodMove::MixedComplement;
            }
            EXPECT_EQ(SubMove(digit, amount), sub);
        }
    }
}

RodMoves Of(std::initializer_list<RodMove> list) {
    RodMoves moves;
    for (const RodMove move : list) {
        moves.Add(move);
    }
    return moves;
}

TEST(ComplementMoveTest, AStepGathersTheMovesOfEveryRodItReachesCarriesIncluded) {
    using enum RodMove;
    const std::vector<std::tuple<std::uint64_t, std::int64_t, RodMoves>> cases{
        {0, 0, Of({})},
        {12, 21, Of({Direct})},
        {3, 4, Of({FiveComplement})},
        {5, -4, Of({FiveComplement})},
        {4, 7, Of({TenComplement, Direct})},
        {5, 6, Of({MixedComplement, Direct})},
        {14, -6, Of({MixedComplement, Direct})},
        // The carry of the ones lands on a 4 and goes through the five-bead there.
        {47, 3, Of({TenComplement, FiveComplement})},
        // The carry runs through two nines to the hundreds.
        {99, 1, Of({TenComplement, Direct})},
        // Highest place first: the tens take their 1 through the five-bead, then the ones' carry
        // goes in directly.
        {44, 16, Of({FiveComplement, TenComplement, Direct})},
        {100, -1, Of({TenComplement, Direct})},
        // The borrow takes one from a 5 through the five-bead.
        {352, -6, Of({MixedComplement, FiveComplement})},
    };
    for (const auto& [before, change, expected] : cases) {
        SCOPED_TRACE(testing::Message() << before << " + " << change);
        EXPECT_EQ(StepMoves(before, change), expected);
    }
}

TEST(ComplementMoveTest, MovesWithinAnAllowedSetAreThoseItHolds) {
    const RodMoves direct = Of({RodMove::Direct});
    const RodMoves fives = Of({RodMove::Direct, RodMove::FiveComplement});
    EXPECT_TRUE(direct.Within(fives));
    EXPECT_FALSE(fives.Within(direct));
    EXPECT_TRUE(RodMoves{}.Within(direct));
}

} // namespace
