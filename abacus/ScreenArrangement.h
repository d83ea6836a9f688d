#pragma once

#include "platform/Component.h"
#include "platform/EventSink.h"
#include "platform/ScreenOrientation.h"
#include "platform/Vector.h"

#include <vector>

namespace platform {
class GameObject;
}
class LayoutSettingMenu;

/// Moves the scene between its portrait arrangement (the one it is built in) and its landscape one
/// when the camera's screen turns, and on a portrait screen taller than the reference moves the
/// objects that belong at the bottom down to the screen's bottom edge. The switch happens in the
/// first frame that sees the new shape, all at once, and touches nothing but places and sizes, so a
/// test under way goes on as it was.
class ScreenArrangement : public platform::Component {
public:
    /// A part of the screen that moves as one: a portrait point p goes to
    /// landscapeAnchor + (p - portraitAnchor) * scale, and sizes are multiplied by scale.
    struct Region {
        platform::Vector2 portraitAnchor;
        platform::Vector2 landscapeAnchor;
        float scale = 1.0F;
    };
    /// An object and the region it belongs to. An object whose parent is placed too comes after
    /// it: it keeps to its own region, whatever its parent's.
    struct Placed {
        platform::GameObject* object = nullptr;
        Region region;
        /// Kept at the same height above the screen's bottom edge on a tall portrait screen.
        bool keepsToBottom = false;
    };
    /// A full-screen rectangle (a dimming background) that must cover the whole screen in either
    /// orientation: its UIRect takes `landscapeSize` in landscape and its built size in portrait,
    /// lengthened to a tall screen's ends.
    struct Cover {
        platform::GameObject* object = nullptr;
        platform::Vector2 landscapeSize;
    };

    std::vector<Placed> Objects;
    std::vector<Cover> Covers;
    /// Places the question window and the abacus panel for each orientation; the panel keeps to
    /// the bottom.
    LayoutSettingMenu* LayoutMenu = nullptr;

    /// Records the portrait places, then arranges for the screen as it is.
    void Start() override;
    /// Rearranges when the camera's orientation changed since the last frame.
    void Update() override;
    /// Nothing to do until the screen turns.
    bool AtRest() const override;

    platform::ScreenOrientation orientation() const { return _orientation; }
    /// World units the objects that keep to the bottom are moved down by; 0 but on a tall screen.
    float bottomDrop() const { return _bottomDrop; }
    /// Raised after every switch, with the new orientation.
    platform::EventSink<platform::ScreenOrientation> onArrangedEvent() {
        return platform::EventSink{_onArranged};
    }

private:
    struct Built {
        platform::Vector3 position;
        platform::Vector3 scale;
        /// The parent's world scale; 1 for a top-level object.
        platform::Vector3 parentScale{1.0F, 1.0F, 1.0F};
    };

    /// The orientation and the bottom drop the camera's screen asks for.
    platform::ScreenOrientation WantedOrientation() const;
    float WantedBottomDrop() const;
    bool Arranged() const;
    void Arrange();

    std::vector<Built> _builtObjects;
    std::vector<platform::Vector2> _builtCovers;
    platform::ScreenOrientation _orientation = platform::ScreenOrientation::Portrait;
    float _bottomDrop = 0.0F;
    platform::Event<platform::ScreenOrientation> _onArranged;
};
