#pragma once

#include "platform/Component.h"
#include "platform/Key.h"

#include <functional>
#include <utility>
#include <vector>

namespace platform {
class GameObject;
}

namespace app {

/// Turns the frame's keys into the taps they stand for. Each binding names a key, the object a tap
/// would go to (chosen when the key is pressed) and what the tap does there, which is the handler
/// the tap itself calls. A key acts through the first of its bindings, in the order they were made,
/// whose object a tap would reach at that moment (platform::TapWouldReach), and only there; where
/// no tap would reach any of them, the key does nothing. While the hold says so, every key does
/// nothing.
class KeyRouter : public platform::Component {
public:
    /// The object a key is for at this moment; null for none.
    using Target = std::function<platform::GameObject*()>;
    using Action = std::function<void(platform::GameObject&)>;

    void Bind(platform::Key key, Target target, Action act);
    /// The key clicks the button on `object` (a platform::Button), as a tap on it would.
    void BindButton(platform::Key key, platform::GameObject* object);
    /// Keys pressed while `busy` answers true are dropped.
    void HoldWhile(std::function<bool()> busy) { _busy = std::move(busy); }

    void Update() override;
    bool AtRest() const override;

private:
    struct Binding {
        platform::Key key;
        Target target;
        Action act;
    };

    void Route(platform::Key key);

    std::vector<Binding> _bindings;
    std::function<bool()> _busy;
};

} // namespace app
