/*
 * Keeps the history in memory and writes the whole list to its file again on each addition. Awake
 * has to run before anything is recorded, because it sets the path that saving uses and replaces
 * the list.
 */
#include "grading/TestHistory.h"

#include "platform/Services.h"
#include "storage/ApolicationData.h"
#include "storage/RecordFile.h"

namespace {

constexpr const char* OWNER = "TestHistory";

} // namespace

void TestHistory::Awake() {
    BASEPATH = ApolicationData::InitRootDirectory();
    _lines = RecordFile::Load(OWNER, BASEPATH + HISTORY_DATA_FILE, std::vector<HistoryLine>{});
    // A hand-edited file may hold more; the newest are kept, so that what is written loads again.
    if (_lines.size() > MAX_LINES) {
        // With 2,003 lines loaded, the first 3 go.
        _lines.erase(_lines.begin(), _lines.end() - static_cast<std::ptrdiff_t>(MAX_LINES));
    }
}

void TestHistory::RecordTest(int testKind, int grade, int score, int seconds) {
    Add({.date = platform::Engine().clock->Now(),
         .kind = testKind,
         .grade = grade,
         .score = score,
         .seconds = seconds,
         .practice = false});
}

void TestHistory::RecordPractice(int score) {
    // Kind -1 lies outside the test kinds, so code that indexes by kind must look at the practice
    // flag first.
    Add({.date = platform::Engine().clock->Now(),
         .kind = -1,
         .grade = 0,
         .score = score,
         .seconds = 0,
         .practice = true});
}

void TestHistory::Add(const HistoryLine& line) {
    // Making room before the append keeps the list within MAX_LINES.
    if (_lines.size() >= MAX_LINES) {
        _lines.erase(_lines.begin());
    }
    _lines.push_back(line);
    RecordFile::Save(OWNER, BASEPATH + HISTORY_DATA_FILE, _lines);
}
