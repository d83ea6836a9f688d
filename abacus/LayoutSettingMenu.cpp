/*
 * Fades the layout overlay in and out, lets the abacus panel and the question window be dragged
 * and pinched while it is open, and carries their places and scales between the screen and the
 * SettingData record. InitLayout does its work once, called from Start or from ArrangeFor, and
 * either applies the stored portrait layout or records the scene's. ArrangeFor then notes the
 * orientation and the bottom drop; OnClickCloseButton uses them to choose which fields of the
 * record to write and how to correct the panel's height. Until ArrangeFor has run, the menu works
 * as portrait with no drop.
 */
#include "abacus/LayoutSettingMenu.h"

#include "abacus/MainWindowLayout.h"
#include "abacus/SorobanArea.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "storage/SettingData.h"
#include "storage/SoundEffectMng.h"
#include "ui/MenuFade.h"
#include "ui/Misc.h"

namespace {

using platform::Vector3;

constexpr int SWITCH_CLIP = 2;

using platform::ComponentOf;

/// Sets a switch with its object deactivated around the change, so that the control shows the new
/// state; no event is raised.
void ShowSwitchState(platform::GameObject* holder, bool on) {
    auto* toggle = ComponentOf<platform::Toggle>(holder);
    if (toggle == nullptr) {
        return;
    }
    // Listeners of the switch are not told of the change, so the caller has to bring the question
    // window to the same state itself. The holder ends up active even if it was inactive before.
    holder->SetActive(false);
    toggle->SetIsOn(on, platform::Notify::No);
    holder->SetActive(true);
}

// The record holds x and y only. The z of 0 is a filler, which the question window's SetLayout
// ignores in favour of its own z.
Vector3 Of(platform::Vector2 v) {
    return {v.x, v.y, 0.0F};
}

} // namespace

void LayoutSettingMenu::Start() {
    _soundMng = SoundEffectMng::Find(*this);
    InitLayout();
}

void LayoutSettingMenu::InitLayout() {
    if (isInited) {
        return;
    }
    // Set before the work. Start and ArrangeFor both come here, in either order, and the later
    // call must not put the stored portrait layout back over an arrangement made since.
    isInited = true;
    Misc::SetObjectDisable(gameObject());
    // The leading :: is needed: the members SorobanArea and MainWindowLayout carry the names of
    // the classes and hide them inside this class.
    auto* panel = ComponentOf<::SorobanArea>(SorobanArea);
    auto* window = ComponentOf<::MainWindowLayout>(MainWindowLayout);
    // Both parts are initialised before a stored layout moves them. The question window records
    // its default place and scale in this call, so after SetLayout it would take the stored layout
    // for its default.
    if (panel != nullptr) {
        panel->InitLayout();
    }
    if (window != nullptr) {
        window->InitLayout();
    }
    _settingdata = SettingData::Find(*this);
    if (_settingdata != nullptr && panel != nullptr && window != nullptr) {
        const SettingData::LayoutSetting stored = _settingdata->GetLayoutSetting();
        if (stored.isvaliddata) {
            panel->SetLayout(Of(stored.sorobanPosi), Of(stored.sorobanScale));
            // Kept out from under the bar on screen only: the record changes at the next close.
            KeepPanelClear(*panel);
            window->SetLayout(Of(stored.windowPosi), Of(stored.windowScale), stored.windowOnOff);
            ShowSwitchState(WindowVisibleSwitch, stored.windowOnOff);
        } else {
            // With no valid record, the layout is read back from the parts as they stand after
            // their own InitLayout. The panel is not moved clear of the bar in this branch, so the
            // scene's placement is recorded as it is.
            SettingData::LayoutSetting first;
            first.windowScale = window->GetLayoutScale().XY();
            first.windowPosi = window->GetLayoutPosi().XY();
            first.sorobanScale = panel->GetLayoutScale().XY();
            first.sorobanPosi = panel->GetLayoutPosi().XY();
            first.windowOnOff = true;
            first.isvaliddata = true;
            _settingdata->SaveLayoutSetting(first);
        }
    }
    platform::Canvas::ForceUpdateCanvases(scene());
}

void LayoutSettingMenu::Update() {
    _fade.Step(platform::ComponentOf<platform::UIGroup>(&gameObject()), windowChangeTime, DeltaTime());
}

void LayoutSettingMenu::EnableWindow() {
    // Dragging is enabled at once, without waiting for the fade to end.
    _fade.FadeIn();
    if (auto* window = ComponentOf<::MainWindowLayout>(MainWindowLayout)) {
        window->StartChangeLayout();
    }
    if (auto* panel = ComponentOf<::SorobanArea>(SorobanArea)) {
        panel->StartChangeLayout();
    }
}

