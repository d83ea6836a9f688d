#include "platform/TapReach.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using platform::GameObject;

/// A button with a label on it, under a panel that takes no touches, and a cover made later (drawn
/// over it) beside it, moved over it where a case needs.
class TapReachTest : public testing_support::SceneFixture {
protected:
    TapReachTest() {
        panel.AddComponent<platform::UIRect>().SetSize({300.0F, 300.0F});
        group = &panel.AddComponent<platform::UIGroup>();
        button.AddComponent<platform::UIRect>().SetSize({100.0F, 50.0F});
        clicker = &button.AddComponent<platform::Button>();
        clicker->onClick.AddListener([this] { ++clicks; });
        label.AddComponent<platform::UIRect>().SetSize({100.0F, 50.0F});
        label.AddComponent<platform::Text>();
        cover.AddComponent<platform::UIRect>().SetSize({100.0F, 50.0F});
        cover.transform().SetLocalPosition({500.0F, 0.0F, 0.0F});
        runner.Step();
    }

    GameObject& panel = scene.CreateObject("panel");
    GameObject& button = scene.CreateObject("button", &panel);
    GameObject& label = scene.CreateObject("label", &button);
    GameObject& cover = scene.CreateObject("cover");
    platform::UIGroup* group = nullptr;
    platform::Button* clicker = nullptr;
    int clicks = 0;
};

TEST_F(TapReachTest, ATapReachesAButtonThroughItsLabelButNotUnderACoverHiddenOrPassedThrough) {
    EXPECT_TRUE(platform::TapWouldReach(scene, button));
    EXPECT_FALSE(platform::TapWouldReach(scene, panel)); // The button takes the tap at the centre.
    EXPECT_FALSE(platform::TapWouldReach(scene, label)); // The label listens to nothing.

    cover.transform().SetLocalPosition({});
    EXPECT_FALSE(platform::TapWouldReach(scene, button));
    cover.transform().SetLocalPosition({500.0F, 0.0F, 0.0F});

    group->blocksRaycasts = false;
    EXPECT_FALSE(platform::TapWouldReach(scene, button));
    group->blocksRaycasts = true;

    button.SetActive(false);
    EXPECT_FALSE(platform::TapWouldReach(scene, button));
}

TEST_F(TapReachTest, ASubmittedButtonClicksOnlyWhileATapWouldClickIt) {
    clicker->Submit();
    EXPECT_EQ(clicks, 1);
    clicker->interactable = false;
    clicker->Submit();
    clicker->interactable = true;
    group->interactable = false;
    clicker->Submit();
    EXPECT_EQ(clicks, 1);
}

} // namespace
