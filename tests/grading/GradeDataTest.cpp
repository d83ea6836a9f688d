/*
 * Runs the grade records component in a scene over XML files in a record directory and compares
 * what it holds in memory with what it leaves on disk. A test usually puts files in place, creates
 * the component, starts the scene, which loads them, then calls the star methods and checks
 * GetGradeInfo against the file read back. Files and debug lists must be ready before the start,
 * because the load happens there. Kinds 0 to 2 index FILES, grade g sits at list index g - 1, and
 * a smaller number is the higher grade.
 */
#include "grading/GradeData.h"

#include "platform/fakes/FaultyFileSystem.h"
#include "storage/ApolicationData.h"
#include "storage/RecordDirFixture.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Grade = GradeData::AddSubGrade;
using Grades = std::vector<Grade>;

// The position is the kind number that GradeData's methods take, so the order is part of the
// tests: the Mul debug list is checked as kind 1 and the Div one as kind 2.
const std::array<std::string, 3> FILES = {"/AddSubGrade.xml", "/MulGrade.xml", "/DivGrade.xml"};

Grades Empty() {
    return Grades(10, Grade{});
}

/// Grades from the lowest passed one down to 10 passed with three stars.
Grades PassedFrom(int grade) {
    // With grade 7, indexes 6 to 9 become {3, true} and 0 to 5 stay empty. The grade must be at
    // least 1, since g - 1 is used as an index unchecked.
    Grades list = Empty();
    for (int g = grade; g <= 10; ++g) {
        list[static_cast<std::size_t>(g - 1)] = {3, true};
    }
    return list;
}

// Tests that load more than once build local scenes instead of using the fixture's; those share
// only the record directory with it.
class GradeDataTest : public testing_support::RecordDirFixture {
protected:
    // Leaves the scene unstarted, so that a test can still set debug lists on the component before
    // the load.
    GradeData& Create() {
        grades = &scene.CreateObject("GradeData").AddComponent<GradeData>();
        return *grades;
    }
    void Start() { scene.Start(); }
    // Writes through the app's own serializer, after making the directory, since a test may store
    // before anything else has written there. The kind must be 0 to 2.
    void Store(int kind, const Grades& list) const {
        std::filesystem::create_directories(DataDir());
        ApolicationData::Seialize(PathOf(FILES[static_cast<std::size_t>(kind)]), list);
    }
    // Reads the file anew on each call, so a match shows that a change was saved and not merely
    // kept in memory.
    Grades Stored(int kind) const {
        return ApolicationData::Deserialize<Grades>(PathOf(FILES[static_cast<std::size_t>(kind)]));
    }

    // Null until Create() has run.
    GradeData* grades = nullptr;
};

// GetGrade answers 11 when no grade is passed, one past the lowest grade, 10. The files appear at
// the start itself, before any star is added.
TEST_F(GradeDataTest, FirstStartWritesTenEmptyRecordsForEveryKind) {
    Create();
    Start();
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_EQ(Stored(kind), Empty()) << FILES[static_cast<std::size_t>(kind)];
        EXPECT_EQ(grades->GetGradeInfo(kind), Empty());
        EXPECT_EQ(grades->GetGrade(kind), 11);
    }
}

// Two stars leave the grade open and the third passes it. Passing 7 also passes the lower grades
// 8, 9 and 10, and GetGrade then gives the smallest passed number.
TEST_F(GradeDataTest, ThirdStarAtGradeSevenPassesGradesSevenToTen) {
    Create();
    Start();
    grades->AddGradeStar(0, 7);
    EXPECT_EQ(grades->GetGradeStar(0, 7), 1);
    grades->AddGradeStar(0, 7);
    EXPECT_EQ(grades->GetGradeStar(0, 7), 2);
    EXPECT_FALSE(grades->IsGradePassed(0, 7));
    EXPECT_EQ(grades->GetGrade(0), 11);

    grades->AddGradeStar(0, 7);
    EXPECT_EQ(grades->GetGradeInfo(0), PassedFrom(7));
    EXPECT_EQ(grades->GetGrade(0), 7);
    EXPECT_EQ(Stored(0), PassedFrom(7));
}

