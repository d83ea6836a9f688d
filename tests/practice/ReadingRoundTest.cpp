/*
 * Checks a reading round from the drawing of its numbers to the final score, and the clamping of
 * its setting. Begin draws the whole round at once; Current and Answer then walk through it, one
 * number for each answer. A scripted source fixes the exact numbers, while seeded ones test the
 * rules for each digit count.
 */
#include "practice/ReadingRound.h"

#include "platform/fakes/FakeRandom.h"
#include "questions/ScriptedRandom.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::ScriptedRandom;
using testing_support::WithRandom;

TEST(ReadingRound, ScriptedNumbersAreAskedInTurnAndTheScoreCountsTheRightAnswers) {
    // Each draw after the first skips the number before it: a draw at or above it stands for one more.
    ScriptedRandom random({250, 250, 100, 997, 998, 500, 500, 501, 502, 503});
    WithRandom installed(random);
    ReadingRound round;
    round.Begin({false, 3, 20});
    // The second 250 is not below the number before it, so it becomes 251, while 100 is below 251
    // and stays. A draw of 998 after 998 gives 999, so the top number can still be reached.
    EXPECT_EQ(round.numbers(), (std::vector<int>{250, 251, 100, 998, 999, 500, 501, 502, 503, 504}));
    EXPECT_EQ(random.ranges.front(), (std::pair{100, 1000}));
    EXPECT_EQ(random.ranges.back(), (std::pair{100, 999}));
    EXPECT_FALSE(random.outOfRange);

    // Three answers are wrong: 10 for 100, 0 for 500 and 530 for 503. That leaves 7 of the 10
    // right.
    const std::vector<int> answers{250, 251, 10, 998, 999, 0, 501, 502, 530, 504};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // Current is read before Answer, which moves the round on to the next number.
        EXPECT_EQ(round.Current(), round.numbers()[i]);
        EXPECT_FALSE(round.Finished());
        round.Answer(answers[i]);
    }
    EXPECT_TRUE(round.Finished());
    EXPECT_EQ(round.Score(), 7);
    // An answer after the end is not counted, and Current gives 0, which is never one of the
    // numbers asked.
    round.Answer(504);
    EXPECT_EQ(round.Answered(), ReadingRound::ITEMS);
    EXPECT_EQ(round.Current(), 0);
}

TEST(ReadingRound, EveryNumberHasItsDigitsAndDiffersFromTheOneBefore) {
    // 0 and 7 lie just outside the range and must act as 1 and 6 digits.
    for (int digits = 0; digits <= 7; ++digits) {
        const int expectedDigits = std::clamp(digits, 1, 6);
        for (std::uint32_t seed = 1; seed <= 50; ++seed) {
            platform::FakeRandom random(seed);
            WithRandom installed(random);
            ReadingRound round;
            round.Begin({true, digits, 20});
            ASSERT_EQ(round.numbers().size(), static_cast<std::size_t>(ReadingRound::ITEMS));
            for (std::size_t i = 0; i < round.numbers().size(); ++i) {
                const int n = round.numbers()[i];
                ASSERT_EQ(std::to_string(n).size(), static_cast<std::size_t>(expectedDigits)) << n;
                // With one digit the length check alone would let 0 through.
                ASSERT_NE(n, 0);
                if (i > 0) {
                    ASSERT_NE(n, round.numbers()[i - 1]);
                }
            }
        }
    }
}

TEST(ReadingSetting, ClampingKeepsTheTimeOnItsHalfSecondStepsAndSetHasNoTime) {
    struct Case {
        ReadingSetting given;
        ReadingSetting clamped;
    };
    // Times go down to a step of 5 tenths, so 27 becomes 25, and are held between 5 and 50. A set
    // round gets 0 whatever time it was given.
    const Case cases[] = {
        {{false, 1, 20}, {false, 1, 20}}, {{false, 0, 0}, {false, 1, 5}}, {{false, 9, 99}, {false, 6, 50}},
        {{false, 3, 27}, {false, 3, 25}}, {{true, 3, 27}, {true, 3, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.given.Clamped(), c.clamped) << c.given.digits << " " << c.given.tenths;
    }
}

} // namespace
