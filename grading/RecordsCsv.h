#pragma once

#include "grading/LearnerRecords.h"

#include <string>

/// The records as one CSV document for a spreadsheet (CsvWriter's form), its header and names in
/// Japanese or English: a row per grade of each kind (stars, passed), per history line (date and
/// time, kind, grade, score, seconds) and per notebook entry (date, kind, grade, question, the answer
/// given or an empty field when none was, the right answer, count, days answered right). Every row
/// has every column; the ones that do not apply to it are empty.
std::string RecordsCsv(const LearnerRecords& records, bool japanese);
