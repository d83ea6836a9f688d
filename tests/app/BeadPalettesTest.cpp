/*
 * Checks the bead and rod colours that the abacus really draws after a swatch is picked in the
 * colour menu or loaded from a stored colour file. One test measures contrast between beads and
 * rods, one checks how the place-value palette groups the rods, and one starts the app on files
 * that hold six colours. A stored file must be written before the app starts, while a click on a
 * swatch shows in the drawn colours at once, without stepping a frame.
 */
#include "app/BeadPalettes.h"

#include "app/AbacusLook.h"
#include "app/AbacusScene.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "storage/ApolicationData.h"
#include "storage/ColorSettingMenu.h"
#include "storage/SettingData.h"
#include "tests/app/AppSceneFixture.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using platform::Color32;

/// WCAG 2 relative luminance of an sRGB colour.
double Luminance(Color32 c) {
    // Undoes the sRGB curve, which is linear near black and a power above it: byte 10 is about
    // 0.039 and takes the linear branch, byte 11 is about 0.043 and takes the power.
    const auto channel = [](std::uint8_t byte) {
        const double v = byte / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
// give 1, and black against white gives 1.05 / 0.05 = 21. The added 0.05 also keeps the divisor
// above zero for black.
double ContrastRatio(Color32 a, Color32 b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class BeadPalettesTest : public testing_support::AppSceneFixture {
protected:
    // Reads the colour as drawn and rounds it to bytes, so that it can be compared exactly with
    // the palette constants. The object must exist, as the lookup is not checked.
    Color32 Drawn(const std::string& name) const {
        return Color32::FromColor(scene.Find(name)->GetComponent<platform::Image>()->DrawnColor());
    }
    Color32 Bead(int rod, const char* which = "Dama1_0") const {
        return Drawn("Rod" + std::to_string(rod) + which);
    }
    Color32 RodBar(int rod) const { return Drawn("Rod" + std::to_string(rod) + "Bar"); }
    ColorSettingMenu& Menu() const { return *scene.Find("ColorSettingMenu")->GetComponent<ColorSettingMenu>(); }
    // The data directory may not exist before the first start, so it is created here; creating it
    // again does no harm.
    void StoreColours(const SettingData::ColorSetting& setting) const {
        std::filesystem::create_directories(DataDir());
        ApolicationData::Seialize((DataDir() / "ColorSetting.xml").string(), setting);
    }

    // Not started by the fixture: a test calls StartApp itself, after storing any colour file it
    // needs.
    platform::Scene scene;
};

TEST_F(BeadPalettesTest, EveryBeadOfTheTwoNewPalettesStandsOutFromItsRodByAtLeastThreeToOne) {
    StartApp(scene);
    for (const int swatch : {app::HIGH_CONTRAST_SWATCH, app::PLACE_VALUE_SWATCH}) {
        SCOPED_TRACE(swatch);
        Menu().OnClickClolorButton(swatch);
        for (int rod = 0; rod < app::ABACUS_ROD_COUNT; ++rod) {
            for (const char* bead : {"Dama1_0", "Dama1_3", "Dama5"}) {
                const double ratio = ContrastRatio(Bead(rod, bead), RodBar(rod));
                EXPECT_GE(ratio, 3.0) << "rod " << rod << " " << bead;
            }
        }
    }
    // The plain brown beads on their brown rods are what these palettes are for.
    Menu().OnClickClolorButton(0);
    EXPECT_LT(ContrastRatio(Bead(0), RodBar(0)), 3.0);
    EXPECT_EQ(RodBar(0), app::ROD_COLOR);
}

TEST_F(BeadPalettesTest, ThePlaceValuePaletteColoursEachGroupOfThreeRodsAndAnotherSwatchUndoesIt) {
    StartApp(scene);
    Menu().OnClickClolorButton(app::PLACE_VALUE_SWATCH);
    for (int rod = 0; rod < app::ABACUS_ROD_COUNT; ++rod) {
        SCOPED_TRACE(rod);
        // Three rods share a colour and the three colours repeat: rod 4 gives 4 / 3 = 1, rod 8
        // gives 2, and rod 9 gives 3 % 3 = 0, the first colour again.
        const Color32 expected = app::PLACE_VALUE_BEADS[static_cast<std::size_t>((rod / 3) % 3)];
        EXPECT_EQ(Bead(rod), expected);
        EXPECT_EQ(Bead(rod, "Dama5"), expected);
    }
    EXPECT_NE(Bead(2), Bead(3));
    EXPECT_NE(Bead(5), Bead(6));
    EXPECT_EQ(Bead(0), Bead(9));

    // An ordinary swatch must reset the rod bars as well as the beads, since the place-value
    // palette changes both.
    Menu().OnClickClolorButton(3);
    for (int rod = 0; rod < app::ABACUS_ROD_COUNT; ++rod) {
        EXPECT_EQ(Bead(rod), (Color32{30, 80, 160, 255})) << rod;
        EXPECT_EQ(RodBar(rod), app::ROD_COLOR) << rod;
    }
}

TEST_F(BeadPalettesTest, AColourFileOfTheSixSwatchesLoadsAsBeforeAndGainsTheTwoPalettes) {
    const std::vector<Color32> six{{92, 58, 33, 255},  {20, 20, 20, 255}, {178, 34, 34, 255},
                                   {30, 80, 160, 255}, {1, 2, 3, 255},    {235, 225, 200, 255}};
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        StoreColours({six, index});
        // Each index needs a new scene, because the stored choice is taken up when the app starts.
        platform::Scene next;
        StartApp(next);
        const auto* bead = next.Find("Rod4Dama1_1")->GetComponent<platform::Image>();
        EXPECT_EQ(Color32::FromColor(bead->DrawnColor()), six[static_cast<std::size_t>(index)]);
        EXPECT_EQ(Color32::FromColor(next.Find("Rod4Bar")->GetComponent<platform::Image>()->DrawnColor()),
                  app::ROD_COLOR);
        EXPECT_EQ(next.Find("ColorSettingMenu")->GetComponent<ColorSettingMenu>()->SelectedIndex(), index);
    }

    // The file still lists six colours but selects the place-value palette, which must be kept as
    // the selection. Rod 4 lies in the second group, hence entry 1.
    StoreColours({six, app::PLACE_VALUE_SWATCH});
    StartApp(scene);
    EXPECT_EQ(Menu().SelectedIndex(), app::PLACE_VALUE_SWATCH);
    EXPECT_EQ(Bead(4), app::PLACE_VALUE_BEADS[1]);
    EXPECT_EQ(RodBar(4), app::CONTRAST_ROD);
}

} // namespace
