#pragma once

#include "grading/LearnerRecords.h"

#include <string>

/// Takes the records out of a data directory for someone to keep: reads them without the record
/// owners, so that nothing is written there, not even the defaults a first start would write.
class RecordsExport {
public:
    /// The records the files of `dataDirectory` hold; a missing file gives what a first start has (ten
    /// empty grades, no history, no notebook). Throws RecordError naming the file that is there but
    /// cannot be read or holds no record of its kind.
    static LearnerRecords Read(const std::string& dataDirectory);
    /// Writes the records of `dataDirectory` to `csvPath` as RecordsCsv has them, through the safe
    /// writer, so that a failure leaves no part of a file behind. Throws RecordError.
    static void Write(const std::string& dataDirectory, const std::string& csvPath, bool japanese);
};
