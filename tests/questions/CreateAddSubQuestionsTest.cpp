#include "questions/CreateAddSubQuestions.h"

#include "app/GradeTables.h"
#include "platform/fakes/FakeRandom.h"
#include "tests/questions/ScriptedRandom.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace {

using CreateQuestions::CreateAddSubQuestions;
using testing_support::ScriptedRandom;
using testing_support::WithRandom;

struct Params {
    int digits, line, qnum, signedqnum, signedlinenum;
};

std::vector<std::vector<int>> Create(Params p) {
    return CreateAddSubQuestions::CreateGrade(p.digits, p.line, p.qnum, p.signedqnum, p.signedlinenum);
}

/// Checks one test against every rule of a column; returns how many questions have minus lines.
int CheckTest(const std::vector<std::vector<int>>& test, Params p) {
    const int low = static_cast<int>(std::pow(10, p.digits - 1));
    const int high = static_cast<int>(std::pow(10, p.digits));
    EXPECT_EQ(test.size(), static_cast<std::size_t>(p.qnum));
    int withMinus = 0;
    for (const auto& column : test) {
        EXPECT_EQ(column.size(), static_cast<std::size_t>(p.line));
        std::set<int> magnitudes;
        int negatives = 0;
        long long total = 0;
        for (const int v : column) {
            const int magnitude = std::abs(v);
            EXPECT_GE(magnitude, low);
            EXPECT_LT(magnitude, high);
            magnitudes.insert(magnitude);
            negatives += v < 0 ? 1 : 0;
            total += v;
            EXPECT_GE(total, 0);
        }
        EXPECT_EQ(magnitudes.size(), column.size()) << "repeated magnitude";
        EXPECT_GT(column.front(), 0);
        if (negatives > 0) {
            EXPECT_EQ(negatives, p.signedlinenum);
            ++withMinus;
        }
    }
    return withMinus;
}

TEST(CreateAddSubQuestions, EveryGradeOfTheSceneKeepsEveryRule) {
    platform::FakeRandom random(11);
    WithRandom installed(random);
    const auto& grades = app::AddSubGradeTable();
    for (std::size_t i = 0; i < grades.size(); ++i) {
        const auto& g = grades[i];
        const int grade = static_cast<int>(i) + 1;
        const Params p{g.digits, g.line, g.qnum, g.signedanum, g.signedlinenum};
        long mostDraws = 0;
        for (int run = 0; run < 300; ++run) {
            const long before = random.draws;
            const auto test = Create(p);
            mostDraws = std::max(mostDraws, random.draws - before);
            ASSERT_EQ(CheckTest(test, p), p.signedlinenum > 0 ? p.signedqnum : 0) << "grade " << grade;
        }
        // The draw budget is per question; even a whole test stays far inside it.
        EXPECT_LT(mostDraws, CreateAddSubQuestions::MAX_DRAWS / 50) << "grade " << grade;
    }
}

TEST(CreateAddSubQuestions, DrawsInTheOrderTheAlgorithmGives) {
    // Question 1 gets the minus line. Question 0 restarts its fill on the repeated 5. Question 1's
    // first column goes below 0 at its second line and is drawn again.
    ScriptedRandom random({1, 5, 5, 3, 4, 7, 2, 9, 8, 1, 9, 2, 8, 2});
    WithRandom installed(random);
    const auto test = CreateAddSubQuestions::CreateGrade(1, 3, 2, 1, 1);
    EXPECT_TRUE(random.Exhausted());
    EXPECT_FALSE(random.outOfRange);
    EXPECT_EQ(test, (std::vector<std::vector<int>>{{3, 4, 7}, {9, 2, -8}}));
    EXPECT_EQ(random.ranges[0], (std::pair<int, int>{0, 2}));
    EXPECT_EQ(random.ranges[9], (std::pair<int, int>{1, 3})) << "minus lines never on the first line";
    EXPECT_EQ(random.ranges[1], (std::pair<int, int>{1, 10}));
}

