#pragma once

namespace platform {
class Scene;
}

namespace app {

/// Builds the "KeyRouter" and binds the keyboard to the taps it stands for: digits, Backspace, and
/// Delete or Escape on the keypad's keys; Enter or Space on the answer area; Escape on the close
/// button of an open result window, pop-up, advert or menu, and Enter on the quit pop-up's quit
/// button; the left and right arrows on the grade beside the chosen one in the test menu, and Enter
/// on its start button. Build it after every
/// object it binds but the advert's, which is looked up when Escape is pressed.
void BuildKeys(platform::Scene& scene);

} // namespace app
