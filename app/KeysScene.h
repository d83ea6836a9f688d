#pragma once

namespace platform {
class Scene;
}

namespace app {

/// Builds the "KeyRouter" and binds the keyboard to the taps it stands for: digits, Backspace, and
/// Delete or Escape on the keypad's keys; Enter or Space on the answer area; Escape on the close
/// button of an open result window, pop-up, advert, menu or page, and Enter on the quit pop-up's
/// quit button and on a practice round's "Next"; the left and right arrows on the grade beside the
/// chosen one in the test menu, and Enter on its start button; the same on the practice window's
/// keypads, enter keys, hand-in and start buttons, and Escape on its close button. Build it after every
/// object it binds but the advert's, which is looked up when Escape is pressed.
void BuildKeys(platform::Scene& scene);

} // namespace app
