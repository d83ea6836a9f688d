/*
 * Checks that a file is replaced whole or not at all. The writer creates a temporary file beside
 * the target, writes, syncs and closes it, then renames it over the target; a failure on the way
 * must leave the old content and no stray file. A FaultyFileSystem is installed for each test: it
 * records the steps, makes a chosen one fail and runs a hook before a create, while the files
 * themselves are real ones in a temporary directory.
 */
#include "platform/SafeFileWriter.h"

#include "platform/fakes/FaultyFileSystem.h"
#include "support/TemporaryDirectory.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

using platform::FileStep;
using platform::SafeFileWriter;

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sorted because directory iteration has no set order, which lets the tests compare whole
// listings.
std::vector<std::string> Listing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class SafeFileWriterTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return directory.path() + "/" + name; }

    testing_support::TemporaryDirectory directory{"soroban-writer"};
    platform::FaultyFileSystem files;
    // Declared after files, so it is destroyed first and never refers to a fake that has gone.
    platform::ScopedFileSystem installed{files};
};

} // namespace

TEST_F(SafeFileWriterTest, TemporaryNamesAreRandomBesideTheTargetAndRecognisedAsItsOwn) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(SafeFileWriter::Write(PathOf("cache"), "data").ok());
    }
    ASSERT_EQ(files.createdPaths.size(), 3U);
    std::vector<std::string> names;
    for (const std::string& created : files.createdPaths) {
        const std::filesystem::path path(created);
        // The name must be in the target's own directory, since a rename replaces a file in one
        // step only within one file system.
        EXPECT_EQ(path.parent_path(), std::filesystem::path(directory.path()));
        const std::string name = path.filename().string();
        EXPECT_TRUE(SafeFileWriter::IsTemporaryNameOf(name, "cache")) << name;
        // The whole target name has to match, so a file called cach would not claim the leftovers
        // of cache.
        EXPECT_FALSE(SafeFileWriter::IsTemporaryNameOf(name, "cach")) << name;
        // Nothing of the process's own (its id, a count) is in the name for another user to guess.
        EXPECT_EQ(name.find(std::to_string(::getpid())), std::string::npos) << name;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    // With the names sorted, unique returns the old end only if no name came twice.
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
    EXPECT_EQ(ReadBytes(PathOf("cache")), "data");
    EXPECT_EQ(Listing(directory.path()), std::vector<std::string>{"cache"});

    std::string_view target;
    // Near misses, in order: no random part, a g that is not a hex digit, capital digits, more
    // text after the suffix, and no dot after the target name.
    for (const char* other : {"cache.tmp", "cache.0123456789abcdeg.tmp", "cache.0123456789ABCDEF.tmp",
                              "cache.0123456789abcdef.tmp.bak", "cache0123456789abcdef.tmp"}) {
        EXPECT_FALSE(SafeFileWriter::IsTemporaryName(other, target)) << other;
    }
}

TEST_F(SafeFileWriterTest, NothingPlantedAtATemporaryNameIsWrittenThrough) {
    const std::string victim = PathOf("victim");
    WriteBytes(victim, "keep me");
    int planted = 0;
    // A link at every name tried: the write gives up rather than follow one.
    files.beforeCreate = [&](const std::string& path) {
        std::filesystem::create_symlink(victim, path);
        ++planted;
    };
    // Creation is exclusive, so an existing link makes it fail with file_exists instead of opening
    // the victim through it.
    const SafeFileWriter::Outcome outcome = SafeFileWriter::Write(PathOf("cache"), "data");
    EXPECT_EQ(outcome.failed, SafeFileWriter::Step::Create);
    EXPECT_EQ(outcome.error, std::errc::file_exists);
    // More than one name was tried, and the tries came to an end.
    EXPECT_GT(planted, 1);
    EXPECT_EQ(ReadBytes(victim), "keep me");
    EXPECT_FALSE(std::filesystem::exists(PathOf("cache")));

    // A link at the first name only: the next random name is used.
    files.beforeCreate = [&](const std::string& path) {
        if (files.createdPaths.empty() && !std::filesystem::exists(path)) {
            std::filesystem::create_symlink(victim, path);
        }
    };
    EXPECT_TRUE(SafeFileWriter::Write(PathOf("cache"), "data").ok());
    EXPECT_EQ(ReadBytes(PathOf("cache")), "data");
    EXPECT_EQ(ReadBytes(victim), "keep me");
}

