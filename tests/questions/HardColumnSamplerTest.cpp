#include "questions/HardColumnSampler.h"

#include "platform/fakes/FakeRandom.h"
#include "tests/questions/ScriptedRandom.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using CreateQuestions::HardColumnSampler;
using CreateQuestions::QuestionDraws;
using testing_support::WithRandom;

/// Every column of one-digit lines with `minusLines` minus lines that keeps the rules: pairwise
/// different magnitudes, the first line positive, no running total below 0.
void AllColumns(std::vector<int>& column, int line, int minusLines, std::vector<std::vector<int>>& out) {
    if (static_cast<int>(column.size()) == line) {
        int minus = 0;
        for (const int v : column) {
            minus += v < 0 ? 1 : 0;
        }
        if (minus == minusLines) {
            out.push_back(column);
        }
        return;
    }
    int total = 0;
    for (const int v : column) {
        total += v;
    }
    for (int magnitude = 1; magnitude <= 9; ++magnitude) {
        bool used = false;
        for (const int v : column) {
            used = used || std::abs(v) == magnitude;
        }
        for (const int v : {magnitude, -magnitude}) {
            if (!used && total + v >= 0) {
                column.push_back(v);
                AllColumns(column, line, minusLines, out);
                column.pop_back();
            }
        }
    }
}

TEST(HardColumnSampler, KeepsEveryPossibleColumnEquallyOften) {
    // One plus line for two minus lines leans the values towards the ends of the range; two plus
    // lines for one minus line need no lean. Either way every column that keeps the rules must come
    // up about equally often.
    struct Case {
        int line, minusLines;
        bool leans;
    };
    for (const Case c : {Case{3, 2, true}, Case{3, 1, false}}) {
        std::vector<std::vector<int>> possible;
        std::vector<int> column;
        AllColumns(column, c.line, c.minusLines, possible);
        ASSERT_FALSE(possible.empty());

        platform::FakeRandom random(17);
        WithRandom installed(random);
        HardColumnSampler sampler(1, 10, c.line, c.minusLines);
        EXPECT_EQ(sampler.lean() > 0.0, c.leans) << c.line << "/" << c.minusLines;
        QuestionDraws draws("test", 1'000'000'000);
        const int perColumn = 300;
        const int samples = perColumn * static_cast<int>(possible.size());
        std::map<std::vector<int>, int> seen;
        for (int n = 0; n < samples; ++n) {
            while (!sampler.TryColumn(column, draws)) {
            }
            ++seen[column];
        }
        ASSERT_EQ(seen.size(), possible.size()) << "a column that breaks a rule, or one never drawn";
        for (const auto& expected : possible) {
            // Five standard deviations of a count around 300.
            EXPECT_NEAR(seen[expected], perColumn, 5.0 * std::sqrt(perColumn))
                << c.line << "/" << c.minusLines;
        }
    }
}

TEST(HardColumnSampler, AStuckSourceRunsOutOfDrawsInsteadOfHanging) {
    testing_support::StuckRandom random;
    WithRandom installed(random);
    HardColumnSampler sampler(10, 100, 10, 8);
    QuestionDraws draws("test", 10'000);
    std::vector<int> column;
    EXPECT_THROW(
        {
            while (!sampler.TryColumn(column, draws)) {
            }
        },
        std::runtime_error);
}

} // namespace
