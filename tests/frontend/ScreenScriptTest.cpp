#include "frontend/desktop/Screenshot.h"
#include "frontend/headless/HeadlessRunner.h"
#include "frontend/headless/ScreenScript.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIGroup.h"
#include "support/TemporaryDirectory.h"
#include "tests/app/AppSceneFixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using headless::ScreenScript;
using headless::ScreenStep;

/// Each named screen reached on a fresh app scene, as `soroban --screenshot FILE --screen NAME` does.
class ScreenScriptTest : public testing_support::AppSceneFixture {
protected:
    ScreenScriptTest() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    /// Whether the object is drawn: active, not faded out, not folded away, and not an empty fill.
    static bool Shows(const platform::Scene& scene, std::string_view name) {
        const platform::GameObject* object = scene.Find(std::string(name));
        if (object == nullptr || !object->activeInHierarchy() || platform::UIGroup::EffectiveAlpha(*object) < 0.5F) {
            return false;
        }
        const platform::Vector3 scale = object->transform().lossyScale();
        if (std::abs(scale.x) < 0.5F || std::abs(scale.y) < 0.5F) {
            return false;
        }
        const auto* image = object->GetComponent<platform::Image>();
        return image == nullptr || !image->filled() || image->fillAmount() > 0.0F;
    }
};

TEST_F(ScreenScriptTest, EveryScreenRendersAndShowsWhatItIsFor) {
    ASSERT_FALSE(ScreenScript::All().empty());
    for (const ScreenScript& screen : ScreenScript::All()) {
        SCOPED_TRACE(std::string(screen.name));
        // Each screen from a first start: the starts of the others would bring the rating pop-up.
        testing_support::TemporaryDirectory data{"soroban-screen-test"};
        services.device.applicationDataPath = data.path();
        platform::Scene scene;
        StartApp(scene);
        // What a screen is for is not on the menu a start shows, unless it is the menu.
        EXPECT_EQ(Shows(scene, screen.shows), screen.name == "menu");

        std::string error;
        const std::string path = data.path() + "/" + std::string(screen.name) + ".png";
        ASSERT_TRUE(desktop::Screenshot::Take(scene, 1, path, error, screen.steps)) << error;
        EXPECT_GT(std::filesystem::file_size(path), 0U);
        EXPECT_TRUE(Shows(scene, screen.shows)) << screen.shows;
    }
}

TEST_F(ScreenScriptTest, NamesAreFoundAndListedOnce) {
    for (const ScreenScript& screen : ScreenScript::All()) {
        EXPECT_EQ(ScreenScript::Find(screen.name), &screen);
        EXPECT_NE(ScreenScript::Names().find(screen.name), std::string::npos);
    }
    EXPECT_EQ(ScreenScript::Find("no-such-screen"), nullptr);
}

TEST_F(ScreenScriptTest, AStepThatCannotBeTakenStopsTheScriptAndSaysWhy) {
    platform::Scene scene;
    StartApp(scene);
    headless::HeadlessRunner runner(scene);
    const std::vector<ScreenStep> steps = {ScreenStep::Tap("NoSuchButton"), ScreenStep::Tap("SettingButton")};
    std::string error;
    EXPECT_FALSE(ScreenScript::Run(runner, steps, error));
    EXPECT_EQ(error, "no object NoSuchButton to tap");
    EXPECT_FALSE(Shows(scene, "SettingMenuButtons")); // The settings were never opened.

    const std::vector<ScreenStep> answer = {ScreenStep::Make(ScreenStep::Action::Answer, "AddSub", 0.0F, 0)};
    EXPECT_FALSE(ScreenScript::Run(runner, answer, error));
    EXPECT_EQ(error, "no AddSub test has been started");
}

} // namespace
