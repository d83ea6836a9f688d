/*
 * Joins the two factors with "×" and takes the answer from RightAnswer, which MistakeNotebook also
 * judges by.
 */
#include "grading/MultiResultItem.h"

#include "grading/RightAnswer.h"

std::optional<int> MultiResultItem::WorkQuestion(std::span<const int> question, std::string& text) const {
    text = TwoNumberText(question, "×");
    return RightAnswer(1, question);
}
