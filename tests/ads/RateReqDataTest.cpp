/*
 * Checks the small saved record behind a rating request: how start counts make it due, and how an
 * answer, a bad file or a failing disk changes that. The tests create RateReqData in a scene,
 * start the scene so that the record is loaded or first written, then call it and compare the file
 * with an expected Record. That record lists the answered flag, the due flag and the count, in
 * this order.
 */
#include "ads/RateReqData.h"

#include "platform/fakes/FaultyFileSystem.h"
#include "storage/ApolicationData.h"
#include "storage/RecordDirFixture.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using Record = RateReqData::RateManageData;

const char* const FILE_NAME = "/RateReq.xml";

class RateReqDataTest : public testing_support::RecordDirFixture {
protected:
    RateReqData& Create(platform::Scene& target) {
        return target.CreateObject("RateReqData").AddComponent<RateReqData>();
    }
    // A file planted by a test has to be in place before this call, and rate is null until it has
    // run.
    void Start() {
        rate = &Create(scene);
        scene.Start();
    }
    // Reads the file afresh, so it shows what was saved and not what the component holds in
    // memory.
    Record Stored() const { return ApolicationData::Deserialize<Record>(PathOf(FILE_NAME)); }

    RateReqData* rate = nullptr;
};

TEST_F(RateReqDataTest, TheTenthStartMakesTheRequestDueAndCountingStops) {
    Start();
    EXPECT_EQ(Stored(), Record{});
    for (int start = 1; start <= 9; ++start) {
        rate->AddExecCount();
        EXPECT_EQ(Stored(), (Record{false, false, start}));
        EXPECT_FALSE(rate->GetRateReqFlg());
    }
    rate->AddExecCount();
    EXPECT_EQ(Stored(), (Record{false, true, 10}));
    EXPECT_TRUE(rate->GetRateReqFlg());
    rate->AddExecCount();
    EXPECT_EQ(Stored(), (Record{false, true, 10}));
}

TEST_F(RateReqDataTest, AnAnsweredRequestNeverComesAgain) {
    Start();
    for (int start = 0; start < 10; ++start) {
        rate->AddExecCount();
    }
    rate->SetRated();
    EXPECT_EQ(Stored(), (Record{true, false, 10}));
    // A new scene on the same directory acts as a later app start. Twelve rounds exceed the ten
    // starts that would make an unanswered request due.
    for (int start = 0; start < 12; ++start) {
        platform::Scene next;
        RateReqData& later = Create(next);
        next.Start();
        later.AddExecCount();
        EXPECT_FALSE(later.GetRateReqFlg());
        EXPECT_TRUE(later.GetRated());
    }
    EXPECT_EQ(Stored(), (Record{true, false, 10}));
}

TEST_F(RateReqDataTest, SettingTheRequestFlagRestartsTheCount) {
    Start();
    rate->AddExecCount();
    rate->SetRateReqFlg();
    EXPECT_EQ(Stored(), (Record{false, true, 0}));
}

TEST_F(RateReqDataTest, AnUnreadableFileIsReplacedByTheDefaultRecord) {
    for (const auto& bad : testing_support::BAD_FILES) {
        SCOPED_TRACE(bad.what);
        // An entry with null contents stands for a missing file, so the last round's file must go
        // first.
        std::filesystem::remove(PathOf(FILE_NAME));
        if (bad.contents != nullptr) {
            WriteFile(FILE_NAME, bad.contents);
        }
        platform::Scene fresh;
        RateReqData& data = Create(fresh);
        fresh.Start();
        EXPECT_FALSE(data.GetRateReqFlg());
        EXPECT_EQ(Stored(), Record{});
    }
    // A document of another record, as the storage could leave it under this name.
    WriteFile(FILE_NAME, Fixture("SoundSetting.xml"));
    platform::Scene fresh;
    Create(fresh);
    fresh.Start();
    EXPECT_EQ(Stored(), Record{});
}

TEST_F(RateReqDataTest, LoadsAFileWrittenElsewhereAndWritesItBackInItsOwnForm) {
    PlantFixture("RateReq.xml");
    Start();
    // Loading alone leaves the file byte for byte as it was; the first count rewrites it.
    EXPECT_EQ(ReadFile(FILE_NAME), Fixture("RateReq.xml"));
    rate->AddExecCount();
    EXPECT_EQ(ReadFile(FILE_NAME), Fixture("written/RateReq.xml"));
}

TEST_F(RateReqDataTest, ACountAtTheLargestIntStaysThereAndMakesTheRequestDue) {
    std::filesystem::create_directories(DataDir());
    // One more start would overflow an int, so the count has to stay put.
    ApolicationData::Seialize(PathOf(FILE_NAME), Record{false, false, std::numeric_limits<int>::max()});
    Start();
    rate->AddExecCount();
    EXPECT_EQ(Stored(), (Record{false, true, std::numeric_limits<int>::max()}));
    EXPECT_TRUE(rate->GetRateReqFlg());
}

TEST_F(RateReqDataTest, AFailedSaveKeepsTheCountInMemory) {
    Start();
    // Installed after Start, so the default record is already on disk and only the ten later saves
    // fail.
    platform::FaultyFileSystem disk;
    disk.failAt = platform::FileStep::Sync;
    const platform::ScopedFileSystem installed(disk);
    for (int start = 0; start < 10; ++start) {
        EXPECT_NO_THROW(rate->AddExecCount());
    }
    EXPECT_TRUE(rate->GetRateReqFlg());
    EXPECT_EQ(Stored(), Record{});
}

} // namespace
