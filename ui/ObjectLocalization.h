#pragma once

#include "platform/Component.h"

#include <vector>

namespace platform {
class GameObject;
}

/// Shows the parts of a screen made for the app's language and hides those made for the other one,
/// once, when first enabled.
class ObjectLocalization : public platform::Component {
public:
    std::vector<platform::GameObject*> ObjectJ;
    std::vector<platform::GameObject*> ObjectE;

    void Start() override;
};