TEST(CreateAddSubQuestions, LongColumnsKeepTheRulesAndTheDrawOrder) {
    // Columns of more than 16 lines remember the values taken in a table instead of scanning: the
    // repeated 10 restarts the fill, and the restart forgets the 10 and 11 drawn before it.
    std::vector<int> script{10, 11, 10};
    for (int v = 10; v < 27; ++v) {
        script.push_back(v);
    }
    ScriptedRandom scripted(script);
    {
        WithRandom installed(scripted);
        const auto test = CreateAddSubQuestions::CreateGrade(2, 17, 1, 0, 0);
        EXPECT_TRUE(scripted.Exhausted());
        ASSERT_EQ(test.size(), 1U);
        EXPECT_EQ(test[0], std::vector<int>(script.begin() + 3, script.end()));
    }
    platform::FakeRandom random(13);
    WithRandom installed(random);
    EXPECT_EQ(CheckTest(Create({3, 30, 20, 10, 5}), {3, 30, 20, 10, 5}), 10);
}

TEST(CreateAddSubQuestions, EdgeCountsOfQuestionsAndMinusLines) {
    platform::FakeRandom random(3);
    WithRandom installed(random);
    EXPECT_TRUE(Create({3, 10, 0, 0, 0}).empty());
    EXPECT_EQ(CheckTest(Create({2, 10, 10, 0, 3}), {2, 10, 10, 0, 3}), 0);
    EXPECT_EQ(CheckTest(Create({2, 10, 10, 10, 3}), {2, 10, 10, 10, 3}), 10);
    EXPECT_EQ(CheckTest(Create({1, 9, 4, 4, 1}), {1, 9, 4, 4, 1}), 4) << "every one-digit value once";
    EXPECT_EQ(CheckTest(Create({2, 3, 20, 20, 2}), {2, 3, 20, 20, 2}), 20)
        << "all minus lines after the first";
    // A signed question without minus lines is all plus lines.
    EXPECT_EQ(CheckTest(Create({2, 8, 5, 5, 0}), {2, 8, 5, 5, 0}), 0);
}

TEST(CreateAddSubQuestions, WhichQuestionsGetMinusLinesChanges) {
    platform::FakeRandom random(5);
    WithRandom installed(random);
    std::set<std::vector<bool>> patterns;
    for (int run = 0; run < 20; ++run) {
        std::vector<bool> pattern;
        for (const auto& column : Create({2, 8, 10, 5, 2})) {
            pattern.push_back(std::any_of(column.begin(), column.end(), [](int v) { return v < 0; }));
        }
        EXPECT_EQ(std::count(pattern.begin(), pattern.end(), true), 5);
        patterns.insert(pattern);
    }
    EXPECT_GT(patterns.size(), 10U);
}

TEST(CreateAddSubQuestions, TheFinalAnswerMayBeZero) {
    platform::FakeRandom random(9);
    WithRandom installed(random);
    bool zeroSeen = false;
    for (int run = 0; run < 2000 && !zeroSeen; ++run) {
        for (const auto& column : Create({1, 3, 10, 10, 1})) {
            zeroSeen = zeroSeen || column[0] + column[1] + column[2] == 0;
        }
    }
    EXPECT_TRUE(zeroSeen);
}