// Grade 3 starts with two stars, so one call passes it. Index 3 then goes from {1, false} to {3,
// true}, while index 7 keeps {1, true}: the fill skips passed records instead of overwriting
// everything below.
TEST_F(GradeDataTest, PassingGradeThreeFillsTheGradesBelowButKeepsPassedRecords) {
    Grades list = PassedFrom(5);
    list[2] = {2, false}; // grade 3
    list[3] = {1, false}; // grade 4
    list[7] = {1, true};  // grade 8: passed by a hand edit with one star; passed records stay as they are
    Store(0, list);
    Create();
    Start();

    grades->AddGradeStar(0, 3);
    Grades expected = list;
    expected[2] = {3, true};
    expected[3] = {3, true};
    EXPECT_EQ(grades->GetGradeInfo(0), expected);
    EXPECT_EQ(Stored(0), expected);
    EXPECT_EQ(grades->GetGrade(0), 3);
}

TEST_F(GradeDataTest, AFailedTestClearsTheStarsAndEveryChangeIsWritten) {
    Create();
    Start();
    for (const int expectedStars : {1, 2}) {
        grades->AddGradeStar(2, 4);
        // Grade 4 is index 3. Reading the file inside the loop shows that each star is saved at
        // once, not only the one that passes.
        EXPECT_EQ(Stored(2)[3], (Grade{expectedStars, false}));
    }
    // One reset takes both stars, not just the last.
    grades->ResetGradeStar(2, 4);
    EXPECT_EQ(Stored(2)[3], (Grade{0, false}));
    EXPECT_EQ(grades->GetGradeInfo(2), Empty());
}

TEST_F(GradeDataTest, NothingChangesOrIsWrittenWithoutAChange) {
    Store(1, PassedFrom(6));
    Create();
    Start();
    // The missing file is the detector: a save would create it again, so its absence at the end
    // shows that none of the calls wrote.
    std::filesystem::remove(PathOf(FILES[1]));

    grades->AddGradeStar(1, 6);   // passed
    grades->ResetGradeStar(1, 9); // passed
    // 0 and 11 lie just outside the grades; -1 would turn into a huge index if it were converted
    // to unsigned without a check.
    for (const int outside : {0, 11, -1}) {
        grades->AddGradeStar(1, outside);
        grades->ResetGradeStar(1, outside);
    }
    grades->AddGradeStar(3, 5);
    grades->AddGradeStar(-1, 5);

    EXPECT_FALSE(Exists(FILES[1]));
    EXPECT_EQ(grades->GetGradeInfo(1), PassedFrom(6));
    for (int kind : {0, 2}) {
        EXPECT_EQ(grades->GetGradeInfo(kind), Empty());
    }
}

// The counterpart of the test above: grade 2 is not passed and has no stars, so the reset alters
// no record, yet it still saves. Only passed or nonexistent grades are skipped without a write.
TEST_F(GradeDataTest, AResetOfAGradeWithoutStarsWritesTheKindsFileAgain) {
    Store(1, PassedFrom(6));
    Create();
    Start();
    std::filesystem::remove(PathOf(FILES[1]));
    grades->ResetGradeStar(1, 2);
    // Stops the test here if no file came back, as the next line has to read it.
    ASSERT_TRUE(Exists(FILES[1]));
    EXPECT_EQ(Stored(1), PassedFrom(6));
}

TEST_F(GradeDataTest, KindsAreIndependent) {
    Create();
    Start();
    // The start has already written these files, so there are contents to compare. They are
    // compared as raw text, which would also show a change of form that leaves the records equal.
    const std::string addSubFile = ReadFile(FILES[0]);
    const std::string divFile = ReadFile(FILES[2]);
    for (int i = 0; i < 3; ++i) {
        grades->AddGradeStar(1, 5);
    }
    EXPECT_EQ(grades->GetGrade(1), 5);
    EXPECT_EQ(grades->GetGrade(0), 11);
    EXPECT_EQ(grades->GetGrade(2), 11);
    EXPECT_EQ(ReadFile(FILES[0]), addSubFile);
    EXPECT_EQ(ReadFile(FILES[2]), divFile);
}

