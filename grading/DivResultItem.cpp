#include "grading/DivResultItem.h"

#include <cstdint>
#include <limits>

std::optional<int> DivResultItem::WorkQuestion(std::span<const int> question, std::string& text) const {
    text = TwoNumberText(question, "÷");
    if (question.size() < 2 || question[1] == 0) {
        return std::nullopt;
    }
    // Widened: the smallest int divided by -1 does not fit an int.
    const std::int64_t quotient = static_cast<std::int64_t>(question[0]) / question[1];
    if (quotient > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(quotient);
}
