// A start killed while it writes the start-lines cache or the object map leaves the old file or
// the new one, never half of one, and the next write leaves no temporary file behind.
#include "frontend/desktop/ObjectMapWriter.h"
#include "frontend/desktop/StartLinesFile.h"
#include "platform/Scene.h"
#include "platform/ui/UIRect.h"
#include "support/TemporaryDirectory.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using desktop::StartLinesFile;
namespace fs = std::filesystem;

// Every write and read in this test passes this same source, so a read that finds no lines cannot
// be put down to a changed font.
StartLinesFile::Source FontSource() {
    return {"/fonts/gothic.ttf", 6099900, 1556236800000000000, 42};
}

/// Large enough lines that a write takes many system calls.
struct Lines {
    // All eight lines point at this one buffer of 200 by 40 pixels, 32000 bytes a line. The pixels
    // must live as long as the lines are used, and a copy of this struct would still point into
    // the original's buffer.
    explicit Lines(std::uint32_t colour) : pixels(std::size_t{200} * 40, colour) {
        for (int i = 0; i < 8; ++i) {
            lines.push_back({texts[static_cast<std::size_t>(i)], 30, colour, 200, 40, 36, pixels.data(), 0});
        }
    }
    std::vector<std::uint32_t> pixels;
    std::vector<std::string> texts = {"line one",  "line two", "line three", "line four",
                                      "line five", "line six", "line seven", "line eight"};
    std::vector<StartLinesFile::Line> lines;
};

std::vector<std::string> Listing(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no set order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(KilledCacheWrite, EveryCacheHoldsTheOldOrTheNewFileAndTheNextWriteLeavesNoTemporaryFile) {
    const testing_support::TemporaryDirectory directory("soroban-killed-cache");
    const fs::path lines = fs::path(directory.path()) / "start-lines";
    const fs::path map = fs::path(directory.path()) / "objects.tsv";
    const Lines oldLines(0xFF112233);
    const Lines newLines(0xFF445566);
    // A whole file has to be there before the first kill, because the read after each kill expects
    // eight lines even when the child dies before writing anything.
    ASSERT_TRUE(StartLinesFile::Write(lines, FontSource(), oldLines.lines));

    constexpr int KILLS = 100;
    // The fixed seed gives the same delays on every run, though where a kill lands still depends
    // on scheduling.
    std::mt19937 random(20270104);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    for (int kill = 0; kill < KILLS; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::Scene scene;
            // With the frame line, 200 rectangles make a map of 201 lines, the count checked
            // below.
            for (int i = 0; i < 200; ++i) {
                scene.CreateObject("object" + std::to_string(i)).AddComponent<platform::UIRect>();
            }
            desktop::ObjectMapWriter writer(map.string());
            // The loop has no way out, so the child can only end by a signal and never runs on
            // into the parent's checks. Passing a full interval makes every update write the map.
            for (bool next = true;; next = !next) {
                StartLinesFile::Write(lines, FontSource(), next ? newLines.lines : oldLines.lines);
                writer.Update(scene, desktop::ObjectMapWriter::WRITE_INTERVAL);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // Waiting for the child means that nothing is writing any more when the files are read.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writing process ended by itself at kill " << kill;

        const StartLinesFile read = StartLinesFile::Read(lines, FontSource());
        ASSERT_EQ(read.lines().size(), 8U) << "kill " << kill;
        const std::uint32_t colour = read.lines()[0].rgb;
        // The colour tells which of the two sets was written last; either is right, since the kill
        // may fall before or after the switch.
        EXPECT_TRUE(colour == 0xFF112233 || colour == 0xFF445566) << "kill " << kill;
        // Unlike the start lines, the map is not written before the loop, so an early kill may
        // leave none.
        if (fs::exists(map)) {
            std::ifstream in(map);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            EXPECT_TRUE(text.starts_with("frame ")) << "kill " << kill;
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 201) << "kill " << kill;
        }
    }
    // The next start's writes take away what the killed ones left.
    ASSERT_TRUE(StartLinesFile::Write(lines, FontSource(), oldLines.lines));
    desktop::ObjectMapWriter writer(map.string());
    platform::Scene scene;
    ASSERT_TRUE(writer.Update(scene, desktop::ObjectMapWriter::WRITE_INTERVAL));
    EXPECT_EQ(Listing(directory.path()), (std::vector<std::string>{"objects.tsv", "start-lines"}));
}
