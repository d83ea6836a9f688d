/*
 * Saves a window's state to a temporary directory and loads it back, then does the same with files
 * that can't be read as a state. Loading doesn't fail on a missing or damaged file: it returns a
 * state that WindowPlacement refuses, so the window opens as if nothing had been kept.
 */
#include "frontend/desktop/WindowStateFile.h"

#include "frontend/desktop/WindowPlacement.h"
#include "platform/fakes/FakeServices.h"
#include "support/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

using desktop::WindowState;
using desktop::WindowStateFile;
using testing_support::TemporaryDirectory;

// Reads the whole file as bytes, without translating line ends. A file that can't be opened gives
// an empty string.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WindowStateFile, KeepsTheWindowBetweenRuns) {
    platform::FakeServices services;
    TemporaryDirectory directory;
    const WindowStateFile file(directory.path());
    EXPECT_EQ(file.Load(), WindowState{});

    const WindowState left{120, 64, 520, 900, true};
    file.Save(left);
    // A second object does the loading, so the state has to come from the disk and not from the
    // one that saved it.
    EXPECT_EQ(WindowStateFile(directory.path()).Load(), left);
    const std::string written = Contents(file.path());
    EXPECT_NE(written.find("<WindowState "), std::string::npos) << written;
    EXPECT_NE(written.find("<width>520</width>"), std::string::npos) << written;
}

TEST(WindowStateFile, ADamagedFileOpensTheWindowAsAtAFirstStart) {
    platform::FakeServices services;
    // In turn: an empty file, one cut off in the middle, a well-formed document of another type,
    // and a width that is not a number.
    for (const char* damaged : {"", "<WindowState><width>5", "<?xml version=\"1.0\"?><GradeData/>",
                                "<?xml version=\"1.0\"?><WindowState><x>1</x><y>2</y><width>wide</width>"
                                "<height>800</height><maximized>false</maximized></WindowState>"}) {
        SCOPED_TRACE(damaged);
        TemporaryDirectory directory;
        const WindowStateFile file(directory.path());
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before Load opens it.
        std::ofstream(file.path(), std::ios::binary) << damaged;
        const WindowState loaded = file.Load();
        EXPECT_FALSE(desktop::WindowPlacement::Fit(loaded, {{desktop::ScreenRect{0, 0, 1920, 1080}}}));
        // The damaged file was replaced by one that loads.
        EXPECT_EQ(WindowStateFile(directory.path()).Load(), loaded);
    }
}

} // namespace
