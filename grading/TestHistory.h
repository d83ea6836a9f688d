#pragma once

#include "grading/HistoryLine.h"
#include "platform/Component.h"

#include <cstddef>
#include <string>
#include <vector>

/// One line per finished test and per practice round of the mistake notebook, kept across starts.
/// Saved after every line.
class TestHistory : public platform::Component {
public:
    /// When full, the oldest line leaves for a new one. Written out, even lines with the longest
    /// values stay far within what a file may hold to be read at all (about 250 bytes a line against
    /// ApolicationData::MAX_RECORD_FILE_BYTES).
    static constexpr std::size_t MAX_LINES = 2000;

    std::string BASEPATH;
    static inline const std::string HISTORY_DATA_FILE = "/TestHistory.xml";

    /// Loads the history; a missing or damaged file gives an empty one.
    void Awake() override;

    /// A test of kind `testKind` (0..2) at `grade` whose results were shown, dated now.
    void RecordTest(int testKind, int grade, int score, int seconds);
    /// A practice round of the notebook with `score` right answers, dated now.
    void RecordPractice(int score);
    /// A line as it stands, with its own date: one brought from elsewhere (a scripted screen's past).
    void Add(const HistoryLine& line);

    /// Oldest first.
    const std::vector<HistoryLine>& Lines() const { return _lines; }

private:
    std::vector<HistoryLine> _lines;
};
