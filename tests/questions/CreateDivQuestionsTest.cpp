/*
 * Checks the division question generator against a hand-written copy of its digit-count tables.
 * The table test compares rows in order, while the long random run compares sorted lists, because
 * the rows are shuffled before they are filled. Seeded, scripted and stuck random sources cover
 * the general rules, the exact order of draws and the way out when no draw fits. Each source is
 * built before the WithRandom that installs it, so it outlives the installation.
 */
#include "questions/CreateDivQuestions.h"

#include "platform/fakes/FakeRandom.h"
#include "tests/questions/ScriptedRandom.h"
#include "ui/Misc.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace {

using CreateQuestions::CreateDivQuestions;
using Shape = std::pair<int, int>;
using testing_support::WithRandom;

// The third shape defaults to zero copies, for groups that mix only two. The counts of a group
// must add up to 10, one row for each question, as in 6 + 2 + 2.
std::vector<Shape> Repeat(Shape a, int n, Shape b, int m, Shape c = {}, int k = 0) {
    std::vector<Shape> shapes(static_cast<std::size_t>(n), a);
    shapes.insert(shapes.end(), static_cast<std::size_t>(m), b);
    shapes.insert(shapes.end(), static_cast<std::size_t>(k), c);
    return shapes;
}

/// The dividend and divisor shapes of each grade group, as the tests are set.
const std::vector<std::vector<Shape>> SHAPES{
    Repeat({6, 3}, 6, {6, 2}, 2, {6, 4}, 2),
    Repeat({5, 3}, 6, {5, 2}, 4),
    Repeat({5, 2}, 5, {4, 2}, 5),
    Repeat({4, 2}, 5, {3, 2}, 5),
    Repeat({4, 1}, 5, {3, 1}, 5),
};

std::vector<Shape> Sorted(std::vector<Shape> shapes) {
    std::sort(shapes.begin(), shapes.end());
    return shapes;
}

TEST(CreateDivQuestions, TheTablesAreTheGradeGroupsShapesInOrder) {
    ASSERT_EQ(CreateDivQuestions::gtbl.size(), SHAPES.size());
    for (std::size_t t = 0; t < SHAPES.size(); ++t) {
        std::vector<Shape> rows;
        for (const auto& row : CreateDivQuestions::gtbl[t]) {
            rows.emplace_back(row.digi1, row.digi2);
        }
        EXPECT_EQ(rows, SHAPES[t]) << t;
    }
}

TEST(CreateDivQuestions, EveryGradeDividesExactlyWithTheRowsDigitCounts) {
    platform::FakeRandom random(31);
    WithRandom installed(random);
    for (int grade = 1; grade <= 10; ++grade) {
        for (int run = 0; run < 300; ++run) {
            const auto test = CreateDivQuestions::CreateQuestions(grade);
            ASSERT_EQ(test.size(), 10U);
            std::vector<Shape> shapes;
            std::set<Shape> pairs;
            for (const auto& q : test) {
                ASSERT_EQ(q.size(), 2U);
                const int dividend = q[0];
                const int divisor = q[1];
                // Fatal, unlike the checks after it, because the modulo and the division below are
                // undefined for a zero divisor.
                ASSERT_GT(divisor, 0);
                EXPECT_EQ(dividend % divisor, 0) << dividend << " / " << divisor;
                const int quotient = dividend / divisor;
                EXPECT_NE(quotient % 10, 0) << quotient;
                EXPECT_NE(divisor % 10, 0) << divisor;
                EXPECT_GE(quotient, 2);
                EXPECT_GE(divisor, 2);
                const Shape shape{Misc::GetDigitNum(dividend), Misc::GetDigitNum(divisor)};
                // The quotient has exactly the digits the divisor leaves over: 5049 / 99 = 51
                // gives 4 - 2 = 2. With 121 / 11 = 11 the difference would be 1, although the
                // quotient has two digits.
                EXPECT_EQ(Misc::GetDigitNum(quotient), shape.first - shape.second);
                shapes.push_back(shape);
                pairs.emplace(dividend, divisor);
            }
            EXPECT_EQ(pairs.size(), 10U) << "repeated pair, grade " << grade;
            // Neighbouring grades share a group: 7 and 8 both give index 3.
            EXPECT_EQ(Sorted(shapes), Sorted(SHAPES[static_cast<std::size_t>((grade - 1) / 2)])) << grade;
        }
    }
}

TEST(CreateDivQuestions, AProductWithTooFewDigitsIsDrawnAgain) {
    // Grade 7, table order kept: the first row is (4,2). 11 x 11 = 121 has three digits and is
    // dropped; 50 ends in 0 and is drawn again; 51 x 99 = 5049 is taken.
    testing_support::ScriptedRandom random({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11, 11, 50, 51, 99});
    WithRandom installed(random);
    const auto test = CreateDivQuestions::CreateQuestions(7);
    // Fails if fewer than the 15 scripted values were drawn. The other nine questions come from
    // the fallback source.
    EXPECT_TRUE(random.Exhausted());
    EXPECT_FALSE(random.outOfRange);
    EXPECT_EQ(test[0], (std::vector<int>{5049, 99}));
    // Entries 0 to 9 belong to the shuffle, so entry 10 is the first quotient draw and entry 11
    // the first divisor draw.
    EXPECT_EQ(random.ranges[10], (Shape{11, 100}));
    EXPECT_EQ(random.ranges[11], (Shape{11, 100}));
    EXPECT_EQ(Misc::GetDigitNum(test[9][0]), 3) << "the last row is (3,2)";
}

TEST(CreateDivQuestions, AGradeOutsideOneToTenIsAnError) {
    // By the (grade - 1) / 2 rule used above, 0 would truncate to the valid index 0, so it needs
    // rejecting by grade and not by index.
    for (const int grade : {0, 11, -5}) {
        EXPECT_THROW(CreateDivQuestions::CreateQuestions(grade), std::out_of_range) << grade;
    }
}

TEST(CreateDivQuestions, AStuckSourceEndsInAnErrorNotAHang) {
    testing_support::StuckRandom random;
    WithRandom installed(random);
    EXPECT_THROW(CreateDivQuestions::CreateQuestions(9), std::runtime_error);
}

} // namespace
