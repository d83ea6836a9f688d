/*
 * Launches a colour menu in a headless scene and checks how a chosen swatch, the three sliders,
 * the shared bead material and the colour file stay in step. A swatch click or a slider event goes
 * through listeners into the menu, which recolours the beads at once, while an edit reaches the
 * file when the menu closes. A launch builds a new scene over the test's data directory, so a test
 * must plant its file before it starts the app. Taps and drags go through the runner, which also
 * moves time on.
 */
#include "storage/ColorSettingMenu.h"

#include "frontend/headless/HeadlessRunner.h"
#include "platform/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "storage/ApolicationData.h"
#include "storage/RecordDirFixture.h"
#include "storage/SettingData.h"
#include "storage/SorobanColorButton.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Color32;
using Colors = SettingData::ColorSetting;

const std::vector<Color32> PALETTE = {
    {92, 58, 33, 255}, {20, 20, 20, 255}, {178, 34, 34, 255}, {30, 80, 160, 255}};
// Differs from each palette entry, so a swatch the menu failed to colour would show.
constexpr Color32 SCENE_SWATCH{200, 200, 200, 255};
constexpr float DESELECTED = 0.8F;
const char* const COLOR_FILE = "/ColorSetting.xml";

/// One launch of the menu: four swatches 100 units apart along y = 0, three sliders 0..255 in their
/// panel, and two bead images drawn with the shared material.
struct ColorMenuApp {
    // Builds the settings with their default palette first, then the material, then the menu with
    // its swatches and sliders. Listeners are added before the first step, so a slider event
    // raised while the menu starts is counted too.
    ColorMenuApp() {
        scene.camera().AimAtReferenceScreen();
        settings = &scene.CreateObject("SettingData").AddComponent<SettingData>();
        settings->DEFAULT_COLOR_SETTING = PALETTE;
        // Nearly black and not in the palette, so a bead shows a palette colour just when the menu
        // has set the material.
        material = &scene.CreateMaterial(Color32{1, 1, 1, 255}.ToColor());
        for (int b = 0; b < 2; ++b) {
            beads.push_back(&scene.CreateObject("bead" + std::to_string(b)).AddComponent<platform::Image>());
            beads.back()->SetMaterial(material);
        }

        auto& menuObject = scene.CreateObject("ColorSettingMenu");
        menuObject.AddComponent<platform::UIGroup>();
        menu = &menuObject.AddComponent<ColorSettingMenu>();
        menu->SorobanMaterial = material;
        for (int i = 0; i < static_cast<int>(PALETTE.size()); ++i) {
            auto& swatchObject = scene.CreateObject("swatch" + std::to_string(i), &menuObject);
            // The centres fall at x = -150, -50, 50 and 150; with a width of 80, neighbours leave
            // a gap of 20, so a tap hits one swatch.
            swatchObject.transform().SetLocalPosition({-150.0F + 100.0F * static_cast<float>(i), 0.0F, 0.0F});
            swatchObject.AddComponent<platform::UIRect>().SetSize({80.0F, 80.0F});
            auto& image = scene.CreateObject("swatchImage" + std::to_string(i), &swatchObject);
            image.transform().SetLocalScale({DESELECTED, DESELECTED, 1.0F});
            image.AddComponent<platform::Image>().SetColor(SCENE_SWATCH.ToColor());
            auto& swatch = swatchObject.AddComponent<SorobanColorButton>();
            swatch.PaletIndex = i;
            swatch.DeselectedScale = DESELECTED;
            swatch.ButtonImg = &image;
            swatch.onClickButtopnEvent().AddListener([this](int index) { menu->OnClickClolorButton(index); });
            swatches.push_back(&swatch);
            menu->ColorButtons.push_back(&swatchObject);
        }
        panel = &scene.CreateObject("ColorSliderPanel", &menuObject);
        menu->ColorSliderPanel = panel;
        for (int c = 0; c < 3; ++c) {
            auto& sliderObject = scene.CreateObject("slider" + std::to_string(c), panel);
            sliderObject.transform().SetLocalPosition({0.0F, -200.0F - 80.0F * static_cast<float>(c), 0.0F});
            sliderObject.AddComponent<platform::UIRect>().SetSize({510.0F, 40.0F});
            auto& slider = sliderObject.AddComponent<platform::Slider>();
            slider.SetRange(0.0F, 255.0F);
            slider.SetWholeNumbers(true);
            slider.onValueChanged.AddListener([this](float) {
                ++sliderEvents;
                menu->OnSloderValueChanged();
            });
            sliders.push_back(&slider);
            menu->ColorSlider.push_back(&sliderObject);
        }
        // Tests read swatches, sliders and beads right after construction, so the menu's start has
        // to be done by the end of this step.
        runner.Step();
    }

