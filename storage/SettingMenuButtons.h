#pragma once

#include "platform/Component.h"

/// The group of settings buttons: fades in and out through its own group. A fade-out leaves the
/// panel blocking the pointer; only a completed fade-in sets blocking (back) on.
class SettingMenuButtons : public platform::Component {
public:
    void Start() override;
    void Update() override;
    bool AtRest() const override { return !isChanging; }

    /// Fades in from alpha 0, restarting any fade under way.
    void EnableWindow();
    /// Fades out from alpha 1, restarting any fade under way.
    void DisableWindow();

    bool IsChanging() const { return isChanging; }

private:
    bool isChanging = false;
    /// Direction of the fade: true fades in.
    bool isWindowEnabled = true;
    /// Seconds a fade takes.
    float windowChangeTime = 0.3F;
    float timeTmp = 0.0F;
};
