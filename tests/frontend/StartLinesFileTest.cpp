/*
 * Checks a cache file of ready-drawn text lines: what is written for a font must come back for
 * that same font, and a file that is doubtful in any tested way must give no lines at all. The
 * tests write a good file through StartLinesFile, then damage it, replace it or make a write fail,
 * and read again. Each works in a temporary directory of its own, so no file passes from one test
 * to another.
 */
#include "frontend/desktop/StartLinesFile.h"

#include "platform/fakes/FaultyFileSystem.h"
#include "tests/support/TemporaryDirectory.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using desktop::StartLinesFile;
using testing_support::TemporaryDirectory;

// The font the lines belong to: its path, its size, a value that differs once the font has
// changed, and the render version, which a reader gets back as 42.
StartLinesFile::Source FontSource() {
    return {"/fonts/gothic.ttf", 6099900, 1556236800000000000, 42};
}

/// Two lines: one of rows without padding, one whose rows are padded as a surface's may be.
struct TwoLines {
    // Lines hold bare pointers into these two vectors, so a TwoLines must outlive the use of its
    // lines. Copying the lines alone, as a test below does, still leaves them pointing here.
    std::vector<std::uint32_t> tight = {0x11223344, 0x55667788, 0x99AABBCC,
                                        0xDDEEFF00, 0x01020304, 0x05060708};
    // 2 x 2 pixels in rows of 3.
    std::vector<std::uint32_t> padded = {0xFF000001, 0xFF000002, 0xDEADBEEF,
                                         0xFF000003, 0xFF000004, 0xDEADBEEF};
    // The last number is the length of a row in bytes: 12 is three pixels of four bytes, of which
    // the line uses two. A 0 means that rows follow each other without padding.
    std::vector<StartLinesFile::Line> lines{{"Add & Subtract", 16, 0x3A2212, 3, 2, 19, tight.data(), 0},
                                            {"そろばん", 30, 0xFAF5E8, 2, 2, 36, padded.data(), 12}};
};

std::vector<char> Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Overwrite(const std::filesystem::path& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(StartLinesFile, LinesComeBackAsWrittenForTheFontTheyWereMadeFrom) {
    const TemporaryDirectory directory;
    // The cache directory does not exist yet, so Write has to create it as well.
    const std::filesystem::path path = std::filesystem::path(directory.path()) / "cache" / "start-lines";
    const TwoLines written;
    ASSERT_TRUE(StartLinesFile::Write(path, FontSource(), written.lines));

    const StartLinesFile read = StartLinesFile::Read(path, FontSource());
    ASSERT_EQ(read.lines().size(), 2U);
    EXPECT_EQ(read.renderVersion(), 42U);
    // A line is found by text, size and colour together; the two lookups that end in nullptr below
    // change just the size or just the colour.
    const StartLinesFile::Line* first = read.Find("Add & Subtract", 16, 0x3A2212);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->fontHeight, 19);
    EXPECT_EQ(std::vector<std::uint32_t>(first->pixels, first->pixels + 6), written.tight);
    const StartLinesFile::Line* second = read.Find("そろばん", 30, 0xFAF5E8);
    ASSERT_NE(second, nullptr);
    // The padding words 0xDEADBEEF would turn up as the third pixel if rows were copied with their
    // full length.
    EXPECT_EQ(std::vector<std::uint32_t>(second->pixels, second->pixels + 4),
              (std::vector<std::uint32_t>{0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004}))
        << "rows are kept without their padding";
    EXPECT_EQ(read.Find("Add & Subtract", 17, 0x3A2212), nullptr);
    EXPECT_EQ(read.Find("Add & Subtract", 16, 0x000000), nullptr);

    struct Other {
        const char* what;
        StartLinesFile::Source source;
    };
    const Other others[] = {{"another path", {"/fonts/mincho.ttf", 6099900, 1556236800000000000, 0}},
                            {"another size", {"/fonts/gothic.ttf", 6099901, 1556236800000000000, 0}},
                            {"changed since", {"/fonts/gothic.ttf", 6099900, 1556236800000000001, 0}}};
    for (const Other& other : others) {
        EXPECT_TRUE(StartLinesFile::Read(path, other.source).lines().empty()) << other.what;
    }
}

TEST(StartLinesFile, ADamagedOrMissingFileGivesNoLines) {
    const TemporaryDirectory directory;
    const std::filesystem::path path = std::filesystem::path(directory.path()) / "start-lines";
    EXPECT_TRUE(StartLinesFile::Read(path, FontSource()).lines().empty()) << "missing";
    const TwoLines written;
    ASSERT_TRUE(StartLinesFile::Write(path, FontSource(), written.lines));
    const std::vector<char> whole = Bytes(path);
    ASSERT_FALSE(whole.empty());

    // Cut short anywhere, one byte too long, another kind of file, and a first line whose text
    // length, width or height no longer fits what follows.
    std::vector<std::vector<char>> damaged;
    // Starts with the empty file and cuts at every seventh byte, which keeps the number of reads
    // small. The cut one byte short of the end is added separately because these steps may miss
    // it.
    for (std::size_t length = 0; length < whole.size(); length += 7) {
        damaged.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    }
    damaged.emplace_back(whole.begin(), whole.end() - 1);
    damaged.push_back(whole);
    damaged.back().push_back('x');
    damaged.push_back(whole);
    damaged.back()[0] = 'X';
    // Where the first line's record starts: 36 bytes, then the font path, then 4 more. With the 17
    // bytes of this path that is byte 57.
    const std::size_t firstLine = 8 + 8 + 8 + 8 + 4 + FontSource().fontPath.size() + 4;
    // Offsets into that record: 0 and 1 lie in the text length, 12 and 13 in the width, 16, 17 and
    // 19 in the height. Where the low byte is stored first, 0x7F at offset 12 turns the width of 3
    // into 127, far more pixels than the record holds.
    for (const std::size_t field : {0, 1, 12, 13, 16, 17, 19}) {
        damaged.push_back(whole);
        damaged.back()[firstLine + field] = static_cast<char>(0x7F);
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        Overwrite(path, damaged[i]);
        EXPECT_TRUE(StartLinesFile::Read(path, FontSource()).lines().empty()) << "damage " << i;
    }
}

