#pragma once

namespace platform {
class GameObject;
class Scene;
} // namespace platform

class ScreenArrangement;

namespace app {

struct MenuObjects;

/// Builds the switch between the portrait screen and the landscape one (1280x720 world units): the
/// test menu, the question window and the settings window on the left half, the abacus with its row
/// of buttons and the layout menu on the right half, the result windows, pop-ups and adverts centred.
/// The test menu's warnings are measured again after every switch. Call it once every other object
/// is made but the advert placeholders, which must stay the last objects made.
ScreenArrangement& BuildScreenArrangement(platform::Scene& scene, platform::GameObject& abacusPanel,
                                          platform::GameObject& questionWindow, const MenuObjects& menus);

/// The advert placeholders, centred like the pop-ups.
void ArrangeAdverts(ScreenArrangement& arrangement, platform::GameObject& adverts);

} // namespace app