TEST_F(GradeDataTest, QueriesOutsideTheGradesAnswerNothingPassed) {
    Create();
    Start();
    // Each pair has one half out of range, so the grade check and the kind check are tried
    // separately.
    for (const auto& [kind, grade] : std::vector<std::pair<int, int>>{{0, 0}, {0, 11}, {3, 1}, {-1, 10}}) {
        EXPECT_EQ(grades->GetGradeStar(kind, grade), 0);
        EXPECT_FALSE(grades->IsGradePassed(kind, grade));
    }
    EXPECT_EQ(grades->GetGrade(3), 11);
    // A kind that does not exist answers ten empty records, whatever an earlier caller did to them.
    for (const int kind : {3, -1}) {
        // The returned list can be written to, and the test does so: a list shared between calls
        // and not emptied would show kind 3's {3, true} when kind -1 asks. The loop after this one
        // checks that the write did not reach a real kind.
        Grades& none = grades->GetGradeInfo(kind);
        EXPECT_EQ(none, Empty()) << kind;
        none[0] = {3, true};
    }
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_EQ(grades->GetGradeInfo(kind), Empty());
    }
}

TEST_F(GradeDataTest, DebugListsReplaceTheRecordsOnlyOutsideARelease) {
    struct Case {
        bool release;
        bool replaced;
    };
    // In a release the file wins and the debug flag is turned off; otherwise the debug list wins
    // and is saved over the file.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.release ? "release" : "development");
        platform::Scene fresh;
        fresh.CreateObject("BuildTargetManager").AddComponent<BuildTargetManager>().ReleaseBuild = c.release;
        auto& data = fresh.CreateObject("GradeData").AddComponent<GradeData>();
        data.DebugMulGradeData = PassedFrom(2);
        data.IsDebugMulGradeData = true;
        // Stored again in each round, because the directory outlives the scene. Grade 8 in the
        // file against grade 2 in the debug list tells the two sources apart.
        Store(1, PassedFrom(8));
        fresh.Start();

        EXPECT_EQ(data.IsDebugMulGradeData, c.replaced);
        // Compares addresses, not contents: outside a release the component hands out the debug
        // list itself, not a copy of it.
        EXPECT_EQ(&data.GetGradeInfo(1) == &data.DebugMulGradeData, c.replaced);
        EXPECT_EQ(Stored(1), c.replaced ? PassedFrom(2) : PassedFrom(8));
        EXPECT_EQ(data.GetGrade(1), c.replaced ? 2 : 8);
        EXPECT_EQ(Stored(0), Empty());
    }
}

// The two given records keep their places as grades 1 and 2, and eight empty ones follow. The
// padding happens in the debug list itself and is what gets saved.
TEST_F(GradeDataTest, AShortDebugListIsFilledUpToTenGrades) {
    auto& data = Create();
    data.DebugDivGradeData = {{1, false}, {2, false}};
    data.IsDebugDivGradeData = true;
    Start();
    Grades expected = Empty();
    expected[0] = {1, false};
    expected[1] = {2, false};
    EXPECT_EQ(data.DebugDivGradeData, expected);
    EXPECT_EQ(Stored(2), expected);
}