TEST(CreateAddSubQuestions, RejectsParametersNoColumnCanMeet) {
    platform::FakeRandom random(1);
    WithRandom installed(random);
    const Params impossible[] = {
        {0, 8, 10, 0, 0},  // no digits
        {10, 2, 10, 0, 0}, // beyond 32 bits
        {1, 0, 10, 0, 0},  // no lines
        {3, 8, -1, 0, 0},  // negative count
        {3, 8, 10, 11, 2}, // more signed questions than questions
        {3, 8, 10, -1, 2}, // negative signed count
        {3, 8, 10, 5, -1}, // negative minus lines
        {1, 10, 10, 0, 0}, // ten different one-digit values
        {3, 8, 10, 5, 8},  // a minus line on the first line
        {3, 1, 10, 5, 1},  // minus lines in a one-line question
        {1, 8, 10, 5, 7},  // 9 cannot carry 1+2+...+7
        {1, 8, 10, 5, 6},  // 9+8 cannot carry 1+2+...+6
        {2, 10, 10, 5, 9}, // 99 cannot carry 10+11+...+18
        {9, 3, 10, 0, 0},  // three nine-digit lines can overflow the answer
    };
    for (const Params& p : impossible) {
        EXPECT_FALSE(
            CreateAddSubQuestions::CheckParameters(p.digits, p.line, p.qnum, p.signedqnum, p.signedlinenum)
                .empty())
            << p.digits << " " << p.line << " " << p.qnum << " " << p.signedqnum << " " << p.signedlinenum;
        EXPECT_THROW(Create(p), std::invalid_argument);
    }
    EXPECT_EQ(random.draws, 0);
    // Just inside each limit.
    const Params possible[] = {
        {1, 8, 10, 5, 5}, {1, 9, 10, 0, 0}, {9, 2, 10, 0, 0}, {3, 8, 10, 10, 7}, {2, 10, 10, 5, 8}};
    for (const Params& p : possible) {
        EXPECT_EQ(
            CreateAddSubQuestions::CheckParameters(p.digits, p.line, p.qnum, p.signedqnum, p.signedlinenum),
            "");
    }
    CheckTest(Create({1, 8, 10, 5, 5}), {1, 8, 10, 5, 5});
    CheckTest(Create({9, 2, 10, 0, 0}), {9, 2, 10, 0, 0});
}

TEST(CreateAddSubQuestions, SetsAtTheEdgeOfWhatIsPossibleAlwaysMakeTheirTest) {
    // Plain tries keep a column of these about once in 100,000 to once in 10^17 draws: six minus
    // lines among nine different one-digit lines, eight minus lines of two digits in ten, nine of
    // three digits in ten, 25 minus lines that only the five largest three-digit values can carry,
    // and nine six-digit minus lines under one plus line, too many values for a pool of them.
    struct Case {
        Params p;
        int seeds;
    };
    const Case cases[] = {
        {{1, 9, 10, 10, 6}, 20},
        {{2, 10, 3, 3, 8}, 20},
        {{3, 10, 10, 10, 9}, 5},
        {{3, 30, 1, 1, 25}, 5},
        {{6, 10, 2, 2, 9}, 5},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(CreateAddSubQuestions::CheckParameters(c.p.digits, c.p.line, c.p.qnum, c.p.signedqnum,
                                                         c.p.signedlinenum),
                  "");
        for (int seed = 1; seed <= c.seeds; ++seed) {
            platform::FakeRandom random(static_cast<std::uint32_t>(seed));
            WithRandom installed(random);
            std::vector<std::vector<int>> test;
            ASSERT_NO_THROW(test = Create(c.p)) << c.p.digits << " " << c.p.line << " seed " << seed;
            ASSERT_EQ(CheckTest(test, c.p), c.p.signedqnum);
            EXPECT_LT(random.draws, CreateAddSubQuestions::MAX_DRAWS / 20);
        }
    }
}

TEST(CreateAddSubQuestions, ASetBeyondReachEndsInAnErrorNotAHang) {
    // The ten largest three-digit values can carry the fifty smallest, but no sampler finds such a
    // column in reasonable time.
    platform::FakeRandom random(2);
    WithRandom installed(random);
    ASSERT_EQ(CreateAddSubQuestions::CheckParameters(3, 60, 1, 1, 50), "");
    EXPECT_THROW(Create({3, 60, 1, 1, 50}), std::runtime_error);
    EXPECT_LE(random.draws, CreateAddSubQuestions::MAX_DRAWS);
}

TEST(CreateAddSubQuestions, AStuckSourceEndsInAnErrorNotAHang) {
    testing_support::StuckRandom random;
    WithRandom installed(random);
    EXPECT_THROW(Create({2, 8, 10, 0, 0}), std::runtime_error);
    EXPECT_THROW(Create({2, 8, 10, 3, 0}), std::runtime_error);
}

} // namespace
