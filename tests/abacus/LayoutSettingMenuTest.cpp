/*
 * Plays short sessions of an app with the layout menu and starts further ones on the same record
 * directory, to see what the stored layout brings back. Each launch builds a scene, wires the menu
 * to the panel rig and runs one frame, after which the layout has been stored or restored. Tests
 * then act through the menu, the toggle or a finger, and read the live objects, the record or the
 * played sounds. The directory and the sound list belong to the fixture, so they outlast a launch.
 */
#include "abacus/LayoutSettingMenu.h"

#include "PanelFixture.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/AudioSource.h"
#include "platform/ui/Toggle.h"
#include "storage/ApolicationData.h"
#include "storage/RecordDirFixture.h"
#include "storage/SettingData.h"
#include "storage/SoundEffectMng.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using abacus_test::PanelRig;
using platform::Vector2;
using platform::Vector3;
using Layout = SettingData::LayoutSetting;

// Must be the id registered for "switch" below, because SwitchClicks counts played sounds by this
// id.
constexpr int SWITCH_CLIP = 2;

/// One launch of an app holding the panel rig, the settings, the sound player and the layout menu
/// with its window-visible switch.
struct LayoutApp {
    LayoutApp() : rig(scene) {
        scene.camera().AimAtReferenceScreen();
        rig.AddWindowLayout();
        auto& soundObject = scene.CreateObject("SoundEffectMng");
        soundObject.AddComponent<platform::AudioSource>();
        sound = &soundObject.AddComponent<SoundEffectMng>();
        sound->SoundEffectClips = {{0, "click"}, {1, "sweep"}, {SWITCH_CLIP, "switch"}};
        settings = &scene.CreateObject("SettingData").AddComponent<SettingData>();

        auto& menuObject = scene.CreateObject("LayoutSettingMenu");
        menuObject.AddComponent<platform::UIGroup>();
        menuObject.AddComponent<platform::UIRect>().SetSize({300.0F, 100.0F});
        menu = &menuObject.AddComponent<LayoutSettingMenu>();
        auto& switchObject = scene.CreateObject("WindowVisibleSwitch", &menuObject);
        switchObject.AddComponent<platform::UIRect>().SetSize({100.0F, 50.0F});
        toggle = &switchObject.AddComponent<platform::Toggle>();
        // Set before the listeners are attached and without notifying, so the starting state plays
        // no switch sound.
        toggle->SetIsOn(true, platform::Notify::No);
        // Both listeners capture this, so a LayoutApp must stay at one address; Launch builds it
        // on the heap and hands out only the pointer.
        toggle->onTurnedOn.AddListener([this] { menu->OnClickOnSwitch(); });
        toggle->onTurnedOff.AddListener([this] { menu->OnClickOffSwitch(); });
        menu->MainWindowLayout = rig.windowObject;
        menu->SorobanArea = rig.panelObject;
        menu->WindowVisibleSwitch = &switchObject;
        // The first frame starts the components, so it comes after all the references above are
        // set.
        runner.Step();
    }

    // Declared first because runner and rig are built from it; destruction runs in reverse, so the
    // scene outlives both.
    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
    PanelRig rig;
    SoundEffectMng* sound = nullptr;
    SettingData* settings = nullptr;
    LayoutSettingMenu* menu = nullptr;
    platform::Toggle* toggle = nullptr;

    platform::UIGroup& MenuGroup() const { return *menu->gameObject().GetComponent<platform::UIGroup>(); }
    platform::UIGroup& WindowGroup() const { return *rig.windowObject->GetComponent<platform::UIGroup>(); }

    // Press, move and release fall in separate frames, so the panel sees one jump of to - from.
    // From (0, -300) to (-60, -240) it moves by (-60, 60).
    void Drag(Vector2 from, Vector2 to) {
        const int finger = runner.PressWorld({from.x, from.y, 0.0F});
        runner.Step();
        runner.MoveWorld(finger, {to.x, to.y, 0.0F});
        runner.Step();
        runner.Release(finger);
        runner.Step(2);
    }
};

