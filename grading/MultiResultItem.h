#pragma once

#include "grading/ResultItem.h"

/// A row of the multiplication result table: "12×34＝" and the product of the first two operands.
class MultiResultItem : public ResultItem {
protected:
    std::optional<int> WorkQuestion(std::span<const int> question, std::string& text) const override;
};