TEST_F(SafeFileWriterTest, AFailedStepLeavesTheTargetAndNoTemporaryFile) {
    WriteBytes(PathOf("cache"), "old");
    struct Case {
        FileStep failAt;
        SafeFileWriter::Step reported;
    };
    // The pairs run in the order a write takes its steps, so each row fails one step later than
    // the row before.
    const Case cases[] = {
        {FileStep::CreateExclusive, SafeFileWriter::Step::Create},
        {FileStep::Write, SafeFileWriter::Step::Write},
        {FileStep::Sync, SafeFileWriter::Step::Sync},
        {FileStep::Close, SafeFileWriter::Step::Close},
        {FileStep::Rename, SafeFileWriter::Step::Rename},
    };
    for (const Case& c : cases) {
        files.failAt = c.failAt;
        const SafeFileWriter::Outcome outcome = SafeFileWriter::Write(PathOf("cache"), "new");
        EXPECT_EQ(outcome.failed, c.reported) << static_cast<int>(c.failAt);
        // A failed rename counts as not replaced too, as the old file is still in place.
        EXPECT_FALSE(outcome.replaced()) << static_cast<int>(c.failAt);
        EXPECT_EQ(ReadBytes(PathOf("cache")), "old") << static_cast<int>(c.failAt);
        EXPECT_EQ(Listing(directory.path()), std::vector<std::string>{"cache"}) << static_cast<int>(c.failAt);
    }
    // The injected failure is lifted so that the short write is the sole fault. Fewer bytes
    // written than asked is reported as a step of its own, apart from a write that fails.
    files.failAt.reset();
    files.shortWrite = true;
    EXPECT_EQ(SafeFileWriter::Write(PathOf("cache"), "new").failed, SafeFileWriter::Step::ShortWrite);
    EXPECT_EQ(ReadBytes(PathOf("cache")), "old");
    EXPECT_EQ(Listing(directory.path()), std::vector<std::string>{"cache"});
}

TEST_F(SafeFileWriterTest, AWriterLeftUncommittedRemovesItsFile) {
    {
        // The inner scope ends the writer's life without a commit, which leaves the removal to its
        // destructor.
        SafeFileWriter writer(PathOf("cache"));
        ASSERT_TRUE(writer.Append("half"));
        EXPECT_EQ(Listing(directory.path()).size(), 1U);
    }
    EXPECT_TRUE(Listing(directory.path()).empty());
}

TEST_F(SafeFileWriterTest, AnUnsyncedWriteSkipsBothSyncsAndTheFileIsPrivate) {
    ASSERT_TRUE(SafeFileWriter::Write(PathOf("cache"), "data", SafeFileWriter::Durability::Unsynced).ok());
    // Close still comes before the rename, so an error from close is met while the old file
    // stands.
    EXPECT_EQ(files.steps, (std::vector<FileStep>{FileStep::CreateExclusive, FileStep::Write, FileStep::Close,
                                                  FileStep::Rename}));
    struct stat info {};
    ASSERT_EQ(::stat(PathOf("cache").c_str(), &info), 0);
    // The owner may read and write and nobody else has access, though no mode was passed to Write.
    EXPECT_EQ(info.st_mode & 0777, 0600U);
}

TEST_F(SafeFileWriterTest, ADirectoryAtTheTargetLeavesNoTemporaryFileBehind) {
    std::filesystem::create_directory(PathOf("cache"));
    // A regular file cannot be renamed over a directory, so the earlier steps succeed and the
    // clean-up has to happen after the last one fails.
    EXPECT_EQ(SafeFileWriter::Write(PathOf("cache"), "data").failed, SafeFileWriter::Step::Rename);
    EXPECT_EQ(Listing(directory.path()), std::vector<std::string>{"cache"});
}

TEST_F(SafeFileWriterTest, RemovingLeftoversTakesOnlyTheTargetsRegularTemporaryFiles) {
    // Sixteen lower-case hex digits stand between the target name and .tmp, the form the clean-up
    // looks for.
    const std::string mine = "cache.0123456789abcdef.tmp";
    WriteBytes(PathOf(mine), "killed write");
    WriteBytes(PathOf("other.0123456789abcdef.tmp"), "another file's");
    WriteBytes(PathOf("cache.tmp"), "not ours");
    // This directory and the link below have matching names but are not regular files. The link
    // leads to a regular file, so a type check that followed links would take it by mistake.
    std::filesystem::create_directory(PathOf("cache.fedcba9876543210.tmp"));
    std::filesystem::create_symlink(PathOf("cache.tmp"), PathOf("cache.00000000ffffffff.tmp"));
    SafeFileWriter::RemoveLeftovers(PathOf("cache"));
    EXPECT_EQ(Listing(directory.path()),
              (std::vector<std::string>{"cache.00000000ffffffff.tmp", "cache.fedcba9876543210.tmp",
                                        "cache.tmp", "other.0123456789abcdef.tmp"}));
}
