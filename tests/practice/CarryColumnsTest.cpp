#include "practice/CarryColumns.h"

#include "platform/fakes/FakeRandom.h"
#include "questions/ScriptedRandom.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::ScriptedRandom;
using testing_support::StuckRandom;
using testing_support::WithRandom;

constexpr CarryMode MODES[] = {CarryMode::NoCarrying, CarryMode::FiveComplements, CarryMode::TenComplements,
                               CarryMode::Any};

/// A source stuck on the top of every range.
class TopRandom : public platform::IRandom {
public:
    int Range(int minInclusive, int maxExclusive) override {
        return maxExclusive > minInclusive ? maxExclusive - 1 : minInclusive;
    }
};

/// Counts the draws of another source.
class Counting : public platform::IRandom {
public:
    explicit Counting(platform::IRandom& inner) : _inner(inner) {}
    int Range(int minInclusive, int maxExclusive) override {
        ++draws;
        return _inner.Range(minInclusive, maxExclusive);
    }
    long draws = 0;

private:
    platform::IRandom& _inner;
};

/// Whether adding (or taking) `change` to `before` goes rod by rod without a carry, a borrow or the
/// five-bead's complement: every place's digit changes by the change's digit on its own, and its beads
/// only come to the beam (or only go away). Worked from the digits, apart from the moves' classifier.
bool DirectOnly(std::int64_t before, std::int64_t change) {
    const bool adding = change > 0;
    std::int64_t amount = std::llabs(change);
    for (std::int64_t rest = before; amount != 0; rest /= 10, amount /= 10) {
        const int from = static_cast<int>(rest % 10);
        const int by = static_cast<int>(amount % 10);
        const int to = adding ? from + by : from - by;
        if (to < 0 || to > 9) {
            return false;
        }
        const bool ones = adding ? to % 5 >= from % 5 : to % 5 <= from % 5;
        const bool five = adding ? to / 5 >= from / 5 : to / 5 <= from / 5;
        if (!ones || !five) {
            return false;
        }
    }
    return true;
}

/// Every rule of a column of the setting; the first broken one in `why`.
bool KeepsTheRules(const CarrySetting& setting, const std::vector<int>& column, std::string& why) {
    if (column.size() != static_cast<std::size_t>(setting.lines)) {
        why = std::to_string(column.size()) + " lines";
        return false;
    }
    std::int64_t total = 0;
    bool practised = false;
    const std::optional<RodMove> needed = PractisedMove(setting.mode);
    for (std::size_t i = 0; i < column.size(); ++i) {
        const int line = column[i];
        if (std::to_string(std::abs(line)).size() != static_cast<std::size_t>(setting.digits) || line == 0) {
            why = std::to_string(line) + " has not " + std::to_string(setting.digits) + " digits";
            return false;
        }
        if (i == 0 && line < 0) {
            why = "the first line is taken away";
            return false;
        }
        if (i > 0 && std::abs(line) == std::abs(column[i - 1])) {
            why = "line " + std::to_string(i) + " repeats the magnitude before it";
            return false;
        }
        const RodMoves moves = StepMoves(static_cast<std::uint64_t>(total), line);
        if (!moves.Within(AllowedMoves(setting.mode))) {
            why = std::to_string(total) + " and " + std::to_string(line) + " need a move outside the mode";
            return false;
        }
        if (setting.mode == CarryMode::NoCarrying && !DirectOnly(total, line)) {
            why = std::to_string(total) + " and " + std::to_string(line) + " need a complement";
            return false;
        }
        practised = practised || (needed && moves.Has(*needed));
        total += line;
        if (total < 0) {
            why = "the total drops below 0 at line " + std::to_string(i);
            return false;
        }
    }
    if (needed && !practised) {
        why = "no step uses the mode's move";
        return false;
    }
    // An abacus left untouched would be marked right.
    if (total == 0) {
        why = "the column comes to 0";
        return false;
    }
    return true;
}

std::string Shown(const std::vector<int>& column) {
    std::string text;
    for (const int line : column) {
        text += std::to_string(line) + " ";
    }
    return text;
}

/// Draws with `draw` for every mode at the bounds of digits and lines, from `random`.
void ExpectEveryColumnKeepsTheRules(platform::IRandom& random,
                                    const std::function<std::vector<int>(const CarrySetting&)>& draw,
                                    int columns) {
    WithRandom installed(random);
    for (const CarryMode mode : MODES) {
        for (const int digits : {1, 2, 3}) {
            for (const int lines : {3, 10}) {
                const CarrySetting setting{mode, digits, lines};
                for (int n = 0; n < columns; ++n) {
                    const std::vector<int> column = draw(setting);
                    std::string why;
                    ASSERT_TRUE(KeepsTheRules(setting, column, why))
                        << "mode " << static_cast<int>(mode) << ", " << digits << " digits, " << lines
                        << " lines: " << Shown(column) << "— " << why;
                }
            }
        }
    }
}

