#pragma once

#include "abacus/LayoutTouchWindow.h"
#include "platform/Vector.h"

namespace platform {
class GameObject;
}

/// The question window's placement: dragged and pinched like the abacus panel while the layout menu
/// is open (nothing follows it), shown and hidden with a fade. Its start also counts the launch for
/// the rating request and opens the rating pop-up when the request is due.
///
/// The window's object carries a UIRect and an alpha/interactable/blocks-input group.
class MainWindowLayout : public LayoutTouchWindow {
public:
    /// An inner window with its own group, switched by SetEnable and SetDisable.
    platform::GameObject* MainWindow = nullptr;
    /// Carries the RateReqData of the rating request.
    platform::GameObject* RateReqData = nullptr;
    /// The rating pop-up, carrying a PopupWindow.
    platform::GameObject* RatingWindow = nullptr;
    /// Seconds.
    float windowChangeTime = 0.3F;

    void Start() override;
    /// The fade, then the move step, then the pinch step, then the wheel.
    void Update() override;
    bool AtRest() const override { return !isChanging && !_isMoving && !_isPinching; }

    /// Records the start position and scale; runs once.
    void InitLayout();
    /// Places and scales the window and shows or hides it at once, without a fade.
    void SetLayout(platform::Vector3 posi, platform::Vector3 scale, bool visible);
    platform::Vector3 GetLayoutPosi() const;
    platform::Vector3 GetLayoutScale() const;
    /// Fades the window in; a fade out under way turns back from where it is.
    void EnableWindow();
    /// Fades the window out and stops it blocking touches at once.
    void DisableWindow();
    /// Blocks-input of MainWindow's group on.
    void SetEnable();
    /// Blocks-input of MainWindow's group off.
    void SetDisable();
    void StartChangeLayout();
    void FinishChangeLayout();
    /// Stops any move, pinch and fade and puts the window back, shown, where it was at start.
    void SetDefault();

    bool IsChanging() const { return isChanging; }
    bool IsWindowEnabled() const { return isWindowEnabled; }

protected:
    platform::Vector3 ReferenceScale() const override { return _defaultScale; }
    void MouseReleased() override;

private:
    void FadeStep();

    /// Seconds into the current fade. Starting at 0.5 delays the first fade after start by 0.2 s: the
    /// fade mirrors it to 0.3 - 0.5 = -0.2 s, so the alpha holds that long before it moves.
    float _timeTmp = 0.5F;
    bool isChanging = false;
    bool isWindowEnabled = true;
    platform::Vector3 _defaultPosiWorld;
    platform::Vector3 _defaultScale;
    bool _isInited = false;
};