TEST_F(GradeDataTest, AnUnreadableFileIsReplacedByEmptyRecordsAndTheOthersAreUntouched) {
    for (const auto& bad : testing_support::BAD_FILES) {
        for (int kind = 0; kind < 3; ++kind) {
            SCOPED_TRACE(std::string(bad.what) + " " + FILES[static_cast<std::size_t>(kind)]);
            std::array<std::string, 3> before;
            for (int other = 0; other < 3; ++other) {
                // The kinds get different grades, 4, 5 and 6, so that records loaded under the
                // wrong kind would show in GetGrade.
                Store(other, PassedFrom(4 + other));
                before[static_cast<std::size_t>(other)] = ReadFile(FILES[static_cast<std::size_t>(other)]);
            }
            // Removed first, so that a bad case with null contents stands for a missing file.
            std::filesystem::remove(PathOf(FILES[static_cast<std::size_t>(kind)]));
            if (bad.contents != nullptr) {
                WriteFile(FILES[static_cast<std::size_t>(kind)], bad.contents);
            }
            platform::Scene fresh;
            auto& data = fresh.CreateObject("GradeData").AddComponent<GradeData>();
            fresh.Start();

            EXPECT_EQ(data.GetGradeInfo(kind), Empty());
            EXPECT_EQ(Stored(kind), Empty());
            for (int other = 0; other < 3; ++other) {
                if (other != kind) {
                    EXPECT_EQ(ReadFile(FILES[static_cast<std::size_t>(other)]),
                              before[static_cast<std::size_t>(other)]);
                    EXPECT_EQ(data.GetGrade(other), 4 + other);
                }
            }
        }
    }
}

TEST_F(GradeDataTest, AListOfOtherThanTenRecordsKeepsEveryRecordAndReadsOnlyGradesOneToTen) {
    Grades shortList = {{3, true}, {2, false}, {1, false}};
    Grades longList = Empty();
    // With index 11 below, this makes twelve records. The last is {1, false} on purpose: a fill
    // that ran to the end of the list would turn it into {3, true}.
    longList.push_back({3, true}); // no grade 11: never read as a grade
    longList.push_back({1, false});
    Store(0, shortList);
    Store(1, longList);
    Store(2, {});
    Create();
    Start();

    Grades padded = Empty();
    std::copy(shortList.begin(), shortList.end(), padded.begin());
    EXPECT_EQ(grades->GetGradeInfo(0), padded);
    EXPECT_EQ(grades->GetGradeInfo(1), longList);
    EXPECT_EQ(grades->GetGradeInfo(2), Empty());
    EXPECT_EQ(grades->GetGrade(1), 11);
    EXPECT_EQ(grades->GetGradeStar(0, 10), 0);

    for (int i = 0; i < 3; ++i) {
        grades->AddGradeStar(1, 9);
    }
    // Passing grade 9 fills indexes 8 and 9 only; the two surplus records are written back as they
    // were.
    Grades passed = PassedFrom(9);
    passed.insert(passed.end(), longList.begin() + 10, longList.end());
    EXPECT_EQ(Stored(1), passed);
    grades->AddGradeStar(0, 10);
    padded[9] = {1, false};
    EXPECT_EQ(Stored(0), padded);
}

TEST_F(GradeDataTest, ALongHandEditedListIsCutSoThatWhatIsWrittenLoadsAgain) {
    // Tries a list exactly at the limit, which must be kept whole, and one of twice that length,
    // which must be cut to it.
    for (const std::size_t records : {GradeData::MAX_KEPT_RECORDS, 2 * GradeData::MAX_KEPT_RECORDS}) {
        SCOPED_TRACE(records);
        // Short as written by hand; written out in full, with the longest value, far longer.
        std::string file = "<ArrayOfAddSubGrade>";
        for (std::size_t i = 0; i < records; ++i) {
            file += "<AddSubGrade><starcount>-2147483648</starcount></AddSubGrade>";
        }
        WriteFile(FILES[0], file + "</ArrayOfAddSubGrade>");
        // The input has to fit the size limit itself, or the load could fail for its size before
        // the number of records matters.
        ASSERT_LE(file.size(), ApolicationData::MAX_RECORD_FILE_BYTES);
        platform::Scene first;
        auto& loaded = first.CreateObject("GradeData").AddComponent<GradeData>();
        first.Start();
        EXPECT_EQ(loaded.GetGradeInfo(0).size(), GradeData::MAX_KEPT_RECORDS);
        // Forces a save of the kept records. The huge negative count is read as no stars, so grade
        // 1 ends with one star.
        loaded.AddGradeStar(0, 1);

        EXPECT_LE(ReadFile(FILES[0]).size(), ApolicationData::MAX_RECORD_FILE_BYTES);
        platform::Scene next;
        auto& again = next.CreateObject("GradeData").AddComponent<GradeData>();
        next.Start();
        EXPECT_EQ(again.GetGradeInfo(0), loaded.GetGradeInfo(0));
        EXPECT_EQ(again.GetGradeStar(0, 1), 1);
    }
}