    Color32 SliderColor() const {
        // The cast cuts off a fraction and needs values from 0 to 255, which the slider range
        // keeps.
        return {static_cast<std::uint8_t>(sliders[0]->value()),
                static_cast<std::uint8_t>(sliders[1]->value()),
                static_cast<std::uint8_t>(sliders[2]->value()), 255};
    }
    Color32 BeadColor(int b) const {
        return Color32::FromColor(beads[static_cast<std::size_t>(b)]->DrawnColor());
    }
    /// The one chosen swatch; -1 when none is.
    int Selected() const {
        int chosen = -1;
        for (std::size_t i = 0; i < swatches.size(); ++i) {
            if (swatches[i]->IsSelected()) {
                EXPECT_EQ(chosen, -1) << "two swatches chosen";
                chosen = static_cast<int>(i);
            }
        }
        return chosen;
    }
    float ScaleOf(int i) const {
        return swatches[static_cast<std::size_t>(i)]->ButtonImg->transform().localScale().x;
    }

    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
    SettingData* settings = nullptr;
    platform::Material* material = nullptr;
    std::vector<platform::Image*> beads;
    ColorSettingMenu* menu = nullptr;
    std::vector<SorobanColorButton*> swatches;
    platform::GameObject* panel = nullptr;
    std::vector<platform::Slider*> sliders;
    int sliderEvents = 0;
};

class ColorSettingMenuTest : public testing_support::RecordDirFixture {
protected:
    std::unique_ptr<ColorMenuApp> Start() const { return std::make_unique<ColorMenuApp>(); }
    void Plant(const Colors& colors) const {
        // A save does not create its directory, so it has to exist first.
        std::filesystem::create_directories(DataDir());
        ApolicationData::Seialize(PathOf(COLOR_FILE), colors);
    }
    Colors Stored() const { return ApolicationData::Deserialize<Colors>(PathOf(COLOR_FILE)); }
};

