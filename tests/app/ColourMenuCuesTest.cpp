/*
 * Checks, on the whole app scene, the cues of the colour menu: which swatch is ringed and what
 * number belongs to each slider. The constructor starts the app and taps its way to the menu, so
 * both tests begin there. They then act through the headless runner and read the outcome back from
 * the scene it drives.
 */
#include "platform/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "tests/app/AppSceneFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

/// The colour menu of the app scene, opened by taps.
class ColourMenuCuesTest : public testing_support::AppSceneFixture {
protected:
    ColourMenuCuesTest() {
        StartApp(scene);
        Tap("SettingButton");
        Tap("ColorMenuButton");
    }

    // A failed ASSERT leaves only this helper, not the calling test. The 0.6 seconds give what the
    // tap started time to play out before the next look.
    void Tap(const std::string& name) {
        ASSERT_TRUE(runner.Tap(name)) << name;
        runner.RunFor(0.6F);
    }
    /// Whether the swatch's ring is shown; Find sees no inactive object, so the ring is looked up here.
    bool Ringed(int swatch) const {
        const std::string name = "ColorButton" + std::to_string(swatch) + "ChosenRing";
        for (const auto& object : scene.objects()) {
            if (object->name() == name) {
                return object->activeInHierarchy();
            }
        }
        // A missing ring has to fail here, since the bare false would pass for a swatch expected
        // to have none.
        ADD_FAILURE() << "no " << name;
        return false;
    }
    std::string ValueOf(const char* channel) const {
        return scene.Find(std::string("ColorSliderValue") + channel)->GetComponent<platform::Text>()->text();
    }

    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
};

TEST_F(ColourMenuCuesTest, OnlyTheChosenSwatchWearsTheRing) {
    for (int swatch = 0; swatch < 6; ++swatch) {
        EXPECT_EQ(Ringed(swatch), swatch == 0) << swatch;
    }
    Tap("ColorButton4");
    for (int swatch = 0; swatch < 6; ++swatch) {
        EXPECT_EQ(Ringed(swatch), swatch == 4) << swatch;
    }
}

TEST_F(ColourMenuCuesTest, EachSliderShowsItsValueAsItMoves) {
    Tap("ColorButton3");
    EXPECT_EQ(ValueOf("Red"), "30");
    EXPECT_EQ(ValueOf("Green"), "80");
    EXPECT_EQ(ValueOf("Blue"), "160");
    Tap("ColorButton5");
    EXPECT_EQ(ValueOf("Red"), "235") << "the swatch's colour, set on the sliders without a notice";

    // A drag to the blue slider's left end.
    auto* slider = scene.Find("ColorSliderBlue")->GetComponent<platform::Slider>();
    const auto corners = slider->gameObject().GetComponent<platform::UIRect>()->GetWorldCorners();
    const float y = (corners[0].y + corners[1].y) * 0.5F;
    // The press has to land where the handle stands now, so its centre is worked out from the
    // slider's left edge, width, height and current value.
    const float handle = platform::Slider::HandleCentre(
        corners[0].x, corners[2].x - corners[0].x, corners[1].y - corners[0].y, slider->normalizedValue());
    const int finger = runner.PressWorld({handle, y, 0.0F});
    runner.Step();
    // The finger goes 40 units past the end, so the value must stop at 0.
    runner.MoveWorld(finger, {corners[0].x - 40.0F, y, 0.0F});
    runner.Step();
    runner.Release(finger);
    runner.Step(2);
    EXPECT_EQ(ValueOf("Blue"), "0");
}

} // namespace
