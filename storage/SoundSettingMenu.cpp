/*
 * Keeps the sound switch, the sound-effect player and the stored setting in step. Start carries
 * the stored value to the switch and the player; the click handlers then change the player alone,
 * and the stored value is written only when the menu closes. Update drives the fade that
 * EnableWindow and OnClickCloseButton begin.
 */
#include "storage/SoundSettingMenu.h"

#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIGroup.h"
#include "storage/SettingData.h"
#include "storage/SoundEffectMng.h"
#include "ui/MenuFade.h"
#include "ui/Misc.h"

namespace {

constexpr int SWITCH_CLIP = 2;

platform::Toggle* ToggleOf(platform::GameObject* holder) {
    return platform::ComponentOf<platform::Toggle>(holder);
}

} // namespace

void SoundSettingMenu::Start() {
    Misc::SetObjectDisable(gameObject());
    _soundMng = SoundEffectMng::Find(*this);
    _settingdata = SettingData::Find(*this);
    if (_settingdata == nullptr) {
        return;
    }
    const bool on = _settingdata->GetSoundSetting();
    if (platform::Toggle* toggle = ToggleOf(SoundSwitch)) {
        // Set with the object inactive, so the control shows the state without raising its events.
        SoundSwitch->SetActive(false);
        toggle->SetIsOn(on, platform::Notify::No);
        SoundSwitch->SetActive(true);
    }
    if (_soundMng != nullptr) {
        _soundMng->IsSoundOn = on;
    }
}

void SoundSettingMenu::Update() {
    _fade.Step(platform::ComponentOf<platform::UIGroup>(&gameObject()), windowChangeTime, DeltaTime());
}

void SoundSettingMenu::OnClickOnSwitch() {
    if (_soundMng != nullptr) {
        // The flag comes first because PlayOneShot stays silent while sound is off.
        _soundMng->IsSoundOn = true;
        _soundMng->PlayOneShot(SWITCH_CLIP);
    }
}

void SoundSettingMenu::OnClickOffSwitch() {
    if (_soundMng != nullptr) {
        _soundMng->IsSoundOn = false;
    }
}

void SoundSettingMenu::EnableWindow() {
    _fade.FadeIn();
}

void SoundSettingMenu::OnClickCloseButton() {
    _fade.FadeOut(platform::ComponentOf<platform::UIGroup>(&gameObject()));
    const platform::Toggle* toggle = ToggleOf(SoundSwitch);
    // The state is taken from the switch, not from the player's flag, so it is saved even when no
    // player was found.
    if (_settingdata != nullptr && toggle != nullptr) {
        _settingdata->SetSoundSetting(toggle->isOn());
    }
}
