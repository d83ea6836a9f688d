/*
 * Checks the multiplication question generator: its shape tables, the rules for each factor, the
 * shuffle and the redraws. A test first installs a random source, then asks for questions and
 * compares their digit counts with the expected shapes of the grade group. Shapes from random runs
 * are sorted before comparison, because their order is shuffled; the scripted test instead pins
 * that order through the ranges the generator asks for.
 */
#include "questions/CreateMulQuestions.h"

#include "app/GradeTables.h"
#include "platform/fakes/FakeRandom.h"
#include "tests/questions/ScriptedRandom.h"
#include "ui/Misc.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace {

using CreateQuestions::CreateMulQuestions;
using Shape = std::pair<int, int>;
using testing_support::WithRandom;

/// The factor shapes of each grade group, as the tests are set.
const std::vector<std::vector<Shape>> SHAPES{
    {{2, 5}, {2, 5}, {5, 2}, {5, 2}, {4, 3}, {4, 3}, {4, 3}, {3, 4}, {3, 4}, {3, 4}},
    {{2, 4}, {2, 4}, {2, 4}, {4, 2}, {4, 2}, {4, 2}, {3, 3}, {3, 3}, {3, 3}, {3, 3}},
    {{2, 3}, {2, 3}, {2, 3}, {2, 3}, {3, 2}, {3, 2}, {3, 2}, {3, 2}, {1, 4}, {4, 1}},
    {{1, 3}, {1, 3}, {3, 1}, {3, 1}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}},
    {{2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}},
};

// Takes its argument by value, so the caller's list keeps the order in which the questions came.
// The grade 10 check on shuffling relies on that.
std::vector<Shape> Sorted(std::vector<Shape> shapes) {
    std::sort(shapes.begin(), shapes.end());
    return shapes;
}

TEST(CreateMulQuestions, TheTablesAreTheGradeGroupsShapesInOrder) {
    ASSERT_EQ(CreateMulQuestions::gtbl.size(), SHAPES.size());
    for (std::size_t t = 0; t < SHAPES.size(); ++t) {
        std::vector<Shape> rows;
        for (const auto& row : CreateMulQuestions::gtbl[t]) {
            rows.emplace_back(row.digi1, row.digi2);
        }
        EXPECT_EQ(rows, SHAPES[t]) << t;
    }
    // These pin two tables by their own names, with the values of SHAPES[2][8] and SHAPES[4][0].
    EXPECT_EQ(CreateMulQuestions::g0506tbl[8].digi1, 1);
    EXPECT_EQ(CreateMulQuestions::g0910tbl[0].digi1, 2);
}

TEST(CreateMulQuestions, EveryGradeKeepsEveryRule) {
    platform::FakeRandom random(21);
    WithRandom installed(random);
    std::set<std::vector<Shape>> orders;
    for (int grade = 1; grade <= 10; ++grade) {
        for (int run = 0; run < 300; ++run) {
            const auto test = CreateMulQuestions::CreateQuestions(
                grade, app::MultiGradeTable().at(static_cast<std::size_t>(grade - 1)).qnum);
            ASSERT_EQ(test.size(), 10U);
            std::vector<Shape> shapes;
            std::set<Shape> pairs;
            for (const auto& q : test) {
                ASSERT_EQ(q.size(), 2U);
                for (const int factor : q) {
                    // Rules out 10, 20 and the like, while the next check rules out 1. Both apply
                    // to either factor.
                    EXPECT_NE(factor % 10, 0) << factor;
                    EXPECT_GE(factor, 2);
                }
                shapes.emplace_back(Misc::GetDigitNum(q[0]), Misc::GetDigitNum(q[1]));
                // The pair is ordered, so 5 x 13 and 13 x 5 count as two different questions here.
                pairs.emplace(q[0], q[1]);
            }
            EXPECT_EQ(pairs.size(), 10U) << "repeated pair, grade " << grade;
            EXPECT_EQ(Sorted(shapes), Sorted(SHAPES[static_cast<std::size_t>((grade - 1) / 2)])) << grade;
            if (grade == 10) {
                orders.insert(shapes);
            }
        }
    }
    // Five rows of each of two shapes can be arranged in 252 ways, and 300 runs should meet many
    // of them. Without a shuffle the set would hold a single order.
    EXPECT_GT(orders.size(), 50U) << "the shapes come in a random order";
}

TEST(CreateMulQuestions, TheQuestionCountComesFromTheTable) {
    platform::FakeRandom random(4);
    WithRandom installed(random);
    // The requested count has no effect on the size: none, too few and too many all give ten
    // questions, one for each table row.
    for (const int qnum : {0, 3, 25}) {
        EXPECT_EQ(CreateMulQuestions::CreateQuestions(9, qnum).size(), 10U);
    }
}

TEST(CreateMulQuestions, ShufflesAndRedrawsAsTheAlgorithmGives) {
    // Shuffle: always the last row left, so the order is the table reversed, (1,2) first. Then
    // 5 x 20 ends in 0 and draws both again, 5 x 30 likewise; 5 x 13 is taken. Question two draws
    // 5 x 13 again, a repeat, then 6 x 13.
    testing_support::ScriptedRandom random({9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 5, 20, 5, 30, 5, 13, 5, 13, 6, 13});
    WithRandom installed(random);
    const auto test = CreateMulQuestions::CreateQuestions(10, 10);
    // All 20 scripted values must be used up: ten for the shuffle, eight for question one with its
    // two redraws and the repeat, and two for the final pair. The eight remaining questions use
    // the fallback source.
    EXPECT_TRUE(random.Exhausted());
    EXPECT_FALSE(random.outOfRange);
    EXPECT_EQ(test[0], (std::vector<int>{5, 13}));
    EXPECT_EQ(test[1], (std::vector<int>{6, 13}));
    for (int i = 0; i < 10; ++i) {
        // Each shuffle step picks among the rows still left, so the upper bound shrinks from 10 to
        // 1.
        EXPECT_EQ(random.ranges[static_cast<std::size_t>(i)], (Shape{0, 10 - i}));
    }
    // The first question has shape (1,2). Its one-digit factor starts at 2, which leaves out 1,
    // and its two-digit factor starts at 11, which leaves out 10. The upper bounds are exclusive.
    EXPECT_EQ(random.ranges[10], (Shape{2, 10}));
    EXPECT_EQ(random.ranges[11], (Shape{11, 100}));
}

TEST(CreateMulQuestions, AGradeOutsideOneToTenIsAnError) {
    for (const int grade : {0, 11, -1, 100}) {
        EXPECT_THROW(CreateMulQuestions::CreateQuestions(grade, 10), std::out_of_range) << grade;
    }
}

TEST(CreateMulQuestions, AStuckSourceEndsInAnErrorNotAHang) {
    testing_support::StuckRandom random;
    WithRandom installed(random);
    // The source gives the same answer for the same range, so the first two rows, both (2,5),
    // could at best yield the same pair twice. Repeats are refused, so the generator has to give
    // up at some point.
    EXPECT_THROW(CreateMulQuestions::CreateQuestions(1, 10), std::runtime_error);
}

} // namespace
