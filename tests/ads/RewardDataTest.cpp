/*
 * Checks a quota of three tests a day, the lock that ends it and the reward period that lifts it,
 * against a clock set by hand. A test sets the time, starts the scene so that RewardData loads or
 * writes its record, then alternates lock checks and counts, mostly through StartTest. The lock
 * check is not a plain query: it also resets and saves a record whose lock or reward period has
 * run out, so the order of calls matters. Stored reads the file back to show what was saved.
 */
#include "ads/RewardData.h"

#include "platform/fakes/FaultyFileSystem.h"
#include "storage/ApolicationData.h"
#include "storage/RecordDirFixture.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using platform::DateTime;
using platform::DateTimeKind;

const char* const FILE_NAME = "/RewardMng.xml";

// Times fall in April 2026 unless a test builds its own, so a day number is enough to tell dates
// apart.
DateTime LocalTime(int day, int hour, int minute = 0, int second = 0) {
    return DateTime::FromCivil(2026, 4, day, hour, minute, second, 0, DateTimeKind::Local);
}
// A bare calendar date at midnight, the form in which the record keeps its start day.
DateTime Date(int day) {
    return DateTime::FromDate(2026, 4, day);
}

class RewardDataTest : public testing_support::RecordDirFixture {
protected:
    RewardData& Create(platform::Scene& target) {
        return target.CreateObject("RewardData").AddComponent<RewardData>();
    }
    void Start() {
        reward = &Create(scene);
        scene.Start();
    }
    void SetNow(const DateTime& now) { services.clock.now = now; }
    /// What a test setting window's start button does for a rationed grade: true when the test starts.
    bool StartTest() {
        // The check comes before the count because it may reset an outdated record; counting first
        // would add the new test to the old total.
        if (reward->IsContentsLocked()) {
            return false;
        }
        reward->AddContentsLockCount();
        return true;
    }
    RewardData::RewardMng Stored() const {
        return ApolicationData::Deserialize<RewardData::RewardMng>(PathOf(FILE_NAME));
    }

    RewardData* reward = nullptr;
};

TEST_F(RewardDataTest, FirstStartWritesAFreshRecordDatedToday) {
    // A late hour shows that the time of day is dropped: 21:30 on day 1 is stored as midnight of
    // day 1.
    SetNow(LocalTime(1, 21, 30));
    Start();
    const RewardData::RewardMng stored = Stored();
    EXPECT_EQ(stored.expirationDate, Date(1));
    EXPECT_EQ(stored.startDate, Date(1));
    EXPECT_FALSE(stored.isLocked);
    EXPECT_FALSE(stored.isRewardTime);
    EXPECT_EQ(stored.count, 0);
    // Calendar dates carry no zone.
    EXPECT_NE(ReadFile(FILE_NAME).find("<startDate>2026-04-01T00:00:00</startDate>"), std::string::npos);
    EXPECT_NE(ReadFile(FILE_NAME).find("<expirationDate>2026-04-01T00:00:00</expirationDate>"),
              std::string::npos);
}

TEST_F(RewardDataTest, ThreeTestsADayThenTheNextDayCountsAgain) {
    SetNow(LocalTime(1, 9));
    Start();
    EXPECT_TRUE(StartTest());
    EXPECT_TRUE(StartTest());
    EXPECT_TRUE(StartTest());
    EXPECT_TRUE(Stored().isLocked);
    EXPECT_FALSE(StartTest());
    // The lock lasts to the final second of its day, and a refused start leaves the count at 3.
    SetNow(LocalTime(1, 23, 59, 59));
    EXPECT_FALSE(StartTest());
    EXPECT_EQ(Stored().count, 3);

    // Midnight is enough to release it: the check resets the count to 0 and this test makes it 1.
    SetNow(LocalTime(2, 0));
    EXPECT_TRUE(StartTest());
    const RewardData::RewardMng stored = Stored();
    EXPECT_EQ(stored.count, 1);
    EXPECT_FALSE(stored.isLocked);
    EXPECT_EQ(stored.startDate, Date(2));
}

