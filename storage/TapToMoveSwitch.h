#pragma once

#include "platform/Component.h"
#include "platform/EventSink.h"

namespace platform {
class GameObject;
}
class SettingData;
class SoundEffectMng;

/// The settings menu's "tap to move beads" switch. At start it shows the saved setting and hands it
/// on; a change is saved at once and handed on, so the abacus follows the switch.
class TapToMoveSwitch : public platform::Component {
public:
    /// Carries the platform::Toggle.
    platform::GameObject* Switch = nullptr;

    void Start() override;

    /// The switch's click, then the setting saved and handed on.
    void OnClickOnSwitch();
    void OnClickOffSwitch();

    /// Raised at start with the saved setting and on every change; the app turns it into the
    /// abacus's tap-to-move.
    platform::EventSink<bool> onChanged() { return platform::EventSink{_onChanged}; }

private:
    void Apply(bool enable);

    ::SoundEffectMng* _soundMng = nullptr;
    ::SettingData* _settingdata = nullptr;
    platform::Event<bool> _onChanged;
};
