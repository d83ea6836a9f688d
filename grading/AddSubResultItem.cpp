/*
 * Appends a question's numbers to the text, one per line, and returns its answer.
 */
#include "grading/AddSubResultItem.h"

#include "grading/RightAnswer.h"
#include "ui/NumberFormat.h"

std::optional<int> AddSubResultItem::WorkQuestion(std::span<const int> question, std::string& text) const {
    for (std::size_t i = 0; i < question.size(); ++i) {
        text += FormatGrouped(question[i]);
        // Breaks go only between numbers: three numbers get two.
        if (i + 1 < question.size()) {
            text += "\r\n";
        }
    }
    return RightAnswer(0, question);
}