class LayoutSettingMenuTest : public testing_support::RecordDirFixture {
protected:
    std::unique_ptr<LayoutApp> Launch() const { return std::make_unique<LayoutApp>(); }
    // Reads the file anew at each call, so it shows what was written and not what the app holds in
    // memory.
    Layout Stored() const { return ApolicationData::Deserialize<Layout>(PathOf("/LayoutSetting.xml")); }
    // Counts over all launches of a test, since the sound list is not cleared between them.
    int SwitchClicks() const {
        int n = 0;
        for (const int id : services.audio.played) {
            n += id == SWITCH_CLIP ? 1 : 0;
        }
        return n;
    }
};

TEST_F(LayoutSettingMenuTest, TheFirstLaunchStoresTheScenesLayoutAndHidesTheMenu) {
    const auto app = Launch();
    // The values pair a scale of 1 with the window's place (0, 300), then a scale of 1 with the
    // panel's place (0, -300).
    EXPECT_EQ(Stored(), (Layout{{1.0F, 1.0F},
                                PanelRig::WINDOW_AT.XY(),
                                {1.0F, 1.0F},
                                PanelRig::PANEL_AT.XY(),
                                /*windowOnOff=*/true,
                                /*isvaliddata=*/true}));
    EXPECT_EQ(app->MenuGroup().alpha(), 0.0F);
    EXPECT_FALSE(app->MenuGroup().blocksRaycasts);
}

TEST_F(LayoutSettingMenuTest, APanelMovedAndPinchedComesBackWhereItWasAfterARestart) {
    // Kept outside the block because the first app is destroyed at its end, before the second one
    // starts.
    Vector3 at;
    Vector3 abacusScale;
    {
        const auto app = Launch();
        app->menu->EnableWindow();
        app->Drag({0.0F, -300.0F}, {-60.0F, -240.0F});
        // The wheel stands in for a pinch: 2 units take the panel's scale from 1 to 1.1. It turns
        // over the panel's new centre, and the position is still exactly the dragged one
        // afterwards.
        app->runner.Wheel(app->runner.WorldToScreen({-60.0F, -240.0F, 0.0F}), 2.0F);
        app->runner.Step();
        at = app->rig.panelObject->transform().position();
        abacusScale = app->rig.scaler->transform().localScale();
        EXPECT_EQ(at, (Vector3{-60.0F, -240.0F, 0.0F}));
        app->menu->OnClickCloseButton();
        app->runner.Step();
    }
    EXPECT_FLOAT_EQ(Stored().sorobanScale.x, 1.1F);
    const auto again = Launch();
    EXPECT_EQ(again->rig.panelObject->transform().position(), at);
    // Only x and y are compared, as the abacus keeps a depth of its own.
    EXPECT_EQ(again->rig.scaler->transform().position().XY(), at.XY());
    EXPECT_FLOAT_EQ(again->rig.panelObject->transform().localScale().x, 1.1F);
    EXPECT_FLOAT_EQ(again->rig.scaler->transform().localScale().x, abacusScale.x);
    EXPECT_EQ(again->rig.window->GetLayoutPosi(), PanelRig::WINDOW_AT);
}

