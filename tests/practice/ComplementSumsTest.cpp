/*
 * Checks the sums practised in each complement lesson, asking StepMoves which bead moves a sum
 * needs instead of relying on the drawing code's own judgement. The first test draws a set for
 * each lesson under two fixed sources and 200 seeded ones, with WithRandom putting each source in
 * place before Draw. A table of hand-picked sums then pins down what NeedsExactly accepts. The
 * last test replays each demonstration part by part, feeding the value left by one part into the
 * next.
 */
#include "practice/ComplementSums.h"

#include "platform/fakes/FakeRandom.h"
#include "questions/ScriptedRandom.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::WithRandom;

/// A source stuck on the top of every range.
class TopRandom : public platform::IRandom {
public:
    // The upper bound is exclusive, so Range(1, 10) gives 9. An empty range such as Range(5, 5)
    // gives 5, not the 4 below it.
    int Range(int minInclusive, int maxExclusive) override {
        return maxExclusive > minInclusive ? maxExclusive - 1 : minInclusive;
    }
};

/// What the lesson's move and only direct moves beside it mean, asked of the classifier directly.
bool NeedsOnly(const ComplementLessonPlan& lesson, int start, int change) {
    // The start is cast to unsigned, so it must not be negative: -1 would wrap to a huge value.
    const RodMoves moves = StepMoves(static_cast<std::uint64_t>(start), change);
    RodMoves allowed;
    allowed.Add(RodMove::Direct);
    allowed.Add(lesson.move);
    // Has makes the lesson's move compulsory and Within bars all but that move and direct ones. A
    // sum such as 1 + 2, made of direct moves alone, fails the first half.
    return moves.Has(lesson.move) && moves.Within(allowed);
}

void ExpectLessonSums(const ComplementLessonPlan& lesson, const std::vector<ComplementSum>& sums) {
    // A failed ASSERT leaves only this helper, so the caller still goes on to its next source.
    ASSERT_EQ(sums.size(), static_cast<std::size_t>(ComplementSums::COUNT));
    for (std::size_t i = 0; i < sums.size(); ++i) {
        const ComplementSum& sum = sums[i];
        SCOPED_TRACE(std::to_string(sum.start) + " " + std::to_string(sum.change));
        EXPECT_TRUE(NeedsOnly(lesson, sum.start, sum.change));
        EXPECT_EQ(sum.change > 0, lesson.adding);
        EXPECT_GE(sum.start + sum.change, 0);
        EXPECT_LE(sum.start + sum.change, 99);
        // The set is split by position: the first SMALL sums start below 20 and change by one
        // digit, as 4 + 7 does, and the rest have at least 10 on both sides, as 34 + 43 does.
        if (i < static_cast<std::size_t>(ComplementSums::SMALL)) {
            EXPECT_LT(sum.start, 20);
            EXPECT_LT(std::abs(sum.change), 10);
        } else {
            EXPECT_GE(sum.start, 10);
            EXPECT_GE(std::abs(sum.change), 10);
        }
        // Only neighbours are compared, so a sum may come back later in the set.
        if (i > 0) {
            EXPECT_NE(sum, sums[i - 1]) << "no sum comes twice in a row";
        }
    }
}

TEST(ComplementSumsTest, EveryDrawnSumNeedsExactlyItsLessonsMoveWhateverTheSourceGives) {
    for (const ComplementLessonPlan& lesson : ComplementLessons()) {
        SCOPED_TRACE(lesson.english);
        std::vector<std::unique_ptr<platform::IRandom>> sources;
        sources.push_back(std::make_unique<testing_support::StuckRandom>());
        // TopRandom answers the same range with the same number each time, so drawing again until
        // a sum fits would never end under it.
        sources.push_back(std::make_unique<TopRandom>());
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            sources.push_back(std::make_unique<platform::FakeRandom>(seed));
        }
        std::vector<std::vector<ComplementSum>> seen;
        for (const auto& source : sources) {
            // The guard needs a name: a temporary would be destroyed at the end of this statement,
            // before Draw runs.
            const WithRandom installed(*source);
            const std::vector<ComplementSum> sums = ComplementSums::Draw(lesson);
            ExpectLessonSums(lesson, sums);
            seen.push_back(sums);
        }
        // Entries 0 and 1 belong to the StuckRandom and the TopRandom, because those were pushed
        // first.
        EXPECT_NE(seen[0], seen[1]) << "the sums follow the source";
    }
}

TEST(ComplementSumsTest, ASumBelongsToALessonOnlyWithItsMoveAndDirectOnesBeside) {
    using enum ComplementLessonKind;
    struct Case {
        ComplementLessonKind lesson;
        ComplementSum sum;
        bool taken;
    };
    // Taken rows show the move at work: 3 + 4 is 3 + 5 - 1, 4 + 7 is 4 - 3 + 10, and 5 + 6 is 5 -
    // 5 + 1 + 10. Refused rows lack the move, need another complement, go the other way or leave 0
    // to 99.
    for (const Case c : {
             Case{FivesAdding, {3, 4}, true},        Case{FivesAdding, {1, 2}, false},  // direct only
             Case{FivesAdding, {4, 7}, false},       // a ten-complement
             Case{FivesAdding, {34, 43}, true},      Case{FivesTakingAway, {5, -4}, true},
             Case{FivesTakingAway, {5, 4}, false},   // the other way
             Case{TensAdding, {4, 7}, true},         Case{TensAdding, {6, 7}, false},   // mixed
             Case{TensAdding, {44, 7}, false},       // the carry lands on 4: a five-complement
             Case{TensAdding, {94, 9}, false},       // past 99
             Case{TensTakingAway, {12, -9}, true},   Case{TensTakingAway, {3, -9}, false}, // below 0
             Case{MixedAdding, {5, 6}, true},        Case{MixedAdding, {4, 7}, false},
             Case{MixedTakingAway, {14, -6}, true},  Case{MixedTakingAway, {54, -6}, false}, // 5 lends
         }) {
        SCOPED_TRACE(std::to_string(c.sum.start) + " " + std::to_string(c.sum.change));
        EXPECT_EQ(ComplementSums::NeedsExactly(ComplementLessonOf(c.lesson), c.sum), c.taken);
    }
}

TEST(ComplementSumsTest, EveryShownMoveIsOfItsLessonAndRunsAsDirectMovesOneAfterAnother) {
    for (const ComplementLessonPlan& lesson : ComplementLessons()) {
        ASSERT_FALSE(lesson.demo.empty());
        for (const ComplementDemoStep& step : lesson.demo) {
            SCOPED_TRACE(step.english);
            EXPECT_TRUE(ComplementSums::NeedsExactly(lesson, {step.start, step.change}));
            int value = step.start;
            for (const int part : step.parts) {
                // A part of 0 moves no bead, so it is passed over.
                if (part == 0) {
                    continue;
                }
                RodMoves direct;
                direct.Add(RodMove::Direct);
                // Each part is judged from the value the earlier parts left, so their order
                // counts. For 3 + 4, the parts 5 and -1 go 3, 8, 7, each by a direct move.
                EXPECT_TRUE(StepMoves(static_cast<std::uint64_t>(value), part).Within(direct)) << part;
                value += part;
                EXPECT_GE(value, 0);
            }
            EXPECT_EQ(value, step.start + step.change);
        }
    }
    const ComplementDemoStep& first = ComplementLessonOf(ComplementLessonKind::FivesAdding).demo[0];
    EXPECT_STREQ(first.english, "+4: put the five-bead down, take one one-bead away");
    EXPECT_STREQ(first.japanese, "＋4：5玉を入れて1玉をはらう");
}

} // namespace
