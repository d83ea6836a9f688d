/*
 * Builds the question text and its sum in one pass over the operands.
 */
#include "grading/AddSubResultItem.h"

#include "ui/NumberFormat.h"

#include <cstdint>
#include <limits>

std::optional<int> AddSubResultItem::WorkQuestion(std::span<const int> question, std::string& text) const {
    // Summed in 64 bits, so that 2147483647 + 1 is found out of range and yields no correct answer
    // instead of overflowing.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < question.size(); ++i) {
        sum += question[i];
        text += FormatGrouped(question[i]);
        if (i + 1 < question.size()) {
            text += "\r\n";
        }
    }
    if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(sum);
}
