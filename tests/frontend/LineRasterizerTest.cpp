/*
 * Compares lines of text handed out by a rasterizer with what SDL2_ttf renders directly, and
 * covers fonts that fail to open, lines never taken and the file of lines kept for the next start.
 * A line may be asked for ahead and taken later, or taken without asking. The fixture finds a font
 * and starts SDL2_ttf for each test, or skips the test where there is no font. Surfaces that Take
 * returns belong to the test, which frees them or passes them on to be kept.
 */
#include "frontend/desktop/LineRasterizer.h"

#include "frontend/desktop/FontLocator.h"
#include "frontend/desktop/TtfLibrary.h"
#include "tests/support/TemporaryDirectory.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using desktop::LineRasterizer;

/// SDL2_ttf started for one test, and the font lines are rendered with.
class LineRasterizerTest : public ::testing::Test {
protected:
    // Skipping returns from here before the library is fetched, and the test body is then not run.
    // TearDown still runs, which is why it checks for a null library first.
    void SetUp() override {
        _font = desktop::FontLocator::FindJapaneseFont();
        if (_font.empty()) {
            GTEST_SKIP() << "no font to draw text with";
        }
        _ttf = desktop::TtfLibrary::Get();
        ASSERT_NE(_ttf, nullptr) << desktop::TtfLibrary::LoadError();
        // Init and Quit are both called with the lifecycle lock held; the guard keeps it until the
        // end of the scope.
        const std::lock_guard lifecycle(desktop::TtfLibrary::Lifecycle());
        ASSERT_EQ(_ttf->Init(), 0) << SDL_GetError();
    }
    void TearDown() override {
        if (_ttf != nullptr) {
            const std::lock_guard lifecycle(desktop::TtfLibrary::Lifecycle());
            _ttf->Quit();
        }
    }

    /// The pixels of `surface`, row by row without padding; the surface is freed.
    static std::vector<std::uint8_t> PixelsOf(SDL_Surface* surface) {
        std::vector<std::uint8_t> pixels;
        if (surface == nullptr) {
            return pixels;
        }
        // A surface's pitch may be larger than its pixels need, and the bytes in between mean
        // nothing. Only width times bytes per pixel is copied from each row, so two surfaces
        // compare equal when their pixels do.
        const int rowBytes = surface->w * surface->format->BytesPerPixel;
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                              static_cast<std::ptrdiff_t>(y) * surface->pitch;
            pixels.insert(pixels.end(), row, row + rowBytes);
        }
        SDL_FreeSurface(surface);
        return pixels;
    }

    std::string _font;
    const desktop::TtfLibrary* _ttf = nullptr;
};

TEST_F(LineRasterizerTest, LinesComeBackAsTheFontRendersThemHoweverTheyAreAskedFor) {
    struct Line {
        const char* text;
        int size;
        SDL_Color color;
    };
    // The same text comes at sizes 16 and 22 in one colour, and at 16 again in black. Matching a
    // request by text alone, or by text and size alone, would hand back the wrong pixels.
    const Line lines[] = {
        {"Add & Subtract", 16, {58, 34, 18, 255}},    {"そろばん", 30, {250, 245, 232, 255}},
        {"1 Digits  8 Lines", 16, {58, 34, 18, 255}}, {"10th", 22, {200, 40, 30, 255}},
        {"Add & Subtract", 22, {58, 34, 18, 255}},    {"Add & Subtract", 16, {0, 0, 0, 255}}};
    // As one face at a time renders them, each at its own size.
    std::vector<std::vector<std::uint8_t>> expected;
    std::vector<int> heights;
    TTF_Font* face = _ttf->OpenFont(_font.c_str(), 16);
    ASSERT_NE(face, nullptr);
    for (const Line& line : lines) {
        // One face is resized for each line, and its height is read while that size is still set.
        ASSERT_EQ(_ttf->SetFontSize(face, line.size), 0);
        expected.push_back(PixelsOf(_ttf->RenderUTF8_Blended(face, line.text, line.color)));
        heights.push_back(_ttf->FontHeight(face));
    }
    _ttf->CloseFont(face);

    LineRasterizer rasterizer(_font, 3);
    // All but the last asked for at once, as a frame asks; the last taken without being asked.
    for (std::size_t i = 0; i + 1 < std::size(lines); ++i) {
        // Each of these lines is asked for twice and taken once, so a repeated request must not
        // disturb the result.
        rasterizer.Ask(lines[i].text, lines[i].size, lines[i].color);
        rasterizer.Ask(lines[i].text, lines[i].size, lines[i].color);
    }
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        const LineRasterizer::Rendered rendered =
            rasterizer.Take(lines[i].text, lines[i].size, lines[i].color);
        ASSERT_NE(rendered.surface, nullptr) << lines[i].text;
        EXPECT_EQ(rendered.fontHeight, heights[i]) << lines[i].text;
        // PixelsOf frees the surface, so this has to be its last use.
        EXPECT_EQ(PixelsOf(rendered.surface), expected[i]) << lines[i].text << " at " << lines[i].size;
    }
    EXPECT_TRUE(rasterizer.error().empty());
}

