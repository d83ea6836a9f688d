#include "frontend/desktop/OffscreenRenderer.h"

#include "abacus/Soroban.h"
#include "abacus/SorobanParts.h"
#include "app/AppScene.h"
#include "frontend/desktop/Screenshot.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "platform/fakes/FaultyFileSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIRect.h"
#include "storage/ApolicationData.h"
#include "support/TemporaryDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>

namespace {

using render::PixelRect;

class OffscreenRendererTest : public ::testing::Test {
protected:
    OffscreenRendererTest() {
        // Drawing goes to memory; a display is neither needed nor touched.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        services.device.applicationDataPath = directory.string();
        ApolicationData::ResetBasePathForTesting();
        app::BuildAppScene(scene);
        renderer.FitCamera(scene);
    }
    ~OffscreenRendererTest() override { ApolicationData::ResetBasePathForTesting(); }

    PixelRect PixelsOf(const std::string& name) const {
        const auto corners = scene.Find(name)->GetComponent<platform::UIRect>()->GetWorldCorners();
        return render::SceneRenderer::ToPixels(scene.camera(), corners[0], corners[2]);
    }

    /// How many pixels inside `rect` differ between two snapshots.
    static int ChangedPixels(const std::vector<std::array<std::uint8_t, 4>>& before,
                             const std::vector<std::array<std::uint8_t, 4>>& after) {
        int changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            changed += before[i] != after[i] ? 1 : 0;
        }
        return changed;
    }

    std::vector<std::array<std::uint8_t, 4>> Snapshot(const PixelRect& rect) const {
        std::vector<std::array<std::uint8_t, 4>> pixels;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.h); ++y) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.w); ++x) {
                pixels.push_back(renderer.PixelAt(x, y));
            }
        }
        return pixels;
    }

    testing_support::TemporaryDirectory temporary{"soroban-offscreen"};
    std::filesystem::path directory = temporary.path();
    platform::FakeServices services;
    platform::Scene scene;
    desktop::OffscreenRenderer renderer;
    headless::HeadlessRunner runner{scene, desktop::OffscreenRenderer::DEFAULT_WIDTH,
                                    desktop::OffscreenRenderer::DEFAULT_HEIGHT};
};

TEST_F(OffscreenRendererTest, SettingARodMovesItsBeadsOnScreen) {
    ASSERT_TRUE(renderer.ok()) << renderer.error();
    runner.Step(2);
    renderer.Render(scene);
    const PixelRect five = PixelsOf("Rod0Dama5");
    const PixelRect one = PixelsOf("Rod0Dama1_0");
    const PixelRect untouched = PixelsOf("Rod1Dama5");
    ASSERT_GT(five.w * five.h, 100.0F);
    const auto fiveBefore = Snapshot(five);
    const auto oneBefore = Snapshot(one);
    const auto untouchedBefore = Snapshot(untouched);
    // The bead is drawn in its colour, not the abacus's background, before it moves.
    const auto centre =
        renderer.PixelAt(static_cast<int>(five.x + five.w / 2), static_cast<int>(five.y + five.h / 2));
    EXPECT_LT(centre[0], 160);

    auto* soroban = scene.Find("Soroban")->GetComponent<Soroban>();
    soroban->AddValue(7, 0.05F);
    runner.Step(30);
    ASSERT_EQ(soroban->GetValue(), 7);
    renderer.Render(scene);

    // The five-bead and the first one-bead have left their resting places; rod 1 is as it was.
    EXPECT_GT(ChangedPixels(fiveBefore, Snapshot(five)), static_cast<int>(fiveBefore.size()) / 3);
    EXPECT_GT(ChangedPixels(oneBefore, Snapshot(one)), static_cast<int>(oneBefore.size()) / 3);
    EXPECT_EQ(ChangedPixels(untouchedBefore, Snapshot(untouched)), 0);
}

TEST_F(OffscreenRendererTest, DrawsTheClearButtonsLabel) {
    ASSERT_TRUE(renderer.ok()) << renderer.error();
    runner.Step();
    renderer.Render(scene);
    const PixelRect button = PixelsOf("ResetSorobanButton");
    // The light label shows on the dark button: some pixels of the button are much brighter than its fill.
    int bright = 0;
    for (const auto& pixel : Snapshot(button)) {
        bright += pixel[0] > 200 ? 1 : 0;
    }
    EXPECT_GT(bright, 20);
}

