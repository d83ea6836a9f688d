/*
 * Keeps the key bindings in a list and matches the frame's pressed keys against it. Targets are
 * functions, called only when their key is routed, so a binding can follow changes on the screen.
 * A binding whose target is null or out of reach is passed over, and the search goes on to the
 * next one for that key.
 */
#include "app/KeyRouter.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/TapReach.h"
#include "platform/ui/Button.h"

#include <utility>

namespace app {

void KeyRouter::Bind(platform::Key key, Target target, Action act) {
    _bindings.push_back({key, std::move(target), std::move(act)});
}

// Makes no binding for a null object or one without a button, so callers can pass a lookup's
// result unchecked.
void KeyRouter::BindButton(platform::Key key, platform::GameObject* object) {
    if (object == nullptr || object->GetComponent<platform::Button>() == nullptr) {
        return;
    }
    Bind(
        key, [object] { return object; },
        [](platform::GameObject& button) { button.GetComponent<platform::Button>()->Submit(); });
}

void KeyRouter::Update() {
    // Each key asks afresh: the one before it may have opened or closed what the next one reaches,
    // or set a pop-up moving.
    for (const platform::Key key : GetInput().keys()) {
        if (_busy && _busy()) {
            return;
        }
        Route(key);
    }
}

bool KeyRouter::AtRest() const {
    return GetInput().keys().empty();
}

void KeyRouter::Route(platform::Key key) {
    for (const Binding& binding : _bindings) {
        if (binding.key != key) {
            continue;
        }
        platform::GameObject* target = binding.target();
        if (target != nullptr && platform::TapWouldReach(scene(), *target)) {
            binding.act(*target);
            return;
        }
    }
}

} // namespace app
