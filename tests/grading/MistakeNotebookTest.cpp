/*
 * Drives a MistakeNotebook through finished tests and repeated answers, and checks both its
 * entries in memory and the XML record behind them. The time comes from services.clock.now, which
 * a test sets before the call whose date it looks at. Start makes the component and starts its
 * scene, Store puts a record in place beforehand, and Stored reads the record back through the
 * same serializer. A second Scene over the same directory plays the next launch, so what it finds
 * can only have come from the file.
 */
#include "grading/MistakeNotebook.h"

#include "platform/fakes/FaultyFileSystem.h"
#include "storage/ApolicationData.h"
#include "storage/RecordDirFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using Entries = std::vector<NotebookEntry>;

const char* const FILE_NAME = "/MistakeNotebook.xml";

// Month and year are fixed, so two calls with the same day fall on one calendar day whatever their
// hours.
DateTime At(int day, int hour) {
    return DateTime::FromCivil(2026, 4, day, hour, 0, 0, 0, DateTimeKind::Local);
}

/// Ten add/subtract questions of one line each: question i is "i + 1", so its sum is i + 1.
std::vector<DoQuestionList> AddSubTest(const std::vector<int>& answers) {
    std::vector<DoQuestionList> test;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // The inner braces hold the lines of the question, the value after them the answer given:
        // {1, 3} makes question {1} answered 1, which is right, and question {2} answered 3, which
        // is wrong.
        test.push_back({{static_cast<int>(i) + 1}, answers[i]});
    }
    return test;
}

/// An entry whose every number takes the most characters a question of the tests can have: ten
/// lines of eight digits and a minus sign.
NotebookEntry Longest(int serial) {
    NotebookEntry entry;
    entry.question.assign(10, -99'999'999);
    // The serial goes into the first line so that entries with different serials hold different
    // questions; an equal question would be counted on the old entry instead. The line keeps its
    // eight digits: serial 9999 gives -10'009'999.
    entry.question[0] = -10'000'000 - serial;
    entry.kind = 0;
    entry.grade = 10;
    // Ten digits and a sign make eleven characters, as long as an int can get.
    entry.answer = -1'999'999'999;
    entry.rightAnswer = -999'999'990 - serial;
    entry.date = DateTime::FromCivil(2026, 12, 31, 23, 59, 59, 9'999'999, DateTimeKind::Local);
    entry.count = 2'147'483'647;
    entry.rightDays = -2'147'483'647;
    entry.lastRightDate = DateTime::FromCivil(2026, 12, 31, 23, 59, 59, 9'999'999, DateTimeKind::Local);
    return entry;
}

class MistakeNotebookTest : public testing_support::RecordDirFixture {
protected:
    MistakeNotebook& Start(platform::Scene& target) {
        auto& made = target.CreateObject("MistakeNotebook").AddComponent<MistakeNotebook>();
        target.Start();
        return made;
    }
    void Store(const Entries& entries) const {
        // The directory may not be there yet when a test stores a record before any component has
        // run; if it is, this call changes nothing.
        std::filesystem::create_directories(DataDir());
        ApolicationData::Seialize(PathOf(FILE_NAME), entries);
    }
    Entries Stored() const { return ApolicationData::Deserialize<Entries>(PathOf(FILE_NAME)); }
};

TEST_F(MistakeNotebookTest, WrongAndUnansweredQuestionsComeInAndTheSameOneAgainIsCounted) {
    services.clock.now = At(1, 9);
    MistakeNotebook& notebook = Start(scene);
    // Question 1 (sum 2) wrong, question 3 (sum 4) not answered before the time ran out.
    notebook.RecordTest(0, 9, AddSubTest({1, 3, 3, -1}));
    ASSERT_EQ(notebook.Entries().size(), 2U);
    const NotebookEntry& wrong = notebook.Entries()[0];
    EXPECT_EQ(wrong.question, std::vector<int>{2});
    EXPECT_EQ(wrong.kind, 0);
    EXPECT_EQ(wrong.grade, 9);
    EXPECT_EQ(wrong.answer, 3);
    EXPECT_EQ(wrong.rightAnswer, 2);
    EXPECT_EQ(wrong.date, At(1, 9));
    EXPECT_EQ(wrong.count, 1);
    EXPECT_EQ(notebook.Entries()[1].answer, -1);
    EXPECT_EQ(Stored(), notebook.Entries());
    // Stored is content with any layout its own reader understands; the raw text pins the element
    // names and the indentation too.
    EXPECT_NE(ReadFile(FILE_NAME).find("<question>\n      <int>2</int>\n    </question>"), std::string::npos)
        << ReadFile(FILE_NAME);

    // The same question of another kind is another question; the same one again moves to the newest.
    services.clock.now = At(2, 10);
    notebook.RecordTest(1, 8, {{{2, 1}, 5}});
    // The notebook holds {2}, {4} and {2, 1} at this point. The sum 2 answered with 5 is already
    // held, so its entry leaves the front and goes to the end with count 2; the size stays three
    // and the entry of kind 1 moves to index 1.
    notebook.RecordTest(0, 7, AddSubTest({1, 5}));
    ASSERT_EQ(notebook.Entries().size(), 3U);
    const NotebookEntry& again = notebook.Entries().back();
    EXPECT_EQ(again.question, std::vector<int>{2});
    EXPECT_EQ(again.count, 2);
    EXPECT_EQ(again.answer, 5);
    EXPECT_EQ(again.grade, 7);
    EXPECT_EQ(again.date, At(2, 10));
    EXPECT_EQ(notebook.Entries()[1].kind, 1);

    platform::Scene next;
    EXPECT_EQ(Start(next).Entries(), notebook.Entries());
}