TEST_F(RewardDataTest, ALockSetOnALaterDayIsReleasedByTheNextCheck) {
    SetNow(LocalTime(1, 10));
    Start();
    EXPECT_TRUE(StartTest());
    EXPECT_TRUE(StartTest());
    // A new day does not by itself clear an unlocked count. The 2 from day 1 becomes 3 here and
    // locks, with the start date still on day 1, so day 2 lets four tests through in all.
    SetNow(LocalTime(2, 10));
    EXPECT_TRUE(StartTest()); // the third: locks, but the lock dates from day 1
    EXPECT_TRUE(Stored().isLocked);
    EXPECT_TRUE(StartTest()); // reset to day 2, counted as the first
    EXPECT_EQ(Stored().count, 1);
    EXPECT_TRUE(StartTest());
    EXPECT_TRUE(StartTest());
    EXPECT_FALSE(StartTest());
}

TEST_F(RewardDataTest, ARewardFreesTestsUntilTheSameClockTimeTheNextDay) {
    SetNow(LocalTime(1, 9));
    Start();
    for (int i = 0; i < 3; ++i) {
        StartTest();
    }
    SetNow(LocalTime(1, 20));
    ASSERT_FALSE(StartTest());
    // The reward clears the lock and the count at once and runs for 24 hours, from 20:00 on day 1
    // to 20:00 on day 2.
    reward->SetContentsRewardUnlock();
    RewardData::RewardMng stored = Stored();
    EXPECT_EQ(stored.expirationDate, LocalTime(2, 20));
    EXPECT_EQ(stored.count, 0);
    EXPECT_TRUE(stored.isRewardTime);
    EXPECT_FALSE(stored.isLocked);
    EXPECT_EQ(stored.startDate, Date(1));
    EXPECT_NE(ReadFile(FILE_NAME).find("<expirationDate>2026-04-02T20:00:00+09:00</expirationDate>"),
              std::string::npos);

    // The times lie before midnight, after it and exactly on the end, which still belongs to the
    // period. Four starts at each would exceed the quota if they were counted.
    for (const DateTime at : {LocalTime(1, 23), LocalTime(2, 8), LocalTime(2, 20)}) {
        SetNow(at);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(StartTest());
        }
    }
    EXPECT_EQ(Stored().count, 0) << "nothing is counted during the reward period";

    // One tick past the end, the check closes the period and restarts the count on day 2. The old
    // expiration date stays in the record, since the reward flag is what was cleared.
    SetNow(LocalTime(2, 20).AddTicks(1));
    EXPECT_TRUE(StartTest());
    stored = Stored();
    EXPECT_FALSE(stored.isRewardTime);
    EXPECT_EQ(stored.count, 1);
    EXPECT_EQ(stored.startDate, Date(2));
    EXPECT_EQ(stored.expirationDate, LocalTime(2, 20));
}

TEST_F(RewardDataTest, ALockHoldsWhileTheClockIsMovedBack) {
    SetNow(LocalTime(5, 12));
    Start();
    for (int i = 0; i < 3; ++i) {
        StartTest();
    }
    // The lock is released only by a date later than its start day, so days 2 and 4 keep it just
    // as day 5 does.
    for (const DateTime at : {LocalTime(2, 12), LocalTime(4, 23), LocalTime(5, 0)}) {
        SetNow(at);
        EXPECT_TRUE(reward->IsContentsLocked());
    }
    SetNow(LocalTime(6, 0));
    EXPECT_FALSE(reward->IsContentsLocked());
}

TEST_F(RewardDataTest, TheDevelopmentRecordActsOnlyOutsideARelease) {
    for (const bool release : {true, false}) {
        SCOPED_TRACE(release ? "release" : "development");
        // Without this the second round would load the record saved by the first.
        std::filesystem::remove(PathOf(FILE_NAME));
        platform::Scene fresh;
        fresh.CreateObject("BuildTargetManager").AddComponent<BuildTargetManager>().ReleaseBuild = release;
        RewardData& data = Create(fresh);
        data.IsDebugRewardData = true;
        // Locked with a count of 3 and dated day 20, well after the clock's day 3, so a lock seen
        // below can only come from this record.
        data.DebugRewardMngData = {LocalTime(20, 1), Date(20), true, false, 3};
        SetNow(LocalTime(3, 15));
        fresh.Start();

        EXPECT_EQ(data.IsDebugRewardData, !release);
        EXPECT_EQ(data.IsContentsLocked(), !release);
        // Outside a release the count of 3 is saved, but both dates become the current day 3
        // instead of day 20.
        const RewardData::RewardMng stored = Stored();
        EXPECT_EQ(stored.count, release ? 0 : 3);
        EXPECT_EQ(stored.startDate, Date(3));
        EXPECT_EQ(stored.expirationDate, Date(3));
    }
}