TEST_F(LineRasterizerTest, AFontThatCannotBeOpenedGivesNoLinesAndSaysWhy) {
    LineRasterizer rasterizer("/nonexistent/font.ttf", 2);
    rasterizer.Ask("asked", 16, {0, 0, 0, 255});
    // Take has to return with a null surface rather than wait for a line that cannot be rendered,
    // whether or not it was asked for before.
    EXPECT_EQ(rasterizer.Take("asked", 16, {0, 0, 0, 255}).surface, nullptr);
    EXPECT_EQ(rasterizer.Take("not asked", 16, {0, 0, 0, 255}).surface, nullptr);
    EXPECT_NE(rasterizer.error().find("/nonexistent/font.ttf"), std::string::npos) << rasterizer.error();
}

TEST_F(LineRasterizerTest, AFontThatCannotBeOpenedIsReplacedOnceByAnotherForEveryThread) {
    const testing_support::TemporaryDirectory directory("soroban-raster");
    const std::filesystem::path start = std::filesystem::path(directory.path()) / "start-lines";
    const std::string broken = directory.path() + "/broken.ttf";
    {
        std::FILE* file = std::fopen(broken.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        // The file exists and can be read but is no font, so the failure comes when it is opened
        // as one and not when it is looked up.
        std::fputs("root:x:0:0:root:/root:/bin/bash\n", file);
        std::fclose(file);
    }
    // The callback below writes to this list by reference, so it is declared outside the block and
    // outlives the rasterizer.
    std::vector<std::string> asked;
    {
        LineRasterizer rasterizer([&broken] { return std::string(broken); }, 3, start,
                                  [&](const std::string& failed) {
                                      asked.push_back(failed);
                                      return _font;
                                  });
        const LineRasterizer::Rendered line = rasterizer.Take("Start", 16, {0, 0, 0, 255});
        ASSERT_NE(line.surface, nullptr) << rasterizer.error();
        EXPECT_EQ(rasterizer.error(), "");
        // Lines rendered with a font other than the one looked up are not kept for the next start.
        rasterizer.KeepForNextStart({{"Start", 16, {0, 0, 0, 255}, line.fontHeight, line.surface}});
    }
    // A single entry shows that the replacement was asked for once, although the rasterizer was
    // given three threads. The list is read after the rasterizer is gone, when no thread of its
    // can still add to it.
    EXPECT_EQ(asked, std::vector<std::string>{broken});
    EXPECT_FALSE(std::filesystem::exists(start));
}

TEST_F(LineRasterizerTest, LinesAskedForAndNeverTakenAreLetGoWithIt) {
    LineRasterizer rasterizer(_font, 2);
    for (int i = 0; i < 40; ++i) {
        rasterizer.Ask("line " + std::to_string(i), 12 + i % 5, {58, 34, 18, 255});
    }
    const LineRasterizer::Rendered last = rasterizer.Take("line 39", 16, {58, 34, 18, 255});
    ASSERT_NE(last.surface, nullptr);
    SDL_FreeSurface(last.surface);
    // Ends with lines still queued, being rendered and rendered: under the sanitizers, a surface
    // left behind or a thread still at work shows as a leak or a use after free.
}

TEST_F(LineRasterizerTest, TheFirstFramesLinesAreKeptForTheNextStartWhichTakesThemFromTheFile) {
    const testing_support::TemporaryDirectory directory;
    const std::filesystem::path file = std::filesystem::path(directory.path()) / "start-lines";
    const auto font = [this] {
        return _font;
    };
    const SDL_Color ink{58, 34, 18, 255};
    std::vector<std::uint8_t> rendered;
    {
        desktop::LineRasterizer first(font, 2, file);
        LineRasterizer::Rendered line = first.Take("Start", 20, ink);
        ASSERT_NE(line.surface, nullptr);
        // PixelsOf frees what it reads, so it gets a copy; the original is still needed for
        // keeping.
        SDL_Surface* copy = SDL_DuplicateSurface(line.surface);
        rendered = PixelsOf(copy);
        first.KeepForNextStart({{"Start", 20, ink, line.fontHeight, line.surface}});
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << "kept when the rasterizer goes, at the latest";

    // The first rasterizer ended with its block, so its file is complete before this one starts
    // with the same font and path.
    desktop::LineRasterizer next(font, 2, file);
    const LineRasterizer::Rendered kept = next.Take("Start", 20, ink);
    ASSERT_NE(kept.surface, nullptr);
    EXPECT_EQ(PixelsOf(kept.surface), rendered);
}

TEST_F(LineRasterizerTest, AFileOfOtherRenderersServesUntilTheyAreKnownAndIsThenDropped) {
    const testing_support::TemporaryDirectory directory;
    const std::filesystem::path file = std::filesystem::path(directory.path()) / "start-lines";
    const SDL_Color ink{58, 34, 18, 255};
    // A line no renderer would make, from renderers of version 1.
    std::vector<std::uint32_t> marked(std::size_t{8} * 4, 0x80FF00FFU);
    desktop::StartLinesFile::Source source = desktop::StartLinesFile::Source::OfFont(_font);
    // The rest of the source is that of the real font, so the render version is all that is out of
    // date.
    source.renderVersion = 1;
    // The colour 0x3A2212 is the ink above, since 58, 34 and 18 are 3A, 22 and 12 in hexadecimal.
    // With the same text and size, the Take below finds this line, 8 by 4 pixels with a font
    // height of 24.
    ASSERT_TRUE(
        desktop::StartLinesFile::Write(file, source, {{"Start", 20, 0x3A2212, 8, 4, 24, marked.data(), 0}}));

    desktop::LineRasterizer rasterizer([this] { return _font; }, 1, file);
    const LineRasterizer::Rendered fromFile = rasterizer.Take("Start", 20, ink);
    ASSERT_NE(fromFile.surface, nullptr);
    EXPECT_EQ(fromFile.fontHeight, 24);
    EXPECT_EQ(fromFile.surface->w, 8);
    EXPECT_EQ(static_cast<const std::uint32_t*>(fromFile.surface->pixels)[0], 0x80FF00FFU);
    SDL_FreeSurface(fromFile.surface);

    // A line not in the file loads SDL2_ttf, whose version is not 1.
    const LineRasterizer::Rendered other = rasterizer.Take("Other", 20, ink);
    ASSERT_NE(other.surface, nullptr);
    SDL_FreeSurface(other.surface);
    EXPECT_FALSE(std::filesystem::exists(file));
    const LineRasterizer::Rendered rendered = rasterizer.Take("Start", 20, ink);
    ASSERT_NE(rendered.surface, nullptr);
    // The marked line is 8 pixels wide, narrower than this word at size 20, so another width shows
    // that the line did not come from the old file.
    EXPECT_NE(rendered.surface->w, 8) << "rendered anew";
    SDL_FreeSurface(rendered.surface);
}

} // namespace