TEST_F(MistakeNotebookTest, AnEntryLeavesOnceAnsweredRightOnTwoDifferentDays) {
    services.clock.now = At(1, 9);
    MistakeNotebook& notebook = Start(scene);
    // Kind 2 divides: 84 by 7 is 12, so 11 brings the question in.
    notebook.RecordTest(2, 5, {{{84, 7}, 11}});
    const std::vector<int> question = {84, 7};

    // The result tells whether the answer is right, not whether the notebook changed: it is also
    // true for a second right answer on one day and for a question that is not held.
    EXPECT_FALSE(notebook.RecordAnswerAgain(2, question, 13));
    EXPECT_EQ(notebook.Entries()[0].rightDays, 0);
    EXPECT_TRUE(notebook.RecordAnswerAgain(2, question, 12));
    services.clock.now = At(1, 23);
    EXPECT_TRUE(notebook.RecordAnswerAgain(2, question, 12)); // the same day: counted once
    ASSERT_EQ(notebook.Entries().size(), 1U);
    EXPECT_EQ(notebook.Entries()[0].rightDays, 1);
    // The day is kept without its hour, so 09:00 and 23:00 on 1 April compare as equal.
    EXPECT_EQ(Stored()[0].lastRightDate, DateTime::FromDate(2026, 4, 1));

    // Day 3 follows day 1 here, so the two days need not be adjacent.
    services.clock.now = At(3, 8);
    EXPECT_TRUE(notebook.RecordAnswerAgain(2, question, 12));
    EXPECT_TRUE(notebook.Entries().empty());
    EXPECT_TRUE(Stored().empty());
    // A question the notebook does not hold is still answered right, and nothing is written.
    const std::string before = ReadFile(FILE_NAME);
    EXPECT_TRUE(notebook.RecordAnswerAgain(2, question, 12));
    EXPECT_EQ(ReadFile(FILE_NAME), before);
}

TEST_F(MistakeNotebookTest, AFullNotebookKeepsTheNewestAndItsFileStaysFarWithinTheReadersLimit) {
    Entries full;
    for (int i = 0; i < static_cast<int>(MistakeNotebook::MAX_ENTRIES); ++i) {
        full.push_back(Longest(i));
    }
    Store(full);
    const std::size_t bytes = ReadFile(FILE_NAME).size();
    // A full notebook has to stay readable at the next start. Whoever adds a field or raises
    // MAX_ENTRIES must keep this margin.
    EXPECT_LT(bytes, ApolicationData::MAX_RECORD_FILE_BYTES / 2) << bytes;
    MistakeNotebook& notebook = Start(scene);
    EXPECT_EQ(notebook.Entries(), full);

    // One more pushes the oldest out.
    notebook.RecordTest(0, 3, AddSubTest({0}));
    ASSERT_EQ(notebook.Entries().size(), MistakeNotebook::MAX_ENTRIES);
    EXPECT_EQ(notebook.Entries().front(), full[1]);
    EXPECT_EQ(notebook.Entries().back().question, std::vector<int>{1});
    EXPECT_EQ(Stored(), notebook.Entries());

    // A hand-edited file past the bound is cut to its newest entries.
    full.push_back(Longest(9999));
    Store(full);
    platform::Scene next;
    const Entries& cut = Start(next).Entries();
    ASSERT_EQ(cut.size(), MistakeNotebook::MAX_ENTRIES);
    EXPECT_EQ(cut.front(), full[1]);
    EXPECT_EQ(cut.back(), full.back());
}

TEST_F(MistakeNotebookTest, AMissingOrDamagedFileGivesAnEmptyNotebook) {
    for (const auto& bad : testing_support::BAD_FILES) {
        SCOPED_TRACE(bad.what);
        // Clears what the case before has written; with null contents nothing is put in its place,
        // which is the case of the missing file.
        std::filesystem::remove(PathOf(FILE_NAME));
        if (bad.contents != nullptr) {
            WriteFile(FILE_NAME, bad.contents);
        }
        platform::Scene fresh;
        MistakeNotebook& notebook = Start(fresh);
        EXPECT_TRUE(notebook.Entries().empty());
        EXPECT_TRUE(Stored().empty());
        // After a damaged file the notebook saves as usual, unlike after one that could not be
        // read, where saving would destroy entries that may still be good.
        notebook.RecordTest(0, 10, AddSubTest({5}));
        EXPECT_EQ(Stored().size(), 1U);
    }
}

TEST_F(MistakeNotebookTest, AFileThatCannotBeReadIsLeftAsItIsAndTheNotebookStartsEmptyInMemory) {
    Store({Longest(1), Longest(2)});
    const std::string before = ReadFile(FILE_NAME);
    MistakeNotebook* notebook = nullptr;
    {
        // The fault lasts for this block only. The disk works again when RecordTest runs, so an
        // unchanged file at the end shows that the notebook itself holds back from writing, not
        // that a write failed.
        platform::FaultyFileSystem disk;
        disk.failAt = platform::FileStep::ReadAll;
        const platform::ScopedFileSystem installed(disk);
        notebook = &Start(scene);
    }
    EXPECT_TRUE(notebook->Entries().empty());
    notebook->RecordTest(0, 10, AddSubTest({5}));
    EXPECT_EQ(notebook->Entries().size(), 1U);
    EXPECT_EQ(ReadFile(FILE_NAME), before);
}

} // namespace
