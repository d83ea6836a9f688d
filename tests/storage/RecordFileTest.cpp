/*
 * Checks how records behave when the disk does not: what Load returns and leaves on disk, what
 * Save refuses, and what is logged. Load tells two failures apart. A missing or malformed file is
 * replaced by the defaults at once; one that cannot be read is kept, the defaults live in memory,
 * and later saves to that path are refused until the file is gone or a load succeeds. Faults are
 * injected by installing a wrapper for the length of a block. The last fixture repeats the check
 * with the app's record owners.
 */
#include "storage/RecordFile.h"

#include "ads/RateReqData.h"
#include "ads/RewardData.h"
#include "grading/GradeData.h"
#include "platform/fakes/FaultyFileSystem.h"
#include "storage/RecordDirFixture.h"
#include "storage/SettingData.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/stat.h>

namespace {

using Rate = RateReqData::RateManageData;
using platform::FileStep;

// Must differ from DEFAULTS, or a test could not tell a loaded record from the fallback.
const Rate GOOD{false, true, 7};
const Rate DEFAULTS{};

class RecordFileTest : public testing_support::RecordDirFixture {
protected:
    RecordFileTest() {
        std::filesystem::create_directories(DataDir());
        path = PathOf("/RateReq.xml");
    }
    std::string path;
};

TEST_F(RecordFileTest, AFileThatCannotBeReadIsLeftAsItIsAndTheDefaultsAreUsedInMemory) {
    struct Case {
        const char* what;
        std::error_code failure; ///< of the read, or none for a real cause planted in the directory
    };
    const Case cases[] = {
        {"an I/O error", std::make_error_code(std::errc::io_error)},
        {"no permission", std::make_error_code(std::errc::permission_denied)},
        {"a directory at the name", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(path);
        if (c.failure) {
            ApolicationData::Seialize(path, GOOD);
        } else {
            std::filesystem::create_directory(path);
        }
        const std::string before = c.failure ? ReadFile("/RateReq.xml") : std::string();
        services.log.lines.clear();
        platform::FaultyFileSystem disk;
        // The directory case gets no injected fault: reading a directory as a file fails by
        // itself.
        if (c.failure) {
            disk.failAt = FileStep::ReadAll;
            disk.failure = c.failure;
        }
        {
            // Ends with the block, so the second Load below reads the real disk again.
            const platform::ScopedFileSystem installed(disk);
            EXPECT_EQ(RecordFile::Load("Owner", path, DEFAULTS), DEFAULTS);
        }
        EXPECT_EQ(disk.Count(FileStep::CreateExclusive), 0);
        ASSERT_EQ(services.log.lines.size(), 1U);
        EXPECT_TRUE(services.log.lines[0].starts_with("Owner: " + path)) << services.log.lines[0];
        if (c.failure) {
            EXPECT_EQ(ReadFile("/RateReq.xml"), before);
            // The same bytes load once the fault is gone, which is what replacing them would have
            // lost.
            EXPECT_EQ(RecordFile::Load("Owner", path, DEFAULTS), GOOD);
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(path));
        }
    }
}

TEST_F(RecordFileTest, AMissingOrDamagedFileIsReplacedByTheDefaultsAtOnce) {
    for (const auto& bad : testing_support::BAD_FILES) {
        SCOPED_TRACE(bad.what);
        std::filesystem::remove(path);
        if (bad.contents != nullptr) {
            WriteFile("/RateReq.xml", bad.contents);
        }
        // GOOD serves as the fallback here, so a file rewritten with it differs from a
        // default-built record.
        EXPECT_EQ(RecordFile::Load("Owner", path, GOOD), GOOD);
        EXPECT_EQ(ApolicationData::Deserialize<Rate>(path), GOOD);
    }
    // Larger than any record: its content is wrong, whatever it holds.
    WriteFile("/RateReq.xml", "<RateManageData>" + std::string(ApolicationData::MAX_RECORD_FILE_BYTES, ' ') +
                                  "</RateManageData>");
    // The spaces alone reach the limit and the two tags push the file past it, so it counts as
    // damaged and not as unreadable.
    EXPECT_EQ(RecordFile::Load("Owner", path, GOOD), GOOD);
    EXPECT_EQ(ApolicationData::Deserialize<Rate>(path), GOOD);
    EXPECT_TRUE(services.log.lines.empty());
}

TEST_F(RecordFileTest, ASaveLogsOneLineThatSaysWhatBecameOfTheRecord) {
    struct Case {
        FileStep failAt;
        bool inPlace;
    };
    // A failed rename keeps the old record and logs that it could not save; a failed directory
    // sync comes after the rename, so the new record is there and the line says so.
    for (const Case c : {Case{FileStep::Rename, false}, Case{FileStep::SyncDirectory, true}}) {
        ApolicationData::Seialize(path, DEFAULTS);
        services.log.lines.clear();
        platform::FaultyFileSystem disk;
        disk.failAt = c.failAt;
        {
            const platform::ScopedFileSystem installed(disk);
            RecordFile::Save("Owner", path, GOOD);
        }
        ASSERT_EQ(services.log.lines.size(), 1U);
        const std::string& line = services.log.lines[0];
        EXPECT_EQ(ApolicationData::Deserialize<Rate>(path), c.inPlace ? GOOD : DEFAULTS) << line;
        EXPECT_EQ(line.starts_with("Owner: could not save " + path), !c.inPlace) << line;
        EXPECT_EQ(line.find("saved, but its directory could not be synced") != std::string::npos, c.inPlace)
            << line;
    }
}

TEST_F(RecordFileTest, AFileUnreadableAtItsLoadIsNotWrittenOverUntilItIsGone) {
    ApolicationData::Seialize(path, GOOD);
    const std::string before = ReadFile("/RateReq.xml");
    {
        platform::FaultyFileSystem disk;
        disk.failAt = FileStep::ReadAll;
        const platform::ScopedFileSystem installed(disk);
        EXPECT_EQ(RecordFile::Load("Owner", path, DEFAULTS), DEFAULTS);
    }
    services.log.lines.clear();
    // The disk works again, yet the save is refused: the failed load is remembered for this path,
    // because writing now would destroy a record that was never read.
    RecordFile::Save("Owner", path, Rate{true, false, 1});
    EXPECT_EQ(ReadFile("/RateReq.xml"), before);
    ASSERT_EQ(services.log.lines.size(), 1U);
    EXPECT_TRUE(services.log.lines[0].starts_with("Owner: not saving " + path)) << services.log.lines[0];

    // Once the file is gone there is nothing to lose: the next save writes it.
    std::filesystem::remove(path);
    RecordFile::Save("Owner", path, Rate{true, false, 1});
    EXPECT_EQ(ApolicationData::Deserialize<Rate>(path), (Rate{true, false, 1}));

    // A later load that reads the file lifts the guard as well.
    ApolicationData::Seialize(path, GOOD);
    {
        // Sets the guard again, since removing the file had freed the path.
        platform::FaultyFileSystem disk;
        disk.failAt = FileStep::ReadAll;
        const platform::ScopedFileSystem installed(disk);
        RecordFile::Load("Owner", path, DEFAULTS);
    }
    EXPECT_EQ(RecordFile::Load("Owner", path, DEFAULTS), GOOD);
    RecordFile::Save("Owner", path, DEFAULTS);
    EXPECT_EQ(ApolicationData::Deserialize<Rate>(path), DEFAULTS);
}

/// Every record owner of the app, as one start creates them.
class RecordOwnersTest : public testing_support::RecordDirFixture {
protected:
    // Resets the base path so that it is worked out anew, as at a fresh launch, then creates the
    // owners and starts the scene. The fixture's own scene already has its BuildTargetManager, so
    // just another scene needs one. The four pointers afterwards refer to the owners created last.
    void StartOwners(platform::Scene& target) {
        ApolicationData::ResetBasePathForTesting();
        if (&target != &scene) {
            target.CreateObject("BuildTargetManager").AddComponent<BuildTargetManager>();
        }
        grades = &target.CreateObject("GradeData").AddComponent<GradeData>();
        settings = &target.CreateObject("SettingData").AddComponent<SettingData>();
        reward = &target.CreateObject("RewardData").AddComponent<RewardData>();
        rate = &target.CreateObject("RateReqData").AddComponent<RateReqData>();
        target.Start();
    }
    // Maps file names to their bytes, so comparing two results also notices a file added or
    // removed.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(DataDir())) {
            files[entry.path().filename().string()] = ReadPath(entry.path().string());
        }
        return files;
    }

    GradeData* grades = nullptr;
    SettingData* settings = nullptr;
    RewardData* reward = nullptr;
    RateReqData* rate = nullptr;
};

