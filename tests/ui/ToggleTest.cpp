/*
 * Drives a switch by taps and by direct state changes, and compares the exact sequence of strings
 * its listeners write to one shared list. The fixture is built afresh for each test, so each one
 * starts with the switch off and the list empty. The order of the strings matters as much as their
 * presence.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::Notify;

/// A switch on a panel, with every event it raises written to `events` in order.
class ToggleTest : public testing_support::SceneFixture {
protected:
    ToggleTest() {
        auto& panel = scene.CreateObject("panel");
        group = &panel.AddComponent<platform::UIGroup>();
        auto& object = scene.CreateObject("switch", &panel);
        object.AddComponent<platform::UIRect>().SetSize({120.0F, 60.0F});
        toggle = &object.AddComponent<platform::Toggle>();
        toggle->onTurnedOn.AddListener([this] { events.emplace_back("on"); });
        toggle->onTurnedOff.AddListener([this] { events.emplace_back("off"); });
        toggle->onValueChanged.AddListener(
            [this](bool on) { events.push_back(on ? "changed on" : "changed off"); });
    }

    platform::UIGroup* group = nullptr;
    platform::Toggle* toggle = nullptr;
    std::vector<std::string> events;
};

TEST_F(ToggleTest, ATapFlipsTheSwitchAndRaisesItsTurnEventThenTheChange) {
    ASSERT_TRUE(runner.Tap("switch"));
    EXPECT_TRUE(toggle->isOn());
    ASSERT_TRUE(runner.Tap("switch"));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(events, (std::vector<std::string>{"on", "changed on", "off", "changed off"}));
}

TEST_F(ToggleTest, SettingTheStateRaisesOnlyWhenAskedAndOnlyOnAChange) {
    toggle->SetIsOn(true, Notify::No);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(events.empty());
    // The silent call above already turned the switch on, so this call asks for events but changes
    // nothing and the list stays empty.
    toggle->SetIsOn(true, Notify::Yes);
    EXPECT_TRUE(events.empty());
    toggle->SetIsOn(false, Notify::Yes);
    EXPECT_EQ(events, (std::vector<std::string>{"off", "changed off"}));
}

TEST_F(ToggleTest, ATapDoesNothingWhileTheSwitchOrAGroupAboveIsNotInteractable) {
    toggle->interactable = false;
    // The tap itself must still succeed: what is refused is the change of state.
    ASSERT_TRUE(runner.Tap("switch"));
    // Back on, so that the second tap tests the group's flag alone.
    toggle->interactable = true;
    group->interactable = false;
    ASSERT_TRUE(runner.Tap("switch"));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(events.empty());
}

TEST_F(ToggleTest, AListenerThatTurnsTheSwitchBackEndsTheOlderChange) {
    // Runs after the fixture's listener has recorded "on". The nested call raises its own two
    // events in full, and the outer change must then stop without raising "changed on".
    toggle->onTurnedOn.AddListener([this] { toggle->SetIsOn(false, Notify::Yes); });
    ASSERT_TRUE(runner.Tap("switch"));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(events, (std::vector<std::string>{"on", "off", "changed off"}));
}

} // namespace