TEST_F(LayoutSettingMenuTest, ASwitchedOffWindowIsStoredAndStartsHiddenWithoutAFade) {
    {
        const auto app = Launch();
        app->menu->EnableWindow();
        // Opening takes 0.3 s, so the menu accepts touches by now.
        app->runner.RunFor(0.4F);
        ASSERT_TRUE(app->MenuGroup().blocksRaycasts);
        app->toggle->SetIsOn(false, platform::Notify::Yes);
        EXPECT_EQ(SwitchClicks(), 1);
        // No frame has run since the switch: the window refuses touches at once, while its alpha
        // reaches 0 only later.
        EXPECT_FALSE(app->WindowGroup().blocksRaycasts);
        app->menu->OnClickCloseButton();
        EXPECT_FALSE(app->MenuGroup().blocksRaycasts); // At once, before the fade.
        app->runner.RunFor(0.6F);
        EXPECT_EQ(app->WindowGroup().alpha(), 0.0F);
    }
    EXPECT_FALSE(Stored().windowOnOff);
    EXPECT_TRUE(Stored().isvaliddata);

    const auto again = Launch();
    EXPECT_EQ(again->WindowGroup().alpha(), 0.0F);
    EXPECT_FALSE(again->WindowGroup().blocksRaycasts);
    // IsChanging would be true during a fade, so the stored state was applied directly.
    EXPECT_FALSE(again->rig.window->IsChanging());
    EXPECT_FALSE(again->toggle->isOn());
    EXPECT_EQ(SwitchClicks(), 1); // Showing the stored state raises no switch event.

    again->toggle->SetIsOn(true, platform::Notify::Yes);
    EXPECT_EQ(SwitchClicks(), 2);
    EXPECT_TRUE(again->rig.window->IsChanging());
    EXPECT_TRUE(again->rig.window->IsWindowEnabled());
}

TEST_F(LayoutSettingMenuTest, SetDefaultTurnsAnOffSwitchOnQuietlyAndLeavesAnOnSwitchAlone) {
    const auto app = Launch();
    app->menu->OnClickSetDefault();
    EXPECT_TRUE(app->toggle->isOn());
    EXPECT_EQ(SwitchClicks(), 0);

    // Without a notification OnClickOffSwitch does not run: only the toggle goes off, and the
    // window stays enabled.
    app->toggle->SetIsOn(false, platform::Notify::No);
    app->menu->OnClickSetDefault();
    EXPECT_TRUE(app->toggle->isOn());
    EXPECT_TRUE(app->toggle->gameObject().activeSelf());
    EXPECT_EQ(SwitchClicks(), 0);
    EXPECT_TRUE(app->rig.window->IsWindowEnabled());
    EXPECT_FALSE(app->rig.window->IsChanging());
}

TEST_F(LayoutSettingMenuTest, InitLayoutAgainChangesNothing) {
    const auto app = Launch();
    app->menu->EnableWindow();
    app->Drag({0.0F, -300.0F}, {40.0F, -300.0F});
    const Vector3 moved = app->rig.panelObject->transform().position();
    // Read just before the second InitLayout, so the comparison holds whether or not the drag
    // itself wrote the record.
    const Layout before = Stored();
    app->menu->InitLayout();
    EXPECT_EQ(app->rig.panelObject->transform().position(), moved);
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(app->rig.area->IsLayoutChangeEnabled());
}

TEST_F(LayoutSettingMenuTest, TheMenuTakesTouchesOnlyOnceFullyOpen) {
    const auto app = Launch();
    app->menu->EnableWindow();
    // Moving the panel and the window is allowed from the first moment, before the menu has faded
    // in.
    EXPECT_TRUE(app->rig.area->IsLayoutChangeEnabled());
    EXPECT_TRUE(app->rig.window->IsLayoutChangeEnabled());
    app->runner.Step(9); // 0.15 s
    EXPECT_NEAR(app->MenuGroup().alpha(), 0.5F, 0.01F);
    EXPECT_FALSE(app->MenuGroup().blocksRaycasts);
    // 19 frames in all are about 0.317 s, just past the 0.3 s fade.
    app->runner.Step(10);
    EXPECT_EQ(app->MenuGroup().alpha(), 1.0F);
    EXPECT_TRUE(app->MenuGroup().blocksRaycasts);

    app->menu->OnClickCloseButton();
    EXPECT_FALSE(app->rig.area->IsLayoutChangeEnabled());
    EXPECT_FALSE(app->rig.window->IsLayoutChangeEnabled());
}

} // namespace
