/*
 * Checks that a mapped file shows exactly the bytes on disk, and that a path which cannot be
 * mapped gives null data and size zero.
 */
#include "frontend/desktop/MappedFile.h"

#include "tests/support/TemporaryDirectory.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using desktop::MappedFile;

TEST(MappedFileTest, HoldsTheFilesBytes) {
    const testing_support::TemporaryDirectory directory("soroban-mapped");
    const std::string path = directory.path() + "/font.ttf";
    // The length is passed because the content starts with a zero byte, where a plain C string
    // would end.
    const std::string content("\x00\x01\x00\x00glyphs", 10);
    // The temporary stream closes at the end of this statement, so the bytes are written before
    // the file is mapped.
    std::ofstream(path, std::ios::binary) << content;

    const MappedFile file(path);
    ASSERT_NE(file.data(), nullptr);
    ASSERT_EQ(file.size(), content.size());
    EXPECT_EQ(std::memcmp(file.data(), content.data(), content.size()), 0);
}

TEST(MappedFileTest, IsEmptyForWhatCannotBeMapped) {
    const testing_support::TemporaryDirectory directory("soroban-mapped");
    { const std::ofstream empty(directory.path() + "/empty.ttf"); }
    for (const std::string& path :
         {directory.path() + "/missing.ttf", directory.path() + "/empty.ttf", directory.path()}) {
        const MappedFile file(path);
        EXPECT_EQ(file.data(), nullptr) << path;
        EXPECT_EQ(file.size(), 0U) << path;
    }
}

} // namespace
