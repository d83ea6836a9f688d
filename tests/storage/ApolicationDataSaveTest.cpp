/*
 * Checks that saving a record replaces the file whole or leaves the old one: the bytes go to a
 * temporary file beside it, which is synced, closed and renamed over the target. The fixture
 * stores an old record, then the saves run through a file system wrapper that logs its steps and
 * can fail at a chosen one. Tests compare the logged steps, the bytes on disk and the directory
 * listing. The last test leaves the record code out and checks exclusive creation on the POSIX
 * file system itself.
 */
#include "ApolicationDataTestRecords.h"
#include "platform/FileSystem.h"
#include "platform/fakes/FaultyFileSystem.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace storage_test;
using platform::FileStep;

namespace {

class ApolicationDataSave : public RecordFiles {
protected:
    ApolicationDataSave() {
        ApolicationData::Seialize(PathOf("/RateReq.xml"), OLD);
        oldBytes = ReadBytes(PathOf("/RateReq.xml"));
        // The wrapper is already installed when this body runs, so the save of OLD was logged too
        // and has to be wiped.
        files.steps.clear();
        files.createdPaths.clear();
    }

    static constexpr Rate OLD{false, true, 9};
    static constexpr Rate NEW{true, false, 10};
    std::string oldBytes;
    platform::FaultyFileSystem files;
    // Declared after files, so it is built after it and destroyed before it.
    platform::ScopedFileSystem installed{files};
};

} // namespace

TEST_F(ApolicationDataSave, WritesATemporaryFileWholeThenRenamesItOverTheOld) {
    ApolicationData::Seialize(PathOf("/RateReq.xml"), NEW);
    // The sync comes before the rename so that a crash cannot leave the name pointing at unwritten
    // data; the directory sync then makes the rename itself durable.
    EXPECT_EQ(files.steps,
              (std::vector<FileStep>{FileStep::CreateExclusive, FileStep::Write, FileStep::Sync,
                                     FileStep::Close, FileStep::Rename, FileStep::SyncDirectory}));
    ASSERT_EQ(files.createdPaths.size(), 1U);
    // The same directory keeps both names on one file system, without which a rename cannot
    // replace the file in one step.
    EXPECT_EQ(std::filesystem::path(files.createdPaths[0]).parent_path(), std::filesystem::path(dir));
    EXPECT_EQ(ApolicationData::Deserialize<Rate>(PathOf("/RateReq.xml")), NEW);
    EXPECT_EQ(Listing(dir), std::vector<std::string>{"RateReq.xml"});
}

TEST_F(ApolicationDataSave, AFailedStepLeavesTheOldFileAndNoTemporaryFile) {
    struct Case {
        const char* what;
        std::optional<FileStep> failAt;
        bool shortWrite;
    };
    const Case cases[] = {
        {"create", FileStep::CreateExclusive, false},
        {"write", FileStep::Write, false},
        {"short write", std::nullopt, true},
        {"fsync", FileStep::Sync, false},
        {"close", FileStep::Close, false},
        {"rename", FileStep::Rename, false},
    };
    for (const Case& c : cases) {
        files.steps.clear();
        files.failAt = c.failAt;
        files.shortWrite = c.shortWrite;
        EXPECT_THROW(ApolicationData::Seialize(PathOf("/RateReq.xml"), NEW), RecordError) << c.what;
        EXPECT_EQ(ReadBytes(PathOf("/RateReq.xml")), oldBytes) << c.what;
        EXPECT_EQ(Listing(dir), std::vector<std::string>{"RateReq.xml"}) << c.what;
        // Nothing is retried, and nothing after the failed step is done.
        EXPECT_LE(files.Count(FileStep::Write), 1) << c.what;
        // A failed step is logged as well, so the rename case counts one and the others none.
        EXPECT_EQ(files.Count(FileStep::Rename), c.failAt == FileStep::Rename ? 1 : 0) << c.what;
        EXPECT_EQ(files.Count(FileStep::SyncDirectory), 0) << c.what;
    }
}

