#pragma once

#include "platform/Component.h"

/// The settings menu window: unfolds and folds vertically, linearly in time. Folded to zero height
/// until its first EnableWindow.
class SettingMenuWindow : public platform::Component {
public:
    /// Seconds an unfold or a fold takes.
    float WINDOW_CHANGE_TIME = 0.3F;

    void Start() override;
    void Update() override;
    bool AtRest() const override { return !isChanging; }

    /// Unfolds from zero height, restarting any animation under way.
    void EnableWindow();
    /// Folds from full height, restarting any animation under way.
    void DisableWindow();

    bool IsChanging() const { return isChanging; }
    /// Unfolding, unfolded, or folded at start: the direction the window last went.
    bool IsWindowEnabled() const { return isWindowEnabled; }

private:
    void SetHeightScale(float y);

    bool isChanging = false;
    /// Direction: true unfolds.
    bool isWindowEnabled = true;
    float timeTmp = 0.0F;
};
