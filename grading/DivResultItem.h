#pragma once

#include "grading/ResultItem.h"

/// A row of the division result table: "84÷4＝" and the first operand divided by the second,
/// truncated toward zero. A zero divisor has no correct answer.
class DivResultItem : public ResultItem {
protected:
    std::optional<int> WorkQuestion(std::span<const int> question, std::string& text) const override;
};