TEST_F(ColorSettingMenuTest, StartRestoresThePaletteAndGivesTheBeadsTheSavedColour) {
    std::vector<Color32> saved = PALETTE;
    saved[2] = {10, 20, 30, 255};
    Plant({saved, 2});
    const auto app = Start();
    for (std::size_t i = 0; i < app->swatches.size(); ++i) {
        EXPECT_EQ(app->swatches[i]->GetColor(), saved[i]) << i;
    }
    EXPECT_EQ(app->Selected(), 2);
    EXPECT_EQ(app->menu->SelectedIndex(), 2);
    EXPECT_TRUE(app->panel->activeSelf());
    EXPECT_EQ(app->SliderColor(), (Color32{10, 20, 30, 255}));
    // No event means the menu filled the sliders silently; a notification would have run
    // OnSloderValueChanged with the sliders half filled.
    EXPECT_EQ(app->sliderEvents, 0);
    EXPECT_EQ(app->BeadColor(0), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(app->BeadColor(1), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(app->menu->gameObject().GetComponent<platform::UIGroup>()->alpha(), 0.0F);
}

TEST_F(ColorSettingMenuTest, TheFixedSwatchHidesTheSliders) {
    const auto app = Start();
    EXPECT_EQ(app->Selected(), 0);
    EXPECT_FALSE(app->panel->activeSelf());
    EXPECT_EQ(app->BeadColor(0), PALETTE[0]);
    app->menu->OnClickClolorButton(3);
    EXPECT_TRUE(app->panel->activeSelf());
    EXPECT_EQ(app->SliderColor(), PALETTE[3]);
    app->menu->OnClickClolorButton(0);
    EXPECT_FALSE(app->panel->activeSelf());
    EXPECT_EQ(app->BeadColor(1), PALETTE[0]);
    EXPECT_EQ(app->sliderEvents, 0);
}

TEST_F(ColorSettingMenuTest, AChosenAndEditedColourReachesEveryBeadAtOnceAndTheFileAtClose) {
    const auto app = Start();
    const std::string before = ReadFile(COLOR_FILE);
    app->menu->EnableWindow();
    // The window starts at alpha 0, so it gets 0.35 s after being enabled before a tap has to
    // reach it.
    app->runner.RunFor(0.35F);
    app->runner.Tap("swatch1");
    EXPECT_EQ(app->Selected(), 1);
    EXPECT_EQ(app->BeadColor(0), PALETTE[1]);

    // Drag the red slider's handle to the far right: every frame of the drag recolours the beads.
    const auto corners = app->sliders[0]->gameObject().GetComponent<platform::UIRect>()->GetWorldCorners();
    // Takes a point 20 units inside the left edge, at half the height: corners 0 and 1 share the
    // left side, and corner 2 lies on the right.
    const platform::Vector3 left{corners[0].x + 20.0F, (corners[0].y + corners[1].y) * 0.5F, 0.0F};
    const int finger = app->runner.PressWorld(left);
    app->runner.Step();
    // The finger goes 50 units past the right edge: the value stops at 255 while green and blue
    // keep the 20 of swatch 1.
    app->runner.MoveWorld(finger, {corners[2].x + 50.0F, left.y, 0.0F});
    app->runner.Step();
    EXPECT_EQ(app->BeadColor(0), (Color32{255, 20, 20, 255}));
    EXPECT_EQ(app->BeadColor(1), (Color32{255, 20, 20, 255}));
    EXPECT_EQ(app->swatches[1]->GetColor(), (Color32{255, 20, 20, 255}));
    app->runner.Release(finger);
    app->runner.Step();
    EXPECT_EQ(ReadFile(COLOR_FILE), before); // Not saved until the menu closes.

    app->menu->OnClickCloseButton();
    std::vector<Color32> edited = PALETTE;
    edited[1] = {255, 20, 20, 255};
    EXPECT_EQ(Stored(), (Colors{edited, 1}));
}

TEST_F(ColorSettingMenuTest, TheSlidersGiveWholeBytesAndAnOpaqueColour) {
    const auto app = Start();
    app->menu->OnClickClolorButton(2);
    // These two change silently; the menu reads all three sliders when the last one notifies, so
    // one event is enough.
    app->sliders[0]->SetValue(12.0F, platform::Notify::No);
    app->sliders[1]->SetValue(250.0F, platform::Notify::No);
    // With whole numbers on, the slider would not hold 99.9, and the cut to 99 could not be
    // tested.
    app->sliders[2]->SetWholeNumbers(false);
    app->sliders[2]->SetValue(99.9F, platform::Notify::Yes);
    EXPECT_EQ(app->BeadColor(0), (Color32{12, 250, 99, 255}));
    EXPECT_EQ(app->swatches[2]->GetColor(), (Color32{12, 250, 99, 255}));
}

TEST_F(ColorSettingMenuTest, TheChosenSwatchAgainChangesNothing) {
    const auto app = Start();
    app->menu->OnClickClolorButton(2);
    // Longer than the 0.2 s scale change, so IsChanging below can be true just if the second click
    // started a new one.
    app->runner.RunFor(0.3F);
    // A silent marker: reloading the sliders from the swatch would put back the 178 of the
    // palette's red.
    app->sliders[0]->SetValue(7.0F, platform::Notify::No);
    app->menu->OnClickClolorButton(2);
    EXPECT_FALSE(app->swatches[2]->IsChanging());
    EXPECT_EQ(app->sliders[0]->value(), 7.0F);
}

TEST_F(ColorSettingMenuTest, ClosingWithoutAChangeStillRewritesTheFile) {
    const auto app = Start();
    // Removing the file first proves that what Stored reads was written by the close.
    std::filesystem::remove(PathOf(COLOR_FILE));
    app->menu->OnClickCloseButton();
    EXPECT_EQ(Stored(), (Colors{PALETTE, 0}));
}

TEST_F(ColorSettingMenuTest, AShortPaletteOrAStrayIndexReadsNothingOutOfRange) {
    struct Case {
        const char* what;
        Colors saved;
        int chosen;
    };
    const Color32 edited{1, 2, 3, 255};
    for (const Case& c : {Case{"two entries, the second chosen", {{PALETTE[0], edited}, 1}, 1},
                          Case{"two entries, a missing one chosen", {{PALETTE[0], edited}, 3}, 3},
                          Case{"no entries", {{}, 0}, 0}, Case{"index past the swatches", {PALETTE, 9}, 0},
                          Case{"negative index", {PALETTE, -1}, 0}}) {
        SCOPED_TRACE(c.what);
        Plant(c.saved);
        const auto app = Start();
        // The swatches the file lacks take the default palette's colours.
        std::vector<Color32> expected = PALETTE;
        // Lays the saved entries over the defaults: two entries give saved, saved, default,
        // default. No case saves more than four, which would overrun the copy.
        std::copy(c.saved.color.begin(), c.saved.color.end(), expected.begin());
        for (std::size_t i = 0; i < app->swatches.size(); ++i) {
            EXPECT_EQ(app->swatches[i]->GetColor(), expected[i]) << i;
        }
        // An index is judged against the four swatches, not the saved list: 3 stays valid with two
        // entries, while 9 and -1 fall back to 0.
        EXPECT_EQ(app->Selected(), c.chosen);
        EXPECT_EQ(app->BeadColor(0), expected[static_cast<std::size_t>(c.chosen)]);
        app->menu->OnClickCloseButton();
        EXPECT_EQ(Stored(), (Colors{expected, c.chosen}));
    }
}

TEST_F(ColorSettingMenuTest, ASwatchGrowsWhenChosenAndShrinksWhenLeftInAFifthOfASecond) {
    const auto app = Start();
    app->menu->EnableWindow();
    app->runner.RunFor(0.35F);
    EXPECT_EQ(app->ScaleOf(0), 1.0F);
    EXPECT_EQ(app->ScaleOf(1), DESELECTED);
    app->runner.Tap("swatch1"); // Down in one frame, up in the next: the press chooses it.
    EXPECT_EQ(app->Selected(), 1);
    app->runner.Step(4); // 0.1 s from the press: its frame and the release frame count.
    // Halfway between 0.8 and 1.0 for both: six of the twelve frames that 0.2 s takes at 60 frames
    // per second.
    EXPECT_NEAR(app->ScaleOf(1), 0.9F, 0.001F);
    EXPECT_NEAR(app->ScaleOf(0), 0.9F, 0.001F);
    // Thirteen frames in all, one past the end; the scales must then be exact, not just near.
    app->runner.Step(7);
    EXPECT_EQ(app->ScaleOf(1), 1.0F);
    EXPECT_EQ(app->ScaleOf(0), DESELECTED);
    EXPECT_FALSE(app->swatches[0]->IsChanging());
    EXPECT_FALSE(app->swatches[1]->IsChanging());
}

} // namespace
