#pragma once

#include "platform/Component.h"

#include <array>

class PopupWindow;

namespace platform {
class GameObject;
}

namespace web {

/// Tells the page once a visit, when the first test's result window begins to open: the moment the
/// records first hold something a learner would miss, and the page asks the browser to keep them.
class FirstResultWatch : public platform::Component {
public:
    /// The three test kinds' result windows, each carrying a PopupWindow.
    std::array<platform::GameObject*, 3> ResultWindows{};

    void Start() override;
    void Update() override;

private:
    std::array<const PopupWindow*, 3> _popups{};
    bool _told = false;
};

} // namespace web
