#pragma once

#include "grading/GradeData.h"
#include "grading/HistoryLine.h"
#include "grading/NotebookEntry.h"

#include <array>
#include <vector>

/// Everything the app keeps about a learner's work, as the records hold it: the ten grades of each
/// test kind (index 0 add/subtract, 1 multiplication, 2 division), the test history and the mistake
/// notebook, both oldest first.
struct LearnerRecords {
    std::array<std::vector<GradeData::AddSubGrade>, GradeData::KIND_COUNT> grades;
    std::vector<HistoryLine> history;
    std::vector<NotebookEntry> notebook;
};
