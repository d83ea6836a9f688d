#include "frontend/desktop/FontLocator.h"

#include <array>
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
        std::string pattern = (fs::temp_directory_path() / "soroban-font-XXXXXX").string();
        directory = mkdtemp(pattern.data());
        cacheFile = directory / "cache" / "japanese-font";
    }
    ~FontLocatorTest() override {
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
        if (!answer.empty()) {
            EXPECT_EQ(CacheLine(), answer) << "the fresh answer replaces the stale one";
        }
    }
}

TEST_F(FontLocatorTest, TakesTheFirstSystemFontThatIsThereBeforeAskingFontconfig) {
    // Not really a font: fontconfig would never answer with it.
    const fs::path font = directory / "japanese-gothic.ttf";
    std::ofstream(font) << "not really a font";
    const std::string gone = (directory / "gone.ttf").string();
    const std::array<const char*, 2> systemFonts{gone.c_str(), font.c_str()};
    EXPECT_EQ(FontLocator::LookUp(cacheFile, systemFonts), font.string());
    EXPECT_EQ(CacheLine(), font.string());

    // The cache still comes first: a font fontconfig chose on an earlier start stays.
    const fs::path chosen = directory / "chosen.ttf";
    std::ofstream(chosen) << "not really a font either";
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
    EXPECT_FALSE(fs::exists(cacheFile.string() + ".partial"));
}

} // namespace
