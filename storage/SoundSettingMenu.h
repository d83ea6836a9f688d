#pragma once

#include "platform/Component.h"
#include "ui/MenuFade.h"

namespace platform {
class GameObject;
}
class SettingData;
class SoundEffectMng;

/// The sound settings menu: its switch turns the sound effects on and off at once; closing the menu
/// saves the switch. At start, still hidden, it applies the saved setting to the sound-effect player,
/// so a silenced app is silent from the first frame.
class SoundSettingMenu : public platform::Component {
public:
    /// Carries the platform::Toggle.
    platform::GameObject* SoundSwitch = nullptr;
    /// Seconds.
    float windowChangeTime = 0.3F;

    void Start() override;
    /// The menu's fade.
    void Update() override;
    bool AtRest() const override { return !_fade.isChanging; }

    /// Sound on, then the switch's click, so the user hears the confirmation.
    void OnClickOnSwitch();
    void OnClickOffSwitch();
    void EnableWindow();
    /// Fades out and saves the switch.
    void OnClickCloseButton();

private:
    MenuFade _fade;
    ::SoundEffectMng* _soundMng = nullptr;
    ::SettingData* _settingdata = nullptr;
};
