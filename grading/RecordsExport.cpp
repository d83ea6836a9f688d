/*
 * Gathers a learner's grades, history and mistake notebook from a data directory and writes them
 * out as one CSV file. The reads share one rule for what a missing file means, and the write
 * begins only after the reads have succeeded, so a damaged record stops the export before the CSV
 * is touched.
 */
#include "grading/RecordsExport.h"

#include "grading/MistakeNotebook.h"
#include "grading/RecordsCsv.h"
#include "grading/TestHistory.h"
#include "storage/ApolicationData.h"

namespace {

template <typename T> T ReadOr(const std::string& path, T missing) {
    try {
        return ApolicationData::Deserialize<T>(path);
    } catch (const RecordError& error) {
        // Absence alone is replaced by the default. Any other error goes on to the caller, so that
        // damaged records are not exported as empty ones.
        if (error.reason() == RecordError::Reason::Missing) {
            return missing;
        }
        throw;
    }
}

} // namespace

LearnerRecords RecordsExport::Read(const std::string& dataDirectory) {
    LearnerRecords records;
    const std::string gradeFiles[] = {GradeData::ADDSUBGRADE_DATA_FILE, GradeData::MULGRADE_DATA_FILE,
                                      GradeData::DIVGRADE_DATA_FILE};
    // The kind index picks both the slot and its file name, so gradeFiles must keep the order of
    // the slots and be as long as records.grades.
    for (std::size_t kind = 0; kind < records.grades.size(); ++kind) {
        auto& grades = records.grades[kind];
        grades = ReadOr(dataDirectory + gradeFiles[kind], std::vector<GradeData::AddSubGrade>{});
        // As the app reads them: a short list's missing grades are empty ones.
        grades.resize(GradeData::GRADE_COUNT);
    }
    records.history = ReadOr(dataDirectory + TestHistory::HISTORY_DATA_FILE, std::vector<HistoryLine>{});
    records.notebook =
        ReadOr(dataDirectory + MistakeNotebook::NOTEBOOK_DATA_FILE, std::vector<NotebookEntry>{});
    return records;
}

void RecordsExport::Write(const std::string& dataDirectory, const std::string& csvPath, bool japanese) {
    ApolicationData::WriteFileSafely(csvPath, RecordsCsv(Read(dataDirectory), japanese));
}
