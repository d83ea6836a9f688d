#pragma once

#include "platform/Services.h"
#include "questions/OperandDigits.h"
#include "ui/PowerOfTen.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace CreateQuestions {

/// The grade group's table (index (grade - 1) / 2) for a grade of 1 to 10.
template <typename Row>
const std::vector<Row>& TableForGrade(const std::vector<std::vector<Row>>& tables, int grade,
                                      const char* owner) {
    if (grade < 1 || grade > 10) {
        throw std::out_of_range(std::string(owner) + ": grade must be 1 to 10, not " + std::to_string(grade));
    }
    return tables[static_cast<std::size_t>((grade - 1) / 2)];
}

/// The rows in a uniformly random order: each draw picks one of the rows not yet taken.
template <typename Row> std::vector<Row> ShuffledRows(const std::vector<Row>& table) {
    std::vector<Row> work = table;
    std::vector<Row> order;
    order.reserve(table.size());
    for (std::size_t n = 0; n < table.size(); ++n) {
        const auto r =
            static_cast<std::size_t>(platform::Engine().random->Range(0, static_cast<int>(work.size())));
        order.push_back(work[r]);
        work.erase(work.begin() + static_cast<std::ptrdiff_t>(r));
    }
    return order;
}

/// Draws from the engine's source for one question (or one choice), throwing once `limit` draws are
/// used up, so that no parameters or source can keep a generator drawing for ever.
class QuestionDraws {
public:
    QuestionDraws(const char* owner, long limit) : _owner(owner), _limit(limit) {}

    int Range(int minInclusive, int maxExclusive) {
        if (++_draws > _limit) {
            throw std::runtime_error(std::string(_owner) + ": gave up after " + std::to_string(_limit) +
                                     " random draws");
        }
        return platform::Engine().random->Range(minInclusive, maxExclusive);
    }

    /// A number of exactly `digits` digits that does not end in 0 (a one-digit number is 2-9), or 0
    /// when the draw ended in 0 and must be repeated.
    int NumberNotEndingInZero(int digits) {
        const int v = Range(PowerOfTen(digits - 1) + 1, PowerOfTen(digits));
        return v % 10 == 0 ? 0 : v;
    }

    /// Draws made so far.
    long used() const { return _draws; }

private:
    const char* _owner;
    long _limit;
    long _draws = 0;
};

/// The questions of a two-number test: one for each row of the grade's table, the rows in a random
/// order. For a row it draws a first number of `firstDigits(row)` digits and a second of `digi2`
/// digits, neither ending in 0, and asks `questionOf(row, first, second)` for the pair they make, or
/// nullopt to draw both again; a pair that an earlier question has is drawn again too. Each question
/// may take `maxDraws` draws before `owner` gives up with std::runtime_error.
template <typename FirstDigits, typename QuestionOf>
std::vector<std::vector<int>> DrawDistinctPairs(const std::vector<std::vector<OperandDigits>>& tables, int grade,
                                                const char* owner, long maxDraws, FirstDigits firstDigits,
                                                QuestionOf questionOf) {
    const std::vector<OperandDigits>& table = TableForGrade(tables, grade, owner);
    std::vector<std::vector<int>> result;
    result.reserve(table.size());
    for (const OperandDigits& row : ShuffledRows(table)) {
        QuestionDraws draws(owner, maxDraws);
        while (true) {
            int first = 0;
            while (first == 0) {
                first = draws.NumberNotEndingInZero(firstDigits(row));
            }
            const int second = draws.NumberNotEndingInZero(row.digi2);
            if (second == 0) {
                continue;
            }
            const std::optional<std::pair<int, int>> pair = questionOf(row, first, second);
            if (!pair) {
                continue;
            }
            bool repeated = false;
            for (const auto& earlier : result) {
                repeated = repeated || (earlier[0] == pair->first && earlier[1] == pair->second);
            }
            if (!repeated) {
                result.push_back({pair->first, pair->second});
                break;
            }
        }
    }
    return result;
}

} // namespace CreateQuestions
