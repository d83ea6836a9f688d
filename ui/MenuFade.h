#pragma once

namespace platform {
class UIGroup;
}

/// One frame of a menu's fade: the time advances by `deltaTime` and the alpha follows it linearly
/// over `duration` seconds, up when `fadingIn`, down otherwise. A fade in ends with blocks-input on,
/// so the menu takes touches only once it is fully there; a fade out leaves blocks-input alone (the
/// menu turns it off when it starts closing). Returns whether the fade goes on. Without a group the
/// fade ends at once.
bool StepMenuFade(platform::UIGroup* group, float& time, float duration, float deltaTime, bool fadingIn);
