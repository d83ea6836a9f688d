/*
 * Checks how the highest passed flash level is kept in its XML file across scenes. Each test
 * starts a FlashRecordData in a scene, then compares what the component reports with what the file
 * holds. Together they cover raising the level, loading a level outside the ladder, and recovering
 * from a missing or damaged file.
 */
#include "practice/FlashRecordData.h"

#include "storage/ApolicationData.h"
#include "storage/RecordDirFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Record = FlashRecordData::FlashRecord;

const char* const FILE_NAME = "/FlashRecord.xml";

class FlashRecordDataTest : public testing_support::RecordDirFixture {
protected:
    FlashRecordData& Start() {
        auto& data = scene.CreateObject("FlashRecordData").AddComponent<FlashRecordData>();
        scene.Start();
        return data;
    }
    // Reads the file anew instead of asking the component, so a level held only in memory would
    // not pass.
    Record Stored() const { return ApolicationData::Deserialize<Record>(PathOf(FILE_NAME)); }
    // Built by hand so that a level outside the ladder can be planted and the file compared as
    // text afterwards.
    std::string RecordText(int level) const {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<FlashRecord "
               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
               "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <passedlevel>" +
               std::to_string(level) + "</passedlevel>\n</FlashRecord>";
    }
};

TEST_F(FlashRecordDataTest, OnlyAHigherLevelOfTheLadderIsRecorded) {
    FlashRecordData& data = Start();
    EXPECT_EQ(Stored(), Record{});
    data.SetPassedLevel(3);
    EXPECT_EQ(Stored(), Record{3});
    // These are a lower level, the same level, two values below the ladder and the first one past
    // its end at 20.
    for (const int ignored : {2, 3, 0, -1, 21}) {
        data.SetPassedLevel(ignored);
        EXPECT_EQ(Stored(), Record{3}) << ignored;
    }
    data.SetPassedLevel(20);
    EXPECT_EQ(Stored(), Record{20});
    EXPECT_EQ(data.GetPassedLevel(), 20);

    // A second scene has a component of its own, so the 20 it reports must have come from the
    // file.
    platform::Scene next;
    auto& later = next.CreateObject("FlashRecordData").AddComponent<FlashRecordData>();
    next.Start();
    EXPECT_EQ(later.GetPassedLevel(), 20);
}

TEST_F(FlashRecordDataTest, ALevelPastTheLadderLoadsAsItsNearestEndAndTheFileStaysAsItWas) {
    struct Case {
        int stored;
        int loaded;
    };
    // The lower end for a stored level is 0, not 1, and 0 is also what a new record holds.
    for (const Case c : {Case{99, 20}, Case{-4, 0}, Case{20, 20}}) {
        const std::string text = RecordText(c.stored);
        WriteFile(FILE_NAME, text);
        platform::Scene fresh;
        auto& data = fresh.CreateObject("FlashRecordData").AddComponent<FlashRecordData>();
        fresh.Start();
        EXPECT_EQ(data.GetPassedLevel(), c.loaded) << c.stored;
        // The level is brought into range only in memory; loading must not write 20 over the
        // stored 99.
        EXPECT_EQ(ReadFile(FILE_NAME), text) << c.stored;
    }
}

TEST_F(FlashRecordDataTest, ADamagedFileGivesLevelZeroSavedAtOnce) {
    for (const testing_support::BadFile& bad : testing_support::BAD_FILES) {
        SCOPED_TRACE(bad.what);
        // Null contents stand for a missing file. It has to be removed, since the round before
        // left a freshly saved one.
        if (bad.contents != nullptr) {
            WriteFile(FILE_NAME, bad.contents);
        } else {
            std::filesystem::remove(PathOf(FILE_NAME));
        }
        platform::Scene fresh;
        auto& data = fresh.CreateObject("FlashRecordData").AddComponent<FlashRecordData>();
        fresh.Start();
        EXPECT_EQ(data.GetPassedLevel(), 0);
        EXPECT_EQ(Stored(), Record{});
    }
}

} // namespace
