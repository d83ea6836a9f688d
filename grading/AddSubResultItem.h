#pragma once

#include "grading/ResultItem.h"

/// A row of the add/subtract result table: every line of the question in "#,0" form, one per text
/// line, and their sum as the correct answer.
class AddSubResultItem : public ResultItem {
protected:
    std::optional<int> WorkQuestion(std::span<const int> question, std::string& text) const override;
};
