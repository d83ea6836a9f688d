#pragma once

#include "grading/NotebookEntry.h"
#include "platform/Component.h"
#include "questions/DoQuestionList.h"

#include <cstddef>
#include <string>
#include <vector>

/// The questions a learner answered wrong in the tests, kept across starts until each has been
/// answered right on two different days. The same question (same kind, same numbers) wrong again is
/// the same entry, counted once more. Saved after every change.
class MistakeNotebook : public platform::Component {
public:
    /// When full, the entry that went wrong longest ago leaves for a new one. Written out, even
    /// entries with the longest values stay far within what a file may hold to be read at all (about
    /// 750 bytes an entry against ApolicationData::MAX_RECORD_FILE_BYTES).
    static constexpr std::size_t MAX_ENTRIES = 500;
    /// Days with a right answer after which an entry leaves.
    static constexpr int RIGHT_DAYS_TO_LEAVE = 2;

    std::string BASEPATH;
    static inline const std::string NOTEBOOK_DATA_FILE = "/MistakeNotebook.xml";

    /// Loads the notebook; a missing or damaged file gives an empty one.
    void Awake() override;

    /// Takes in every question of a finished test of kind `testKind` (0..2) at `grade` that was
    /// answered wrong or not at all (-1). Saves once when anything came in.
    void RecordTest(int testKind, int grade, const std::vector<DoQuestionList>& questions);
    /// A question of the notebook answered again, in a result window's retry or in practice: a right
    /// answer counts for its entry once a calendar day, and the entry leaves at the second such day.
    /// A wrong one changes nothing. True when `answer` is right.
    bool RecordAnswerAgain(int testKind, const std::vector<int>& question, int answer);

    /// Oldest first: the entry at the back went wrong last.
    const std::vector<NotebookEntry>& Entries() const { return _entries; }

private:
    std::vector<NotebookEntry>::iterator Find(int testKind, const std::vector<int>& question);
    void Save() const;

    std::vector<NotebookEntry> _entries;
};
