#pragma once

#include "platform/Component.h"
#include "platform/ScreenOrientation.h"
#include "platform/Vector.h"
#include "ui/MenuFade.h"

namespace platform {
class GameObject;
}
class SettingData;
class SorobanArea;
class SoundEffectMng;

/// The layout settings overlay: while it is open the abacus panel and the question window can be
/// dragged and pinched, and a switch shows or hides the question window. Closing it stores the
/// layout. Its first InitLayout applies the stored layout, or stores the scene's on first use.
///
/// The menu's object carries an alpha/interactable/blocks-input group; it fades in and out.
class LayoutSettingMenu : public platform::Component {
public:
    /// The question window, with a MainWindowLayout.
    platform::GameObject* MainWindowLayout = nullptr;
    /// The abacus panel, with a SorobanArea.
    platform::GameObject* SorobanArea = nullptr;
    /// Carries the platform::Toggle for the question window's visibility.
    platform::GameObject* WindowVisibleSwitch = nullptr;
    /// A row drawn over the abacus (the main buttons), with a UIRect. The stored layout applied at
    /// the first InitLayout and the one stored at the close keep the panel's rods clear of it, the
    /// panel moved up as far as needed; the rest of the layout is kept. None: the layout as stored.
    platform::GameObject* KeepClearOf = nullptr;
    /// Seconds.
    float windowChangeTime = 0.3F;

    /// Places and scales of the question window and the abacus panel, in world units.
    struct Arrangement {
        platform::Vector2 windowScale{1.0F, 1.0F};
        platform::Vector2 windowPosi;
        platform::Vector2 sorobanScale{1.0F, 1.0F};
        platform::Vector2 sorobanPosi;
    };
    /// The landscape layout until the learner stores one in landscape; it shows the window.
    Arrangement LandscapeDefault;

    void Start() override;
    /// The menu's fade.
    void Update() override;
    bool AtRest() const override { return !_fade.isChanging; }

    /// Once: hides the menu, runs the start fits, then applies the stored layout or stores the
    /// scene's, and brings the UI layouts up to date so that rectangles measured next are current.
    void InitLayout();
    /// Opens the menu and enables layout changes.
    void EnableWindow();
    /// Closes the menu, ends layout changes and stores the layout.
    void OnClickCloseButton();
    /// Click sound; the question window fades in.
    void OnClickOnSwitch();
    /// Click sound; the question window fades out.
    void OnClickOffSwitch();
    /// Turns the switch on if it is off; nothing else.
    void OnClickSetDefault();
    /// Applies the layout stored for `orientation` (in landscape, LandscapeDefault until one is
    /// stored there), the panel `bottomDrop` world units lower than stored, as on a screen taller
    /// than the reference; the layout stored at the next close is that orientation's, with the drop
    /// taken back out so that the record fits any screen. Runs InitLayout first if it has not run.
    void ArrangeFor(platform::ScreenOrientation orientation, float bottomDrop = 0.0F);
    /// Follows the panel's and the question window's own SetDefault, which give the places of a
    /// portrait screen of the reference's shape: in landscape both (the window shown) go to
    /// LandscapeDefault; on a taller portrait screen the panel goes down to the bottom.
    void PlaceDefault();

    bool IsChanging() const { return _fade.isChanging; }

private:
    /// The panel out from under KeepClearOf.
    void KeepPanelClear(::SorobanArea& panel) const;

    ::SettingData* _settingdata = nullptr;
    platform::ScreenOrientation _orientation = platform::ScreenOrientation::Portrait;
    float _bottomDrop = 0.0F;
    MenuFade _fade;
    ::SoundEffectMng* _soundMng = nullptr;
    bool isInited = false;
};