TEST_F(RecordOwnersTest, AReadErrorAtStartLeavesEveryGoodRecordAsItIs) {
    for (const char* name : {"AddSubGrade.xml", "LayoutSetting.xml", "SoundSetting.xml", "ColorSetting.xml",
                             "RewardMng.xml", "RateReq.xml"}) {
        PlantFixture(name);
    }
    const auto before = Files();
    {
        platform::FaultyFileSystem disk;
        disk.failAt = FileStep::ReadAll;
        const platform::ScopedFileSystem installed(disk);
        StartOwners(scene);
        // Six files are planted but nine reads are tried, since the owners also look for files
        // that are missing.
        EXPECT_EQ(disk.Count(FileStep::ReadAll), 9); // Every owner's files, the touch setting's too.
        EXPECT_EQ(disk.Count(FileStep::CreateExclusive), 0);
    }
    EXPECT_EQ(services.log.lines.size(), 9U);
    EXPECT_EQ(Files(), before);
    // 11 is the fallback; the planted file holds 7, as the second start shows.
    EXPECT_EQ(grades->GetGrade(0), 11);
    EXPECT_FALSE(rate->GetRateReqFlg());

    // A test finished after such a start changes the grades in memory only: the file it could not
    // read keeps the user's history.
    grades->AddGradeStar(0, 10);
    EXPECT_EQ(Files(), before);

    // The next start that can read them finds the records as they were.
    platform::Scene next;
    // Points grades and the others at the owners in next; getting 7 from them also proves that the
    // added star never reached the file.
    StartOwners(next);
    EXPECT_EQ(grades->GetGrade(0), 7);
    EXPECT_TRUE(settings->GetLayoutSetting().isvaliddata);
}

} // namespace
