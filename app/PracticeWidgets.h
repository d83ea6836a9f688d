#pragma once

#include "platform/Vector.h"

#include <functional>
#include <string>

namespace platform {
class GameObject;
class Scene;
class Text;
} // namespace platform
class InputAnswerPanel;

namespace app {

/// Builders shared by the practice modes' panels. Positions are local to the practice window (700 x
/// 770 world units), whose panels all lie in the same place below its title.
inline constexpr platform::Vector3 PRACTICE_PANEL_AT{0.0F, -50.0F, 0.0F};
inline constexpr platform::Vector2 PRACTICE_PANEL_SIZE{700.0F, 660.0F};

/// A panel of the practice window, hidden until its mode shows it.
platform::GameObject& PracticePanel(platform::Scene& scene, std::string name, platform::GameObject& window);

/// A value label at height `y` between a "−" (`name` + "Down") and a "+" stepper (`name` + "Up"),
/// which call `step` with -1 and +1; with `far`, a "−1" and a "+1" pair further out ("DownMore",
/// "UpMore") call it with -`far` and `far`. The label is `name` + "Value".
platform::Text& StepperRow(platform::Scene& scene, const std::string& name, platform::GameObject& panel,
                           float y, const std::function<void(int)>& step, int far = 0);

/// The red "Start" of a mode's setting panel, `prefix` + "StartButton" at its foot, calling `start`.
void PracticeStartButton(platform::Scene& scene, const std::string& prefix, platform::GameObject& panel,
                         std::function<void()> start);

/// The box the answer typed on a practice keypad shows in, `prefix` + "AnswerBox" at height `y`, and
/// its text `prefix` + "Answer" at `fontSize`.
platform::Text& TypedAnswerBox(platform::Scene& scene, const std::string& prefix, platform::GameObject& panel,
                               float y, platform::Vector2 size, float fontSize);

/// A keypad at height `top` for its first row, the rows `pitch` apart: `prefix` + "Key0".."Key11"
/// holding 7 8 9 / 4 5 6 / 1 2 3 / Clear 0 Delete, and the enter key `prefix` + "KeyEnter" across
/// the foot, which calls `enter`. The keypad's component is on `prefix` + "InputAnswerPanel".
InputAnswerPanel& PracticeKeypad(platform::Scene& scene, const std::string& prefix,
                                 platform::GameObject& panel, float top, std::function<void()> enter,
                                 float pitch = 76.0F);

} // namespace app
