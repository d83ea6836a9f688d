/*
 * Carries the tap-to-move choice between the switch, the stored setting and the listeners of
 * onChanged. Start shows the stored value silently, and both click handlers go through Apply.
 */
#include "storage/TapToMoveSwitch.h"

#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Toggle.h"
#include "storage/SettingData.h"
#include "storage/SoundEffectMng.h"

namespace {

constexpr int SWITCH_CLIP = 2;

} // namespace

void TapToMoveSwitch::Start() {
    _soundMng = SoundEffectMng::Find(*this);
    _settingdata = SettingData::Find(*this);
    const bool on = _settingdata != nullptr && _settingdata->GetTapToMoveSetting();
    if (auto* toggle = platform::ComponentOf<platform::Toggle>(Switch)) {
        toggle->SetIsOn(on, platform::Notify::No);
    }
    // Raised even without stored settings, then with false. Listeners must be attached before
    // Start to receive this first value.
    _onChanged.Invoke(on);
}

void TapToMoveSwitch::OnClickOnSwitch() {
    Apply(true);
}

void TapToMoveSwitch::OnClickOffSwitch() {
    Apply(false);
}

void TapToMoveSwitch::Apply(bool enable) {
    if (_soundMng != nullptr) {
        _soundMng->PlayOneShot(SWITCH_CLIP);
    }
    if (_settingdata != nullptr) {
        _settingdata->SetTapToMoveSetting(enable);
    }
    _onChanged.Invoke(enable);
}
