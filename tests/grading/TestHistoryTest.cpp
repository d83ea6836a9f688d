/*
 * Checks that the test history keeps its lines in memory and on disk in step, holds no more than
 * its maximum and copes with files it cannot use. Tests write a history file directly or let a
 * TestHistory record lines, then read the file back on their own. A second scene over the same
 * directory plays the part of a later launch.
 */
#include "grading/TestHistory.h"

#include "platform/fakes/FaultyFileSystem.h"
#include "storage/ApolicationData.h"
#include "storage/RecordDirFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using Lines = std::vector<HistoryLine>;

// The leading slash matters, as the name is joined to the record directory.
const char* const FILE_NAME = "/TestHistory.xml";

/// A line whose every value takes the most characters it can.
HistoryLine Longest(int serial) {
    // The serial makes lines distinguishable without shortening them: kind keeps its sign and ten
    // digits. A serial of -1 gives -2,147,483,648, the lowest int, so anything smaller would
    // overflow. For practice, false is the longer word.
    return {.date = DateTime::FromCivil(2026, 12, 31, 23, 59, 59, 9'999'999, DateTimeKind::Local),
            .kind = -2'147'483'647 + serial,
            .grade = -2'147'483'647,
            .score = -2'147'483'647,
            .seconds = -2'147'483'647,
            .practice = false};
}

class TestHistoryTest : public testing_support::RecordDirFixture {
protected:
    // Loading happens in the scene's start, so a file under test must be stored before this call.
    // The result belongs to the scene and must not outlive it.
    TestHistory& Start(platform::Scene& target) {
        auto& made = target.CreateObject("TestHistory").AddComponent<TestHistory>();
        target.Start();
        return made;
    }
    void Store(const Lines& lines) const {
        // A test may store its file before any history has run, when the directory need not exist
        // yet.
        std::filesystem::create_directories(DataDir());
        ApolicationData::Seialize(PathOf(FILE_NAME), lines);
    }
    Lines Stored() const { return ApolicationData::Deserialize<Lines>(PathOf(FILE_NAME)); }
};

TEST_F(TestHistoryTest, EachTestAndPracticeRoundIsALineDatedNowAndSaved) {
    // A fixed clock lets the dates be compared exactly.
    services.clock.now = DateTime::FromCivil(2026, 4, 2, 17, 5, 0, 0, DateTimeKind::Local);
    TestHistory& history = Start(scene);
    history.RecordTest(1, 7, 9, 312);
    history.RecordPractice(4);
    // A practice round has no kind, grade or time: it is stored as -1, 0 and 0, with its 4 in the
    // score field.
    const Lines expected = {{services.clock.now, 1, 7, 9, 312, false},
                            {services.clock.now, -1, 0, 4, 0, true}};
    EXPECT_EQ(history.Lines(), expected);
    EXPECT_EQ(Stored(), expected);
    platform::Scene next;
    EXPECT_EQ(Start(next).Lines(), expected);
}

TEST_F(TestHistoryTest, AFullHistoryDropsItsOldestLineAndItsFileStaysFarWithinTheReadersLimit) {
    Lines full;
    for (int i = 0; i < static_cast<int>(TestHistory::MAX_LINES); ++i) {
        full.push_back(Longest(i));
    }
    Store(full);
    const std::size_t bytes = ReadFile(FILE_NAME).size();
    EXPECT_LT(bytes, ApolicationData::MAX_RECORD_FILE_BYTES / 2) << bytes;
    TestHistory& history = Start(scene);
    EXPECT_EQ(history.Lines(), full);

    history.RecordTest(0, 10, 10, 95);
    ASSERT_EQ(history.Lines().size(), TestHistory::MAX_LINES);
    // One line over the maximum pushes out full[0], so full[1] moves to the front.
    EXPECT_EQ(history.Lines().front(), full[1]);
    EXPECT_EQ(history.Lines().back().seconds, 95);
    EXPECT_EQ(Stored(), history.Lines());

    // The file now holds one line too many; loading has to cut from the old end and keep the
    // newest.
    full.push_back(Longest(-1));
    Store(full);
    platform::Scene next;
    const Lines& cut = Start(next).Lines();
    ASSERT_EQ(cut.size(), TestHistory::MAX_LINES);
    EXPECT_EQ(cut.front(), full[1]);
    EXPECT_EQ(cut.back(), full.back());
}

TEST_F(TestHistoryTest, AMissingOrDamagedFileGivesAnEmptyHistory) {
    for (const auto& bad : testing_support::BAD_FILES) {
        SCOPED_TRACE(bad.what);
        // Each round starts without the file of the round before, so null contents really stand
        // for an absent file.
        std::filesystem::remove(PathOf(FILE_NAME));
        if (bad.contents != nullptr) {
            WriteFile(FILE_NAME, bad.contents);
        }
        platform::Scene fresh;
        EXPECT_TRUE(Start(fresh).Lines().empty());
        EXPECT_TRUE(Stored().empty());
    }
}

TEST_F(TestHistoryTest, AFileThatCannotBeReadIsLeftAsItIsAndTheHistoryStartsEmptyInMemory) {
    Store({Longest(1)});
    const std::string before = ReadFile(FILE_NAME);
    TestHistory* history = nullptr;
    {
        // The fault lasts only for this block, which covers loading. Recording happens with a
        // working disk again, so the unchanged file shows that a history that could not be read is
        // not written over.
        platform::FaultyFileSystem disk;
        disk.failAt = platform::FileStep::ReadAll;
        const platform::ScopedFileSystem installed(disk);
        history = &Start(scene);
    }
    EXPECT_TRUE(history->Lines().empty());
    history->RecordTest(0, 10, 3, 600);
    EXPECT_EQ(history->Lines().size(), 1U);
    EXPECT_EQ(ReadFile(FILE_NAME), before);
}

} // namespace
