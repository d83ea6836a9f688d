/*
 * Joins the two operands with "÷" and takes the answer from RightAnswer, which MistakeNotebook
 * also judges by.
 */
#include "grading/DivResultItem.h"

#include "grading/RightAnswer.h"

std::optional<int> DivResultItem::WorkQuestion(std::span<const int> question, std::string& text) const {
    text = TwoNumberText(question, "÷");
    return RightAnswer(2, question);
}
