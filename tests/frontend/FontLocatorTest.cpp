/*
 * Checks how the font lookup uses its cache file, which holds one path on one line. The path is
 * believed while it names a regular file, and is looked up afresh and replaced when it does not.
 * Each test gets its own directory, in which the cache's folder does not exist until WriteCache or
 * the lookup makes it. Expected answers come from a real lookup, so the tests hold with or without
 * a Japanese font installed.
 */
#include "frontend/desktop/FontLocator.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using desktop::FontLocator;
namespace fs = std::filesystem;

class FontLocatorTest : public ::testing::Test {
protected:
    FontLocatorTest() {
        // mkdtemp fills in the X's in place, so it needs a writable string.
        std::string pattern = (fs::temp_directory_path() / "soroban-font-XXXXXX").string();
        directory = mkdtemp(pattern.data());
        cacheFile = directory / "cache" / "japanese-font";
    }
    ~FontLocatorTest() override {
        // The error_code overload reports failure without throwing, as a throw leaving a
        // destructor would end the program.
        std::error_code ignored;
        fs::remove_all(directory, ignored);
    }

    void WriteCache(const std::string& line) const {
        fs::create_directories(cacheFile.parent_path());
        std::ofstream(cacheFile) << line << '\n';
    }
    std::string CacheLine() const {
        std::ifstream in(cacheFile);
        std::string line;
        // A missing file leaves the line empty.
        std::getline(in, line);
        return line;
    }

    fs::path directory;
    fs::path cacheFile;
};

TEST_F(FontLocatorTest, AnswersFromTheCacheWhileTheFontFileIsThere) {
    // Any regular file will do: the cache is believed without asking fontconfig.
    const fs::path font = directory / "font.ttf";
    std::ofstream(font) << "not really a font";
    WriteCache(font.string());
    EXPECT_EQ(FontLocator::LookUp(cacheFile), font.string());
}

TEST_F(FontLocatorTest, AsksFontconfigWhenTheCacheCannotBeBelieved) {
    const std::string answer = FontLocator::LookUp({});
    const std::string cases[] = {
        (directory / "gone.ttf").string(), // the font was removed
        directory.string(),                // not a file
        std::string(5000, 'a'),            // not a path this program wrote
        "",                                // an empty line
    };
    for (const std::string& line : cases) {
        WriteCache(line);
        EXPECT_EQ(FontLocator::LookUp(cacheFile), answer) << line.substr(0, 40);
        // When no font is found there is nothing to write back, so the cache line is not compared.
        if (!answer.empty()) {
            EXPECT_EQ(CacheLine(), answer) << "the fresh answer replaces the stale one";
        }
    }
}

TEST_F(FontLocatorTest, KeepsAFoundFontForTheNextStart) {
    const std::string answer = FontLocator::LookUp(cacheFile);
    if (answer.empty()) {
        EXPECT_FALSE(fs::exists(cacheFile)) << "nothing found is not kept";
        return;
    }
    EXPECT_EQ(CacheLine(), answer);
    EXPECT_FALSE(fs::exists(cacheFile.string() + ".partial"));
}

} // namespace