TEST_F(OffscreenRendererTest, ScreenshotWritesAPortraitPng) {
    const std::string path = (directory / "shot.png").string();
    std::string error;
    ASSERT_TRUE(desktop::Screenshot::Take(scene, 3, path, error)) << error;
    std::ifstream file(path, std::ios::binary);
    std::string header(24, '\0');
    file.read(header.data(), 24);
    ASSERT_EQ(header.substr(1, 3), "PNG");
    const auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(header[at]) << 24) |
               (static_cast<unsigned char>(header[at + 1]) << 16) |
               (static_cast<unsigned char>(header[at + 2]) << 8) | static_cast<unsigned char>(header[at + 3]);
    };
    EXPECT_EQ(be32(16), 450);
    EXPECT_EQ(be32(20), 800);
    EXPECT_EQ(scene.frameCount(), 3);

    EXPECT_FALSE(desktop::Screenshot::Take(scene, 1, (directory / "missing" / "shot.png").string(), error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

TEST_F(OffscreenRendererTest, AScreenshotThatCannotBeWrittenWholeFailsAndLeavesNoFile) {
    const std::filesystem::path shots = directory / "shots";
    std::filesystem::create_directory(shots);
    const std::string path = (shots / "shot.png").string();
    struct Case {
        const char* what;
        std::optional<platform::FileStep> failAt;
        bool shortWrite;
    };
    const Case cases[] = {
        {"a full disk", std::nullopt, true},
        {"a failing write", platform::FileStep::Write, false},
        {"a failing close", platform::FileStep::Close, false},
    };
    for (const Case& c : cases) {
        platform::FaultyFileSystem files;
        files.failAt = c.failAt;
        files.shortWrite = c.shortWrite;
        const platform::ScopedFileSystem installed(files);
        std::string error;
        EXPECT_FALSE(desktop::Screenshot::Take(scene, 1, path, error)) << c.what;
        EXPECT_NE(error.find("cannot write " + path), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shots), {}), 0) << c.what;
    }
    // A device at the name is not replaced by a file.
    std::string error;
    EXPECT_FALSE(desktop::Screenshot::Take(scene, 1, "/dev/full", error));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

// A 200x100 canvas on which world units are pixels, centred, y up.
class SmallCanvasTest : public ::testing::Test {
protected:
    SmallCanvasTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        renderer.emplace(200, 100);
        renderer->FitCamera(scene);
        scene.camera().orthographicSize = 50.0F;
    }

    platform::Scene scene;
    std::optional<desktop::OffscreenRenderer> renderer;
};

TEST_F(SmallCanvasTest, ASwitchDrawsAsAPillWithRoundEnds) {
    ASSERT_TRUE(renderer->ok()) << renderer->error();
    auto& object = scene.CreateObject("switch");
    object.AddComponent<platform::UIRect>().SetSize({120.0F, 60.0F});
    auto& toggle = object.AddComponent<platform::Toggle>();
    toggle.SetOnColor({1.0F, 0.0F, 0.0F, 1.0F});
    toggle.SetIsOn(true, platform::Notify::No);
    renderer->Render(scene);

    // World units one to one with pixels: the track spans pixels 40..160 across and 20..80 down, and
    // its ends are half circles of radius 30.
    const auto red = [&](int x, int y) {
        const auto pixel = renderer->PixelAt(x, y);
        return pixel[0] > 200 && pixel[1] < 60 && pixel[2] < 60;
    };
    EXPECT_TRUE(red(75, 22));  // Near the top edge of the straight part, which an oval would miss.
    EXPECT_TRUE(red(42, 50));  // The left end's tip.
    EXPECT_FALSE(red(42, 22)); // Its corner is cut round.
}

// A letter reaching below the font's descent makes SDL_ttf's line taller at the bottom only; centred
// by that height, such a line stood higher than its neighbours.
TEST_F(SmallCanvasTest, LinesInEqualBoxesShareTheirBaselineWithOrWithoutDescenders) {
    ASSERT_TRUE(renderer->ok()) << renderer->error();
    const auto label = [&](const char* name, const char* text, float x) {
        auto& object = scene.CreateObject(name);
        object.transform().SetLocalPosition({x, 0.0F});
        object.AddComponent<platform::UIRect>().SetSize({90.0F, 40.0F});
        auto& line = object.AddComponent<platform::Text>();
        line.SetText(text);
        line.SetFontSize(24.0F);
        line.SetAlignment(platform::TextAlignment::Left);
        line.SetColor({1.0F, 0.0F, 0.0F, 1.0F});
    };
    label("plain", "MM", -50.0F);
    label("descending", "Mgjp", 50.0F);
    renderer->Render(scene);

    // The lowest inked row of each line's first letter, an M, whose foot stands on the baseline.
    const auto baseline = [&](int left) {
        int lowest = -1;
        for (int y = 0; y < 100; ++y) {
            for (int x = left; x < left + 6; ++x) {
                const auto pixel = renderer->PixelAt(x, y);
                lowest = pixel[0] > 150 && pixel[1] < 90 ? y : lowest;
            }
        }
        return lowest;
    };
    const int plain = baseline(6);
    ASSERT_GT(plain, 50) << "no text drawn";
    EXPECT_EQ(baseline(106), plain);
}

} // namespace