TEST(CarryColumnsTest, EveryColumnKeepsItsModesMovesUsesItsPractisedMoveAndStaysAtOrAboveZero) {
    platform::FakeRandom random(11);
    ExpectEveryColumnKeepsTheRules(random, &CarryColumns::Draw, 150);
}

TEST(CarryColumnsTest, SourcesStuckAtEitherEndStillGiveColumnsThatKeepTheRules) {
    // A stuck source draws the same column at every free attempt: those that miss the practised move
    // fall to the steered draw.
    StuckRandom bottom;
    ExpectEveryColumnKeepsTheRules(bottom, &CarryColumns::Draw, 1);
    TopRandom top;
    ExpectEveryColumnKeepsTheRules(top, &CarryColumns::Draw, 1);
}

TEST(CarryColumnsTest, TheSteeredDrawAloneKeepsTheRules) {
    platform::FakeRandom random(5);
    ExpectEveryColumnKeepsTheRules(random, &CarryColumns::DrawSteered, 20);
    StuckRandom bottom;
    ExpectEveryColumnKeepsTheRules(bottom, &CarryColumns::DrawSteered, 1);
    TopRandom top;
    ExpectEveryColumnKeepsTheRules(top, &CarryColumns::DrawSteered, 1);
}

TEST(CarryColumnsTest, TheDrawsOfAColumnAreBoundedWhateverTheSourceGives) {
    // Each attempt draws the first line, then at most a sign and a magnitude a line.
    constexpr long PER_COLUMN = 1 + 2 * (CarrySetting::MAX_LINES - 1);
    platform::FakeRandom seeded(9);
    StuckRandom bottom;
    TopRandom top;
    for (platform::IRandom* source : std::initializer_list<platform::IRandom*>{&seeded, &bottom, &top}) {
        for (const CarryMode mode : MODES) {
            Counting counting(*source);
            WithRandom installed(counting);
            CarryColumns::Draw({mode, 3, CarrySetting::MAX_LINES});
            EXPECT_LE(counting.draws, (CarryColumns::FREE_ATTEMPTS + 1) * PER_COLUMN);
            EXPECT_GT(counting.draws, 0);
        }
    }
}

TEST(CarryColumnsTest, DigitsAndLinesOutsideTheirRangesAreBroughtToTheNearestEnd) {
    struct Case {
        int digits;
        int lines;
        std::size_t wantDigits;
        std::size_t wantLines;
    };
    const Case cases[] = {{0, 2, 1, 3}, {1, 3, 1, 3}, {3, 10, 3, 10}, {4, 11, 3, 10}};
    platform::FakeRandom random(3);
    WithRandom installed(random);
    for (const Case& c : cases) {
        const std::vector<int> column = CarryColumns::Draw({CarryMode::Any, c.digits, c.lines});
        ASSERT_EQ(column.size(), c.wantLines) << c.digits << " digits, " << c.lines << " lines";
        for (const int line : column) {
            EXPECT_EQ(std::to_string(std::abs(line)).size(), c.wantDigits) << line;
        }
    }
}

TEST(CarryColumnsTest, EachLineIsDrawnFromTheLinesThatCanFollowSignFirst) {
    // From 4 without a complement: +5 or −1, −2, −3 (−4 would repeat the line before). From 3, the
    // last line: +5, +6 (+2 and +4 need the five-bead's complement) or −2 (−1 repeats, and −3 would
    // leave 0, which an untouched abacus shows).
    ScriptedRandom random({4, 1, 0, 0, 1});
    WithRandom installed(random);
    EXPECT_EQ(CarryColumns::Draw({CarryMode::NoCarrying, 1, 3}), (std::vector<int>{4, -1, 6}));
    EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>{{1, 10}, {0, 2}, {0, 3}, {0, 2}, {0, 2}}));
    EXPECT_FALSE(random.outOfRange);
}

TEST(CarryColumnsTest, TenComplementsLeaveOutTheMixedMovesThatAnyAllows) {
    EXPECT_FALSE(AllowedMoves(CarryMode::TenComplements).Has(RodMove::MixedComplement));
    EXPECT_FALSE(AllowedMoves(CarryMode::TenComplements).Has(RodMove::FiveComplement));
    EXPECT_TRUE(AllowedMoves(CarryMode::Any).Has(RodMove::MixedComplement));
    // Over many columns of Any, every move turns up.
    platform::FakeRandom random(21);
    WithRandom installed(random);
    RodMoves seen;
    for (int n = 0; n < 200; ++n) {
        const std::vector<int> column = CarryColumns::Draw({CarryMode::Any, 1, 5});
        std::int64_t total = 0;
        for (const int line : column) {
            const RodMoves moves = StepMoves(static_cast<std::uint64_t>(total), line);
            for (const RodMove move : {RodMove::Direct, RodMove::FiveComplement, RodMove::TenComplement,
                                       RodMove::MixedComplement}) {
                if (moves.Has(move)) {
                    seen.Add(move);
                }
            }
            total += line;
        }
    }
    EXPECT_EQ(seen, AllowedMoves(CarryMode::Any));
}

} // namespace