// GetGradeInfo shows the raw counts, while GetGradeStar answers within 0 to 3: -2 reads as 0 and 7
// as 3.
TEST_F(GradeDataTest, HandEditedStarCountsAreLoadedAsTheyStandAndReadWithinRange) {
    Grades list = Empty();
    list[0] = {-2, false};
    list[1] = {7, false};
    list[2] = {2, false};
    Store(0, list);
    Create();
    Start();

    EXPECT_EQ(grades->GetGradeInfo(0), list);
    EXPECT_EQ(grades->GetGradeStar(0, 1), 0);
    EXPECT_EQ(grades->GetGradeStar(0, 2), 3);

    grades->AddGradeStar(0, 1); // counts from no star
    EXPECT_EQ(grades->GetGradeInfo(0)[0], (Grade{1, false}));
    grades->AddGradeStar(0, 2); // too many stars: this one passes
    EXPECT_EQ(grades->GetGrade(0), 2);
    // Grade 3 had two stars and was filled in because grade 2 passed.
    EXPECT_EQ(grades->GetGradeInfo(0)[2], (Grade{3, true}));
}

TEST_F(GradeDataTest, LoadsAFileWrittenElsewhereAndWritesItBackInItsOwnForm) {
    PlantFixture("AddSubGrade.xml");
    Create();
    Start();
    EXPECT_EQ(grades->GetGrade(0), 7);
    EXPECT_EQ(grades->GetGradeStar(0, 5), 2);
    EXPECT_EQ(grades->GetGradeStar(0, 6), 1);
    EXPECT_EQ(ReadFile("/AddSubGrade.xml"), Fixture("AddSubGrade.xml")) << "a load alone writes nothing";

    // Takes grade 6 from one star to two, which passes nothing but triggers a save, so the file
    // changes to the app's own form.
    grades->AddGradeStar(0, 6);
    EXPECT_EQ(ReadFile("/AddSubGrade.xml"), Fixture("written/AddSubGrade.xml"));
}

TEST_F(GradeDataTest, AFailedSaveKeepsTheNewRecordsAndThePreviousFile) {
    Create();
    Start();
    const std::string before = ReadFile(FILES[0]);
    platform::FaultyFileSystem disk;
    disk.failAt = platform::FileStep::Rename;
    // Installed only after the start, so that the first files are written normally. The failing
    // rename comes after the new contents are written elsewhere, which is why the old file
    // survives.
    const platform::ScopedFileSystem installed(disk);

    EXPECT_NO_THROW(grades->AddGradeStar(0, 3));
    // One attempt: a failed save is not tried again within the call.
    EXPECT_EQ(disk.Count(platform::FileStep::Rename), 1);
    EXPECT_EQ(grades->GetGradeStar(0, 3), 1);
    EXPECT_EQ(ReadFile(FILES[0]), before);
    ASSERT_FALSE(services.log.lines.empty());
    EXPECT_TRUE(services.log.lines.back().starts_with("GradeData: could not save"));
}

TEST_F(GradeDataTest, CreationSurvivesADirectoryThatCannotBeWritten) {
    platform::FaultyFileSystem disk;
    disk.failAt = platform::FileStep::CreateExclusive;
    // Here the fault is in place before the component exists, so the first files cannot be
    // written, and the empty records must still be usable in memory.
    const platform::ScopedFileSystem installed(disk);
    Create();
    EXPECT_NO_THROW(Start());
    EXPECT_EQ(grades->GetGradeInfo(0), Empty());
    EXPECT_EQ(grades->GetGrade(2), 11);
}

} // namespace
