#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ScreenOrientation.h"
#include "platform/Vector.h"

#include <vector>

namespace platform {
class GameObject;
}
class LayoutSettingMenu;

/// Moves the scene between its portrait arrangement (the one it is built in) and its landscape one
/// when the camera's screen turns. The switch happens in the first frame that sees the new shape,
/// all at once, and touches nothing but places and sizes, so a test under way goes on as it was.
class ScreenArrangement : public platform::Component {
public:
    /// A part of the screen that moves as one: a portrait point p goes to
    /// landscapeAnchor + (p - portraitAnchor) * scale, and sizes are multiplied by scale.
    struct Region {
        platform::Vector2 portraitAnchor;
        platform::Vector2 landscapeAnchor;
        float scale = 1.0F;
    };
    /// A top-level object (no parent) and the region it belongs to.
    struct Placed {
        platform::GameObject* object = nullptr;
        Region region;
    };
    /// A full-screen rectangle (a dimming background) that must cover the whole screen in either
    /// orientation: its UIRect takes `landscapeSize` in landscape and its built size in portrait.
    struct Cover {
        platform::GameObject* object = nullptr;
        platform::Vector2 landscapeSize;
    };

    std::vector<Placed> Objects;
    std::vector<Cover> Covers;
    /// Places the question window and the abacus panel for each orientation.
    LayoutSettingMenu* LayoutMenu = nullptr;

    /// Records the portrait places, then arranges for the screen as it is.
    void Start() override;
    /// Rearranges when the camera's orientation changed since the last frame.
    void Update() override;
    /// Nothing to do until the screen turns.
    bool AtRest() const override;

    platform::ScreenOrientation orientation() const { return _orientation; }
    /// Raised after every switch, with the new orientation.
    platform::Event<platform::ScreenOrientation>& onArrangedEvent() { return _onArranged; }

private:
    struct Built {
        platform::Vector3 position;
        platform::Vector3 scale;
    };

    void Arrange(platform::ScreenOrientation orientation);

    std::vector<Built> _builtObjects;
    std::vector<platform::Vector2> _builtCovers;
    platform::ScreenOrientation _orientation = platform::ScreenOrientation::Portrait;
    platform::Event<platform::ScreenOrientation> _onArranged;
};