void LayoutSettingMenu::OnClickCloseButton() {
    _fade.FadeOut(platform::ComponentOf<platform::UIGroup>(&gameObject()));
    auto* window = ComponentOf<::MainWindowLayout>(MainWindowLayout);
    auto* panel = ComponentOf<::SorobanArea>(SorobanArea);
    if (window != nullptr) {
        window->FinishChangeLayout();
    }
    if (panel != nullptr) {
        panel->FinishChangeLayout();
    }
    // Dragging has been ended above even when a part is missing; only the storing is skipped.
    if (_settingdata == nullptr || window == nullptr || panel == nullptr) {
        return;
    }
    // Comes before the positions are read below, so that the record holds the panel where it
    // finally stands.
    KeepPanelClear(*panel);
    const auto* visible = ComponentOf<platform::Toggle>(WindowVisibleSwitch);
    // A missing switch is recorded as a hidden window.
    const bool windowOnOff = visible != nullptr && visible->isOn();
    // The other orientation's layout is kept as stored.
    SettingData::LayoutSetting now = _settingdata->GetLayoutSetting();
    if (_orientation == platform::ScreenOrientation::Landscape) {
        now.landscapeWindowScale = window->GetLayoutScale().XY();
        now.landscapeWindowPosi = window->GetLayoutPosi().XY();
        now.landscapeSorobanScale = panel->GetLayoutScale().XY();
        now.landscapeSorobanPosi = panel->GetLayoutPosi().XY();
        now.landscapeWindowOnOff = windowOnOff;
        now.landscapeIsvaliddata = true;
    } else {
        now.windowScale = window->GetLayoutScale().XY();
        now.windowPosi = window->GetLayoutPosi().XY();
        now.sorobanScale = panel->GetLayoutScale().XY();
        // Undoes the lowering done by ArrangeFor. With a drop of 40, a panel stored at y 100 is
        // shown at 60, and closing without a move stores 60 + 40 = 100 again; without the addition
        // the panel would sink by the drop at each close and reopening.
        now.sorobanPosi = panel->GetLayoutPosi().XY() + platform::Vector2{0.0F, _bottomDrop};
        now.windowOnOff = windowOnOff;
    }
    _settingdata->SaveLayoutSetting(now);
}

void LayoutSettingMenu::PlaceDefault() {
    auto* panel = ComponentOf<::SorobanArea>(SorobanArea);
    auto* window = ComponentOf<::MainWindowLayout>(MainWindowLayout);
    if (panel == nullptr || window == nullptr) {
        return;
    }
    if (_orientation == platform::ScreenOrientation::Portrait) {
        // The drop is taken from where the panel stands now, so the panel must have been reset
        // first: a second call without a reset would lower it again.
        const Vector3 at = panel->GetLayoutPosi();
        panel->PlaceLayout({at.x, at.y - _bottomDrop, at.z}, panel->GetLayoutScale());
    } else {
        panel->PlaceLayout(Of(LandscapeDefault.sorobanPosi), Of(LandscapeDefault.sorobanScale));
        window->SetLayout(Of(LandscapeDefault.windowPosi), Of(LandscapeDefault.windowScale), true);
    }
    KeepPanelClear(*panel);
}

void LayoutSettingMenu::ArrangeFor(platform::ScreenOrientation orientation, float bottomDrop) {
    InitLayout();
    _orientation = orientation;
    _bottomDrop = bottomDrop;
    auto* panel = ComponentOf<::SorobanArea>(SorobanArea);
    auto* window = ComponentOf<::MainWindowLayout>(MainWindowLayout);
    if (_settingdata == nullptr || panel == nullptr || window == nullptr) {
        return;
    }
    const SettingData::LayoutSetting stored = _settingdata->GetLayoutSetting();
    Arrangement place;
    bool windowOnOff = true;
    if (orientation == platform::ScreenOrientation::Landscape) {
        // Landscape has a fallback and so goes on without a stored layout, with the window shown.
        // Portrait has none and leaves both parts where they are.
        place = LandscapeDefault;
        if (stored.landscapeIsvaliddata) {
            place = {stored.landscapeWindowScale, stored.landscapeWindowPosi, stored.landscapeSorobanScale,
                     stored.landscapeSorobanPosi};
            windowOnOff = stored.landscapeWindowOnOff;
        }
    } else {
        if (!stored.isvaliddata) {
            return;
        }
        place = {stored.windowScale, stored.windowPosi, stored.sorobanScale, stored.sorobanPosi};
        windowOnOff = stored.windowOnOff;
    }
    panel->PlaceLayout(Of(place.sorobanPosi - platform::Vector2{0.0F, bottomDrop}), Of(place.sorobanScale));
    KeepPanelClear(*panel);
    window->SetLayout(Of(place.windowPosi), Of(place.windowScale), windowOnOff);
    ShowSwitchState(WindowVisibleSwitch, windowOnOff);
}

// Works from the panel's present place, so it has to follow the call that places the panel.
void LayoutSettingMenu::KeepPanelClear(::SorobanArea& panel) const {
    if (const auto* bar = ComponentOf<platform::UIRect>(KeepClearOf)) {
        panel.MoveClearOf(*bar);
    }
}

// Only the window's fade is started here. The choice reaches the record at the close, which reads
// the switch itself.
void LayoutSettingMenu::OnClickOnSwitch() {
    if (_soundMng != nullptr) {
        _soundMng->PlayOneShot(SWITCH_CLIP);
    }
    if (auto* window = ComponentOf<::MainWindowLayout>(MainWindowLayout)) {
        window->EnableWindow();
    }
}

void LayoutSettingMenu::OnClickOffSwitch() {
    if (_soundMng != nullptr) {
        _soundMng->PlayOneShot(SWITCH_CLIP);
    }
    if (auto* window = ComponentOf<::MainWindowLayout>(MainWindowLayout)) {
        window->DisableWindow();
    }
}

void LayoutSettingMenu::OnClickSetDefault() {
    const auto* toggle = ComponentOf<platform::Toggle>(WindowVisibleSwitch);
    // A switch that is already on needs no change. Turning it on raises no event, so this neither
    // plays the click nor starts a fade; the window itself is shown by its own SetDefault.
    if (toggle == nullptr || toggle->isOn()) {
        return;
    }
    ShowSwitchState(WindowVisibleSwitch, true);
}
