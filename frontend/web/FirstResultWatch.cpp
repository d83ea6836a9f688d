/*
 * Looks up the result windows' popups once at the start, then checks them on each update until one
 * is opening.
 */
#include "frontend/web/FirstResultWatch.h"

#include "frontend/web/BrowserCalls.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "ui/PopupWindow.h"

#include <algorithm>

namespace web {

void FirstResultWatch::Start() {
    std::transform(ResultWindows.begin(), ResultWindows.end(), _popups.begin(), [](platform::GameObject* window) {
        return platform::ComponentOf<PopupWindow>(window);
    });
}

void FirstResultWatch::Update() {
    if (_told) {
        return;
    }
    const bool opening = std::any_of(_popups.begin(), _popups.end(), [](const PopupWindow* popup) {
        // An entry is null where the lookup found no popup; it counts as not opening.
        return popup != nullptr && popup->IsOpening;
    });
    if (opening) {
        // Never reset, so later openings are not reported.
        _told = true;
        soroban_page_first_result();
    }
}

} // namespace web