TEST_F(ApolicationDataSave, AFailedDirectorySyncIsReportedWithTheNewRecordInPlace) {
    files.failAt = FileStep::SyncDirectory;
    EXPECT_THROW(ApolicationData::Seialize(PathOf("/RateReq.xml"), NEW), RecordError);
    // The rename came before the failed sync, so an exception here does not mean that the old
    // record is still there.
    EXPECT_EQ(ApolicationData::Deserialize<Rate>(PathOf("/RateReq.xml")), NEW);
    EXPECT_EQ(Listing(dir), std::vector<std::string>{"RateReq.xml"});
}

TEST_F(ApolicationDataSave, NeverFollowsALinkPlantedAtTheTemporaryName) {
    const std::string victim = PathOf("/victim");
    WriteBytes(victim, "keep me");
    files.beforeCreate = [&](const std::string& path) {
        // Plants the link just once, at the first name tried, so that a second try can succeed
        // under another name.
        if (files.createdPaths.empty() && !std::filesystem::exists(path)) {
            std::filesystem::create_symlink(victim, path);
        }
    };
    ApolicationData::Seialize(PathOf("/RateReq.xml"), NEW);
    EXPECT_EQ(ReadBytes(victim), "keep me");
    EXPECT_EQ(ApolicationData::Deserialize<Rate>(PathOf("/RateReq.xml")), NEW);
    EXPECT_FALSE(std::filesystem::is_symlink(PathOf("/RateReq.xml")));
    EXPECT_EQ(Listing(dir).size(), 3U); // the record, the victim and the planted link, which is not ours
}

TEST_F(ApolicationDataSave, LinksAtNamesThatCanBeGuessedDoNotStopASave) {
    // The process's id and a count of its saves are all another user can know of this process.
    const std::string victim = PathOf("/victim");
    WriteBytes(victim, "keep me");
    const std::string pid = std::to_string(::getpid());
    // For process 4321 these are RateReq.xml.4321-1.tmp to RateReq.xml.4321-200.tmp; a name made
    // from those two numbers alone would hit a link 200 times running.
    for (int sequence = 1; sequence <= 200; ++sequence) {
        std::filesystem::create_symlink(
            victim, PathOf("/RateReq.xml." + pid + "-" + std::to_string(sequence) + ".tmp"));
    }
    EXPECT_NO_THROW(ApolicationData::Seialize(PathOf("/RateReq.xml"), NEW));
    EXPECT_EQ(ApolicationData::Deserialize<Rate>(PathOf("/RateReq.xml")), NEW);
    EXPECT_EQ(ReadBytes(victim), "keep me");
}

TEST_F(ApolicationDataSave, ASaveIntoAMissingDirectoryFails) {
    EXPECT_THROW(ApolicationData::Seialize(PathOf("/missing/RateReq.xml"), NEW), RecordError);
    EXPECT_FALSE(std::filesystem::exists(PathOf("/missing")));
}

TEST(PosixFileSystem, CreateExclusiveRefusesAnyExistingName) {
    const testing_support::TemporaryDirectory directory("soroban-fs");
    const std::string& dir = directory.path();
    WriteBytes(dir + "/target", "target");
    std::filesystem::create_symlink(dir + "/target", dir + "/link");
    std::filesystem::create_symlink(dir + "/nowhere", dir + "/dangling");
    platform::PosixFileSystem files;
    // The dangling link counts as an existing name although its target is missing; following it
    // would create the file nowhere.
    for (const char* name : {"/target", "/link", "/dangling"}) {
        platform::IFileSystem::Handle handle = -1;
        EXPECT_EQ(files.CreateExclusive(dir + name, handle), std::errc::file_exists) << name;
    }
    EXPECT_EQ(ReadBytes(dir + "/target"), "target");
    EXPECT_FALSE(std::filesystem::exists(dir + "/nowhere"));

    platform::IFileSystem::Handle handle = -1;
    ASSERT_FALSE(files.CreateExclusive(dir + "/new", handle));
    files.Close(handle);
    struct stat info {};
    ASSERT_EQ(::stat((dir + "/new").c_str(), &info), 0);
    // The mask drops the file type bits; 0600 lets the owner alone read and write.
    EXPECT_EQ(info.st_mode & 0777, 0600U);
}