TEST_F(RewardDataTest, AnUnreadableFileIsReplacedByAFreshRecord) {
    for (const auto& bad : testing_support::BAD_FILES) {
        SCOPED_TRACE(bad.what);
        std::filesystem::remove(PathOf(FILE_NAME));
        if (bad.contents != nullptr) {
            WriteFile(FILE_NAME, bad.contents);
        }
        SetNow(LocalTime(7, 18));
        platform::Scene fresh;
        RewardData& data = Create(fresh);
        fresh.Start();
        // The check comes before the file is read, so the stored values also show that asking
        // changed nothing in the fresh record.
        EXPECT_FALSE(data.IsContentsLocked());
        const RewardData::RewardMng stored = Stored();
        EXPECT_EQ(stored.count, 0);
        EXPECT_EQ(stored.startDate, Date(7));
        EXPECT_EQ(stored.expirationDate, Date(7));
        EXPECT_FALSE(stored.isLocked || stored.isRewardTime);
    }
}

TEST_F(RewardDataTest, LoadsAFileWrittenElsewhereAndWritesItBackInItsOwnForm) {
    PlantFixture("RewardMng.xml"); // a reward period until 20:15:30.1234567 on day 1, at +09:00
    SetNow(LocalTime(1, 9));
    Start();
    EXPECT_FALSE(reward->IsContentsLocked());
    reward->AddContentsLockCount();
    // Comparing whole files catches even a save with equal values, because the component would
    // write them in its own form.
    EXPECT_EQ(ReadFile(FILE_NAME), Fixture("RewardMng.xml")) << "nothing changed, nothing written";

    // A tick is 100 nanoseconds, so this is exactly 20:15:30.1234567, the last moment of the
    // period.
    SetNow(LocalTime(1, 20, 15, 30).AddTicks(1'234'567));
    EXPECT_FALSE(reward->IsContentsLocked());
    EXPECT_EQ(ReadFile(FILE_NAME), Fixture("RewardMng.xml"));

    SetNow(LocalTime(1, 20, 15, 31));
    EXPECT_FALSE(reward->IsContentsLocked()); // the period is over: reset
    EXPECT_EQ(ReadFile(FILE_NAME), Fixture("written/RewardMng.xml"));
}

TEST_F(RewardDataTest, ACountAtTheLargestIntStaysThereAndLocks) {
    SetNow(LocalTime(1, 9));
    std::filesystem::create_directories(DataDir());
    // The count is far above the quota but the lock flag is false, so the first check lets a test
    // start. Counting it sets the flag without going past the largest int.
    ApolicationData::Seialize(PathOf(FILE_NAME), RewardData::RewardMng{Date(1), Date(1), false, false,
                                                                       std::numeric_limits<int>::max()});
    Start();
    EXPECT_TRUE(StartTest());
    EXPECT_EQ(Stored().count, std::numeric_limits<int>::max());
    EXPECT_TRUE(Stored().isLocked);
    EXPECT_FALSE(StartTest());
}

TEST_F(RewardDataTest, ARewardOnTheLastDayOfTheCalendarIsSavedInAFormThatLoadsAgain) {
    // Twenty-four hours more would pass the last date that DateTime can hold, so the expiration is
    // held at the maximum. The text form must also survive being read back.
    SetNow(DateTime::FromCivil(9999, 12, 31, 20, 0, 0, 0, DateTimeKind::Local));
    Start();
    reward->SetContentsRewardUnlock();
    RewardData::RewardMng stored;
    ASSERT_NO_THROW(stored = Stored()) << ReadFile(FILE_NAME);
    EXPECT_EQ(stored.expirationDate.Ticks(), DateTime::MAX_TICKS);
    EXPECT_FALSE(reward->IsContentsLocked());
}

TEST_F(RewardDataTest, AFailedSaveKeepsTheQuotaInMemory) {
    Start();
    // A save that fails at the rename leaves the earlier file in place, so the file keeps count 0
    // while the lock works from memory.
    platform::FaultyFileSystem disk;
    disk.failAt = platform::FileStep::Rename;
    const platform::ScopedFileSystem installed(disk);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NO_THROW(EXPECT_TRUE(StartTest()));
    }
    EXPECT_FALSE(StartTest());
    EXPECT_EQ(Stored().count, 0);
}

} // namespace
