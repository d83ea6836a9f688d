/*
 * Keeps wrongly answered questions in the order they last went wrong. RecordTest adds or renews
 * entries at the back, RecordAnswerAgain counts right days and removes finished entries, and both
 * judge through RightAnswer and look entries up with Find. Awake has to run first, as it sets the
 * path Save writes to.
 */
#include "grading/MistakeNotebook.h"

#include "grading/RightAnswer.h"
#include "platform/Services.h"
#include "storage/ApolicationData.h"
#include "storage/RecordFile.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr const char* OWNER = "MistakeNotebook";

// The clock's day with its kind set to Unspecified, the form in which lastRightDate is stored and
// compared.
platform::DateTime Today() {
    return {platform::Engine().clock->Today().Ticks(), platform::DateTimeKind::Unspecified};
}

} // namespace

void MistakeNotebook::Awake() {
    BASEPATH = ApolicationData::InitRootDirectory();
    _entries = RecordFile::Load(OWNER, BASEPATH + NOTEBOOK_DATA_FILE, std::vector<NotebookEntry>{});
    // A hand-edited file may hold more; the newest are kept, so that what is written loads again.
    if (_entries.size() > MAX_ENTRIES) {
        // With 503 entries loaded, the first three go.
        _entries.erase(_entries.begin(), _entries.end() - static_cast<std::ptrdiff_t>(MAX_ENTRIES));
    }
}

void MistakeNotebook::RecordTest(int testKind, int grade, const std::vector<DoQuestionList>& questions) {
    bool changed = false;
    for (const DoQuestionList& asked : questions) {
        const std::optional<int> right = RightAnswer(testKind, asked.question);
        // A question without an answer an int can hold could never be answered right, so it would
        // never leave; the generators make none.
        if (!right || asked.answer == *right) {
            continue;
        }
        NotebookEntry entry;
        if (auto known = Find(testKind, asked.question); known != _entries.end()) {
            entry = std::move(*known);
            // Taken out here and pushed again at the back, which keeps the order by last mistake;
            // its right days carry over.
            _entries.erase(known);
            entry.count = entry.count < std::numeric_limits<int>::max() ? entry.count + 1 : entry.count;
        } else {
            entry.question = asked.question;
            entry.kind = testKind;
        }
        entry.grade = grade;
        entry.answer = asked.answer;
        entry.rightAnswer = *right;
        entry.date = platform::Engine().clock->Now();
        // A renewed entry has already left the list, so in a full notebook it takes its own place
        // and no other is dropped.
        if (_entries.size() >= MAX_ENTRIES) {
            _entries.erase(_entries.begin());
        }
        _entries.push_back(std::move(entry));
        changed = true;
    }
    if (changed) {
        Save();
    }
}

bool MistakeNotebook::RecordAnswerAgain(int testKind, const std::vector<int>& question, int answer) {
    const std::optional<int> right = RightAnswer(testKind, question);
    if (!right || answer != *right) {
        return false;
    }
    const auto entry = Find(testKind, question);
    const platform::DateTime today = Today();
    // A second right answer on the same day, or one for a question without an entry, still returns
    // true but writes nothing.
    if (entry == _entries.end() || entry->lastRightDate == today) {
        return true;
    }
    entry->lastRightDate = today;
    entry->rightDays += 1;
    if (entry->rightDays >= RIGHT_DAYS_TO_LEAVE) {
        // The erase leaves `entry` invalid, so nothing may use it from here on.
        _entries.erase(entry);
    }
    Save();
    return true;
}

std::vector<NotebookEntry>::iterator MistakeNotebook::Find(int testKind, const std::vector<int>& question) {
    return std::find_if(_entries.begin(), _entries.end(), [&](const NotebookEntry& entry) {
        return entry.kind == testKind && entry.question == question;
    });
}

void MistakeNotebook::Save() const {
    RecordFile::Save(OWNER, BASEPATH + NOTEBOOK_DATA_FILE, _entries);
}
