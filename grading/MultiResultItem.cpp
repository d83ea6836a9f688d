/*
 * Writes the question text first, so a row shows its question even when it has no correct answer.
 */
#include "grading/MultiResultItem.h"

#include <cstdint>
#include <limits>

std::optional<int> MultiResultItem::WorkQuestion(std::span<const int> question, std::string& text) const {
    text = TwoNumberText(question, "×");
    if (question.size() < 2) {
        return std::nullopt;
    }
    // One operand is widened before multiplying: 50000 × 50000 gives 2500000000, which is then
    // rejected as too large for an int.
    const std::int64_t product = static_cast<std::int64_t>(question[0]) * question[1];
    if (product < std::numeric_limits<int>::min() || product > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(product);
}