TEST(StartLinesFile, ALineTheFontCouldNotHaveMadeGivesNoLines) {
    const TemporaryDirectory directory;
    const std::filesystem::path path = std::filesystem::path(directory.path()) / "start-lines";
    // Shared by all the cases, so it must hold the largest of them: 64 x 2048 is 131072 pixels,
    // and 2048 x 2 needs far fewer.
    const std::vector<std::uint32_t> pixels(std::size_t{64} * 2048, 0xFF000000);
    struct Case {
        const char* what;
        StartLinesFile::Line line;
    };
    const Case cases[] = {
        {"a line height of INT_MAX", {"Start", 16, 0, 4, 4, 2147483647, pixels.data(), 0}},
        {"no line height", {"Start", 16, 0, 4, 4, 0, pixels.data(), 0}},
        {"a line far higher than the font", {"Start", 16, 0, 64, 2048, 19, pixels.data(), 0}},
        {"a line far wider than its text", {"Start", 2, 0, 2048, 2, 3, pixels.data(), 0}},
        {"no text size", {"Start", 0, 0, 4, 4, 19, pixels.data(), 0}},
        {"a text size no scene draws", {"Start", 100000, 0, 4, 4, 120000, pixels.data(), 0}},
    };
    for (const Case& c : cases) {
        // Two good lines come before the odd one, so an empty result shows that one implausible
        // line condemns the whole file, not just itself. Write accepts such lines; the check is
        // made on reading.
        const TwoLines good;
        std::vector<StartLinesFile::Line> lines = good.lines;
        lines.push_back(c.line);
        ASSERT_TRUE(StartLinesFile::Write(path, FontSource(), lines)) << c.what;
        EXPECT_TRUE(StartLinesFile::Read(path, FontSource()).lines().empty()) << c.what;
    }
    // Far more lines than a first frame shows, each one plausible.
    const std::vector<StartLinesFile::Line> many(5000, {"Start", 16, 0, 4, 4, 19, pixels.data(), 0});
    ASSERT_TRUE(StartLinesFile::Write(path, FontSource(), many));
    EXPECT_TRUE(StartLinesFile::Read(path, FontSource()).lines().empty()) << "5000 lines";
}

TEST(StartLinesFile, WhatIsNotARegularFileOfAFirstFramesSizeIsNotRead) {
    const TemporaryDirectory directory;
    const std::filesystem::path path = std::filesystem::path(directory.path()) / "start-lines";
    const TwoLines written;
    const std::filesystem::path real = std::filesystem::path(directory.path()) / "real";
    ASSERT_TRUE(StartLinesFile::Write(real, FontSource(), written.lines));
    // Shows that the real file is readable, so the refusals below come from what stands at the
    // path and not from its content.
    ASSERT_EQ(StartLinesFile::Read(real, FontSource()).lines().size(), 2U);

    std::filesystem::create_symlink(real, path);
    EXPECT_TRUE(StartLinesFile::Read(path, FontSource()).lines().empty()) << "a link";
    std::filesystem::remove(path);
    // A pipe without a writer would block a plain open for reading, so this check also shows that
    // Read returns at all.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_TRUE(StartLinesFile::Read(path, FontSource()).lines().empty()) << "a pipe";
    std::filesystem::remove(path);
    // The real lines with a gigabyte of nothing after them, on no disk space.
    std::filesystem::copy_file(real, path);
    // Growing the file leaves a hole that reads as zeros, so the good lines at its start are still
    // intact.
    std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
    EXPECT_TRUE(StartLinesFile::Read(path, FontSource()).lines().empty()) << "too large";

    // Written again, the file replaces whatever was at its name, as a private regular file.
    ASSERT_TRUE(StartLinesFile::Write(path, FontSource(), written.lines));
    EXPECT_EQ(StartLinesFile::Read(path, FontSource()).lines().size(), 2U);
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(StartLinesFile, AFailedWriteLeavesTheFileThatWasThere) {
    const TemporaryDirectory directory;
    const std::filesystem::path path = std::filesystem::path(directory.path()) / "start-lines";
    const TwoLines written;
    ASSERT_TRUE(StartLinesFile::Write(path, FontSource(), written.lines));
    const std::vector<char> before = Bytes(path);
    // Each step is made to fail in turn, against the same good file.
    for (const platform::FileStep step :
         {platform::FileStep::CreateExclusive, platform::FileStep::Write, platform::FileStep::Rename}) {
        platform::FaultyFileSystem files;
        files.failAt = step;
        // Declared after `files`, so it is destroyed first and the faulty file system is never
        // left installed once it is gone.
        const platform::ScopedFileSystem installed(files);
        // An empty list is written so that a write which got through after all would change the
        // bytes compared next.
        EXPECT_FALSE(StartLinesFile::Write(path, FontSource(), {})) << static_cast<int>(step);
        EXPECT_EQ(Bytes(path), before) << static_cast<int>(step);
        // One entry means that the failed write left no temporary file beside the old one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1)
            << static_cast<int>(step);
    }
}

} // namespace
