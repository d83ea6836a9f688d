#pragma once

namespace platform {
class UIGroup;
}

/// The fade in and out of a menu panel through its group. The alpha follows the time linearly; a
/// fade in ends with blocks-input on, so the menu takes touches only once it is fully there, and a
/// fade out turns blocks-input off as it starts. Every fade starts from time 0.
struct MenuFade {
    /// Seconds since the fade started.
    float timeTmp = 0.0F;
    bool isChanging = false;
    /// The direction: true while fading in.
    bool isWindowEnabled = true;

    void FadeIn();
    void FadeOut(platform::UIGroup* group);
    /// One frame of `deltaTime` seconds of a fade lasting `duration` seconds. Without a group the fade
    /// ends at once.
    void Step(platform::UIGroup* group, float duration, float deltaTime);
};
