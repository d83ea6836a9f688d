/*
 * Checks the list of best reading scores, one entry for each setting, and its XML file. Scores go
 * in through SetScore and are checked in the file, then through GetBest in a new scene. The other
 * tests load a hand-made list with entries to drop or merge, and files that are damaged or
 * missing, which must give an empty list.
 */
#include "practice/ReadingRecordData.h"

#include "storage/ApolicationData.h"
#include "storage/RecordDirFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Best = ReadingRecordData::ReadingBest;

const char* const FILE_NAME = "/ReadingRecord.xml";

class ReadingRecordDataTest : public testing_support::RecordDirFixture {
protected:
    ReadingRecordData& Start(platform::Scene& target) {
        auto& data = target.CreateObject("ReadingRecordData").AddComponent<ReadingRecordData>();
        target.Start();
        return data;
    }
    std::vector<Best> Stored() const {
        return ApolicationData::Deserialize<std::vector<Best>>(PathOf(FILE_NAME));
    }
};

TEST_F(ReadingRecordDataTest, EachSettingKeepsItsBestScore) {
    ReadingRecordData& data = Start(scene);
    EXPECT_TRUE(Stored().empty());
    const ReadingSetting read{false, 3, 20};
    const ReadingSetting set{true, 3, 0};
    // -1 means no score yet, which keeps it apart from a real score of 0, as recorded for the
    // other setting below.
    EXPECT_EQ(data.GetBest(read), -1);
    data.SetScore(read, 6);
    data.SetScore(set, 0);
    data.SetScore(read, 4);
    data.SetScore({false, 3, 25}, 9);
    // The later 4 has not replaced the 6, and 25 tenths counts as a different setting from 20.
    // Entries stay in the order in which their settings were first scored.
    EXPECT_EQ(Stored(), (std::vector<Best>{{false, 3, 20, 6}, {true, 3, 0, 0}, {false, 3, 25, 9}}));
    data.SetScore(read, 8);
    // Scores run from 0 to 10, so these are the nearest values outside on either side.
    for (const int bad : {-1, 11}) {
        data.SetScore(set, bad);
    }
    // An impossible setting is refused, not clamped: 7 digits taken as 6 would add a fourth entry
    // to the list.
    data.SetScore({false, 7, 20}, 5);
    data.SetScore({false, 3, 22}, 5);
    EXPECT_EQ(Stored(), (std::vector<Best>{{false, 3, 20, 8}, {true, 3, 0, 0}, {false, 3, 25, 9}}));

    platform::Scene next;
    ReadingRecordData& later = Start(next);
    EXPECT_EQ(later.GetBest(read), 8);
    EXPECT_EQ(later.GetBest(set), 0);
}

TEST_F(ReadingRecordDataTest, AHandEditedFileKeepsOnlySettingsARoundCanHaveOnceEach) {
    // The file is written before the component starts, so the test makes the directory itself.
    std::filesystem::create_directories(DataDir());
    // The first two entries share a setting and merge into the better score, 7. The next ones fall
    // out for 9 digits, for 21 tenths being off the half-second steps, for a set round with a
    // time, and for scores of 12 and -3. The last stays, as 10 is the top score.
    ApolicationData::Seialize(PathOf(FILE_NAME), std::vector<Best>{{false, 2, 20, 5},
                                                                   {false, 2, 20, 7},
                                                                   {false, 9, 20, 5},
                                                                   {false, 2, 21, 5},
                                                                   {true, 2, 20, 5},
                                                                   {true, 2, 0, 12},
                                                                   {true, 2, 0, -3},
                                                                   {true, 6, 0, 10}});
    ReadingRecordData& data = Start(scene);
    EXPECT_EQ(data.bests(), (std::vector<Best>{{false, 2, 20, 7}, {true, 6, 0, 10}}));
}

TEST_F(ReadingRecordDataTest, ADamagedFileGivesAnEmptyListSavedAtOnce) {
    for (const testing_support::BadFile& bad : testing_support::BAD_FILES) {
        SCOPED_TRACE(bad.what);
        // Null contents mean no file at all, so the one saved in the round before is deleted.
        if (bad.contents != nullptr) {
            WriteFile(FILE_NAME, bad.contents);
        } else {
            std::filesystem::remove(PathOf(FILE_NAME));
        }
        platform::Scene fresh;
        ReadingRecordData& data = Start(fresh);
        EXPECT_TRUE(data.bests().empty());
        EXPECT_TRUE(Stored().empty());
    }
}

} // namespace
