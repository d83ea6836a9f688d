#pragma once

#include "questions/DoQuestionList.h"

#include <vector>

/// What a test run asks of its result window: show the whole test once the last answer is in, and
/// a retried question's answer once it is given. The result windows implement it, so that a test
/// run can reach its window without including it; the way back is IRetryQuestion.
class IResultPreview {
public:
    virtual ~IResultPreview() = default;
    /// Shows a full result and records the grade's outcome (grade 1..10) before any mark shows.
    virtual void PreviewResults(int grade, const std::vector<DoQuestionList>& qlist) = 0;
    /// Shows question `index` of the list alone; the score and the records stay as they are.
    virtual void PreviewRetryResults(const std::vector<DoQuestionList>& qlist, int index) = 0;
};
