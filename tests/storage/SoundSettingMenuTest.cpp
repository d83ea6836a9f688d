/*
 * Checks that the sound switch, the player and the saved setting stay in step across launches.
 * SoundApp builds one launch; its toggle calls the menu's handlers, which change the player at
 * once, and closing the menu writes the setting to the file. The fixture's directory outlives a
 * SoundApp, so a second one loads what the first one saved. A short test of VibrationMng closes
 * the file.
 */
#include "storage/SoundSettingMenu.h"

#include "frontend/headless/HeadlessRunner.h"
#include "platform/AudioSource.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "storage/ApolicationData.h"
#include "storage/RecordDirFixture.h"
#include "storage/SettingData.h"
#include "storage/SoundEffectMng.h"
#include "storage/VibrationMng.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Sound = SettingData::SoundSetting;

// Positions in the player's clip list below; each clip carries the same number, so Played() can be
// compared with these constants directly.
constexpr int CLICK = 0;
constexpr int SWITCH = 2;
const char* const SOUND_FILE = "/SoundSetting.xml";

/// One launch: the sound player (on, as the scene sets it), the settings and the sound menu with
/// its switch wired to the menu's handlers.
struct SoundApp {
    // The listeners capture this, so the object must stay at its address; Start therefore returns
    // it in a unique_ptr. The switch is set with Notify::No and before the listeners are added, so
    // no handler runs during the setup. The final Step runs the first frame, in which the saved
    // setting takes effect.
    SoundApp() {
        auto& soundObject = scene.CreateObject("SoundEffectMng");
        soundObject.AddComponent<platform::AudioSource>();
        player = &soundObject.AddComponent<SoundEffectMng>();
        player->IsSoundOn = true;
        player->SoundEffectClips = {{CLICK, "click"}, {1, "sweep"}, {SWITCH, "switch"}};
        settings = &scene.CreateObject("SettingData").AddComponent<SettingData>();
        auto& menuObject = scene.CreateObject("SoundSettingMenu");
        menuObject.AddComponent<platform::UIGroup>();
        menu = &menuObject.AddComponent<SoundSettingMenu>();
        auto& switchObject = scene.CreateObject("SoundSwitch", &menuObject);
        switchObject.AddComponent<platform::UIRect>();
        toggle = &switchObject.AddComponent<platform::Toggle>();
        toggle->SetIsOn(true, platform::Notify::No);
        toggle->onTurnedOn.AddListener([this] { menu->OnClickOnSwitch(); });
        toggle->onTurnedOff.AddListener([this] { menu->OnClickOffSwitch(); });
        menu->SoundSwitch = &switchObject;
        runner.Step();
    }

    platform::Scene scene;
    // Declared after scene, which it takes in its initialiser.
    headless::HeadlessRunner runner{scene};
    SoundEffectMng* player = nullptr;
    SettingData* settings = nullptr;
    SoundSettingMenu* menu = nullptr;
    platform::Toggle* toggle = nullptr;
};

class SoundSettingMenuTest : public testing_support::RecordDirFixture {
protected:
    std::unique_ptr<SoundApp> Start() const { return std::make_unique<SoundApp>(); }
    Sound Stored() const { return ApolicationData::Deserialize<Sound>(PathOf(SOUND_FILE)); }
    // Must be called before Start, since the first frame already loads the file.
    void Plant(const Sound& sound) const {
        std::filesystem::create_directories(DataDir());
        ApolicationData::Seialize(PathOf(SOUND_FILE), sound);
    }
    std::vector<int>& Played() { return services.audio.played; }
};

// SoundApp sets both the player and the toggle to on, so finding them off shows that the saved
// value has overridden them. The switch object itself stays active when it is off.
TEST_F(SoundSettingMenuTest, SavedSilenceHoldsFromTheFirstFrameWhateverTheScene) {
    Plant({false, true});
    const auto app = Start();
    EXPECT_FALSE(app->player->IsSoundOn);
    EXPECT_FALSE(app->toggle->isOn());
    EXPECT_TRUE(app->toggle->gameObject().activeSelf());
    app->player->PlayOneShot(CLICK);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(app->menu->gameObject().GetComponent<platform::UIGroup>()->alpha(), 0.0F);
}

TEST_F(SoundSettingMenuTest, TurningTheSoundOnConfirmsWithTheSwitchClipAndOffPlaysNothing) {
    const auto app = Start();
    app->toggle->SetIsOn(false, platform::Notify::Yes);
    EXPECT_FALSE(app->player->IsSoundOn);
    app->player->PlayOneShot(SWITCH); // The layout menu's switch, say.
    EXPECT_TRUE(Played().empty());
    // The player has to be switched on before the confirming clip is played, or it would swallow
    // the clip as it did the one above.
    app->toggle->SetIsOn(true, platform::Notify::Yes);
    EXPECT_TRUE(app->player->IsSoundOn);
    EXPECT_EQ(Played(), (std::vector<int>{SWITCH}));
}

TEST_F(SoundSettingMenuTest, TheSwitchIsSavedWhenTheMenuCloses) {
    {
        const auto app = Start();
        app->menu->EnableWindow();
        // Gives the menu time to finish opening, after which it takes the pointer.
        app->runner.RunFor(0.35F);
        auto* group = app->menu->gameObject().GetComponent<platform::UIGroup>();
        EXPECT_TRUE(group->blocksRaycasts);
        app->toggle->SetIsOn(false, platform::Notify::Yes);
        EXPECT_EQ(Stored(), (Sound{true, true})); // The file follows at the close.
        app->menu->OnClickCloseButton();
        EXPECT_FALSE(group->blocksRaycasts);
        // The inner block ends here and destroys the first launch, so the next one can know of the
        // change through the file alone.
        EXPECT_EQ(Stored(), (Sound{false, true}));
    }
    const auto again = Start();
    EXPECT_FALSE(again->player->IsSoundOn);
}

TEST(VibrationMng, AVibrationGoesToTheDevice) {
    // This test uses no fixture, so it sets up the fake services itself, ahead of the scene.
    platform::FakeServices services;
    platform::Scene scene;
    auto& vibration = scene.CreateObject("VibrationMng").AddComponent<VibrationMng>();
    vibration.Vibrate(40);
    EXPECT_EQ(services.device.vibrations, (std::vector<int>{40}));
    EXPECT_TRUE(vibration.isAndroid());
}

} // namespace
