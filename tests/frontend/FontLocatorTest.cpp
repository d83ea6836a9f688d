/*
 * Checks the order in which a Japanese font is looked for: the path kept in a cache file, then a
 * given list of system fonts, then fontconfig. Whatever is found is written back to the cache, so
 * one lookup changes what the next one sees. The tests work on a cache in a temporary directory
 * and compare with a lookup that has no cache. Where the machine has no suitable font, tests that
 * need a real one are skipped.
 */
#include "frontend/desktop/FontLocator.h"

#include <array>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using desktop::FontLocator;
namespace fs = std::filesystem;

class FontLocatorTest : public ::testing::Test {
protected:
    // mkdtemp replaces the X characters in place, so it needs a writable string. The cache's own
    // directory is not made here, which leaves creating it to the lookup or to WriteCache.
    FontLocatorTest() {
        std::string pattern = (fs::temp_directory_path() / "soroban-font-XXXXXX").string();
        directory = mkdtemp(pattern.data());
        cacheFile = directory / "cache" / "japanese-font";
    }
    // The overload with an error code is used because an exception leaving a destructor would end
    // the whole test program.
    ~FontLocatorTest() override {
        std::error_code ignored;
        fs::remove_all(directory, ignored);
    }

    // The stream is a temporary, so the line is flushed and the file closed before the lookup
    // reads it.
    void WriteCache(const std::string& line) const {
        fs::create_directories(cacheFile.parent_path());
        std::ofstream(cacheFile) << line << '\n';
    }
    // Gives an empty string when the cache does not exist, the same as for an empty first line.
    std::string CacheLine() const {
        std::ifstream in(cacheFile);
        std::string line;
        std::getline(in, line);
        return line;
    }

    fs::path directory;
    fs::path cacheFile;
};

TEST_F(FontLocatorTest, AnswersFromTheCacheWhileTheFontFileIsThere) {
    const std::string installed = FontLocator::LookUp({});
    if (installed.empty()) {
        GTEST_SKIP() << "no font with Japanese is installed";
    }
    // A copy fontconfig does not know of: only the cache can name it.
    const fs::path font = directory / "font.ttf";
    // The copy must be a real font, since a cached file that is not usable is dropped.
    fs::copy_file(installed, font);
    WriteCache(font.string());
    EXPECT_EQ(FontLocator::LookUp(cacheFile), font.string());
}

TEST_F(FontLocatorTest, AsksFontconfigWhenTheCacheCannotBeBelieved) {
    const std::string answer = FontLocator::LookUp({});
    // Each line must lead to the same answer as having no cache. The 5000 characters are more than
    // Linux accepts as a path.
    const std::string cases[] = {
        (directory / "gone.ttf").string(), // the font was removed
        directory.string(),                // not a file
        std::string(5000, 'a'),            // not a path this program wrote
        "",                                // an empty line
    };
    for (const std::string& line : cases) {
        WriteCache(line);
        EXPECT_EQ(FontLocator::LookUp(cacheFile), answer) << line.substr(0, 40);
        // Without an installed font there is no answer to write, so the cache's content is not
        // checked.
        if (!answer.empty()) {
            EXPECT_EQ(CacheLine(), answer) << "the fresh answer replaces the stale one";
        }
    }
}

TEST_F(FontLocatorTest, TakesTheFirstSystemFontThatIsThereBeforeAskingFontconfig) {
    const std::string installed = FontLocator::LookUp({});
    if (installed.empty()) {
        GTEST_SKIP() << "no font with Japanese is installed";
    }
    // Copies fontconfig does not know of: only the list of system fonts can name them. One that is
    // no usable font is passed over like one that is not there.
    const fs::path broken = directory / "broken.ttf";
    std::ofstream(broken) << "not really a font";
    const fs::path font = directory / "japanese-gothic.ttf";
    fs::copy_file(installed, font);
    const std::string gone = (directory / "gone.ttf").string();
    // The array only borrows its pointers, so the missing path is kept in a named string as the
    // others are kept in named paths. The usable font stands last, so both bad entries have to be
    // passed over to reach it.
    const std::array<const char*, 3> systemFonts{gone.c_str(), broken.c_str(), font.c_str()};
    EXPECT_EQ(FontLocator::LookUp(cacheFile, systemFonts), font.string());
    // The choice is now cached, which is why the next step has to overwrite the cache to tell the
    // two sources apart.
    EXPECT_EQ(CacheLine(), font.string());

    // The cache still comes first: a font chosen on an earlier start stays.
    const fs::path chosen = directory / "chosen.ttf";
    fs::copy_file(installed, chosen);
    WriteCache(chosen.string());
    EXPECT_EQ(FontLocator::LookUp(cacheFile, systemFonts), chosen.string());
}

TEST_F(FontLocatorTest, KeepsAFoundFontForTheNextStart) {
    const std::string answer = FontLocator::LookUp(cacheFile);
    if (answer.empty()) {
        EXPECT_FALSE(fs::exists(cacheFile)) << "nothing found is not kept";
        return;
    }
    EXPECT_EQ(CacheLine(), answer);
    // No half-written file may stay beside the finished cache.
    EXPECT_FALSE(fs::exists(cacheFile.string() + ".partial"));
}

