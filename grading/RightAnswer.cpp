/*
 * Works out the correct answer of a question from its operands and counts the answers in a list
 * that match. Products, sums and quotients are formed in 64 bits and narrowed by FitInt, so a
 * result too large for int becomes nullopt instead of a wrapped number.
 */
#include "grading/RightAnswer.h"

#include <cstdint>
#include <limits>

namespace {

std::optional<int> FitInt(std::int64_t value) {
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

std::optional<int> RightAnswer(int testKind, std::span<const int> question) {
    switch (testKind) {
    case 0: {
        // Ten lines of 32-bit values cannot overflow 64 bits.
        std::int64_t sum = 0;
        // An empty question sums to 0 here, while the other kinds give nullopt without two
        // operands.
        for (const int line : question) {
            sum += line;
        }
        return FitInt(sum);
    }
    case 1:
        if (question.size() < 2) {
            return std::nullopt;
        }
        // 50000 * 50000 is 2,500,000,000, past the 32-bit limit of 2,147,483,647, and so gives
        // nullopt.
        return FitInt(static_cast<std::int64_t>(question[0]) * question[1]);
    case 2:
        if (question.size() < 2 || question[1] == 0) {
            return std::nullopt;
        }
        // Widened: the smallest int divided by -1 does not fit an int.
        return FitInt(static_cast<std::int64_t>(question[0]) / question[1]);
    default:
        return std::nullopt;
    }
}

int CountRight(int testKind, const std::vector<DoQuestionList>& questions) {
    int right = 0;
    for (const DoQuestionList& asked : questions) {
        const std::optional<int> answer = RightAnswer(testKind, asked.question);
        // A question without a correct answer adds nothing, whatever was answered.
        right += answer && asked.answer == *answer ? 1 : 0;
    }
    return right;
}