TEST_F(FontLocatorTest, ACachedFileThatIsNoUsableFontIsDroppedAndLookedUpAgain) {
    const std::string answer = FontLocator::LookUp({});
    if (answer.empty()) {
        GTEST_SKIP() << "no font with Japanese is installed";
    }
    // Binary reading keeps every byte, so that the shortened copies below are true beginnings of a
    // working font.
    std::ifstream in(answer, std::ios::binary);
    const std::string font{std::istreambuf_iterator<char>(in), {}};
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The last two cases start with a genuine font header, so looking at the first bytes alone
    // would accept them. The check has to notice that the rest is missing.
    const Case cases[] = {
        {"a text file", "root:x:0:0:root:/root:/bin/bash\n"},
        {"the font's first bytes only", font.substr(0, 300)},
        {"the font cut short", font.substr(0, font.size() / 2)},
    };
    for (const Case& c : cases) {
        const fs::path named = directory / "named.ttf";
        std::ofstream(named, std::ios::binary | std::ios::trunc) << c.bytes;
        WriteCache(named.string());
        EXPECT_EQ(FontLocator::LookUp(cacheFile), answer) << c.what;
        EXPECT_EQ(CacheLine(), answer) << c.what;
    }
}

TEST_F(FontLocatorTest, AfterACachedFontFailedToOpenFontconfigIsAskedAndItsAnswerReplacesTheCache) {
    const std::string answer = FontLocator::LookUp({});
    if (answer.empty()) {
        GTEST_SKIP() << "no font with Japanese is installed";
    }
    // A file that looks like a font to the cache's check but that the renderer could not open.
    const fs::path failed = directory / "failed.ttf";
    // The copy is intact, so nothing but the path passed as failed rules it out.
    fs::copy_file(answer, failed);
    WriteCache(failed.string());
    // The failed path is skipped although the cache names it, and the fresh answer takes its place
    // there.
    EXPECT_EQ(FontLocator::LookUpAfter(failed.string(), cacheFile), answer);
    EXPECT_EQ(CacheLine(), answer);

    // Fontconfig's own answer failed: there is no other, and the next start asks again.
    EXPECT_EQ(FontLocator::LookUpAfter(answer, cacheFile), "");
    // The cache named the failed font after the call before, so it must be removed, or the next
    // start would choose that font again.
    EXPECT_FALSE(fs::exists(cacheFile));
}

TEST_F(FontLocatorTest, APipeOrAHugeFileAtTheCacheIsNotWaitedOnOrReadWhole) {
    const std::string answer = FontLocator::LookUp({});
    fs::create_directories(cacheFile.parent_path());
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here.
    ASSERT_EQ(::mkfifo(cacheFile.c_str(), 0600), 0);
    // The lookup runs on its own thread so that a blocked one can be timed. A future from
    // std::async waits for its task when destroyed, so a blocked lookup would also hold up the end
    // of the test.
    auto looked = std::async(std::launch::async, [this] { return FontLocator::LookUp(cacheFile); });
    if (looked.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Let the lookup go, so that the test ends.
        const int writer = ::open(cacheFile.c_str(), O_WRONLY | O_NONBLOCK);
        looked.wait();
        ::close(writer);
        FAIL() << "the lookup waited on a pipe at the cache's name";
    }
    EXPECT_EQ(looked.get(), answer);

    // The pipe has to go first, because writing to its name would open the pipe instead of making
    // a file.
    fs::remove(cacheFile);
    { std::ofstream(cacheFile) << answer << '\n'; }
    // Two gigabytes, but no disk space: a reader that takes the whole line first would need that much
    // memory.
    fs::resize_file(cacheFile, std::uintmax_t{2} << 30);
    EXPECT_EQ(FontLocator::LookUp(cacheFile), answer);
    if (!answer.empty()) {
        // The oversized file was replaced by the answer and its newline, not merely read.
        EXPECT_EQ(fs::file_size(cacheFile), answer.size() + 1);
    }
}

TEST_F(FontLocatorTest, TheCacheIsPrivateAndADirectoryAtItsNameLeavesNothingBehind) {
    const std::string answer = FontLocator::LookUp({});
    if (answer.empty()) {
        GTEST_SKIP() << "no font with Japanese is installed";
    }
    // Two directory levels are missing, so the permissions of both show what the lookup creates.
    cacheFile = directory / "made" / "soroban" / "japanese-font";
    EXPECT_EQ(FontLocator::LookUp(cacheFile), answer);
    // Only the owner may enter the directories, mode 0700, and only the owner may read or write
    // the cache, mode 0600.
    EXPECT_EQ(fs::status(directory / "made").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(cacheFile.parent_path()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(cacheFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    fs::remove(cacheFile);
    // A directory at the cache's name can be neither read as a cache nor replaced by a file, yet
    // the font must still be found.
    fs::create_directory(cacheFile);
    for (int start = 0; start < 3; ++start) {
        EXPECT_EQ(FontLocator::LookUp(cacheFile), answer);
    }
    // The one entry counted is that directory itself. Three lookups ran, so a temporary file left
    // by any of them would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(cacheFile.parent_path()), {}), 1);
}

} // namespace
