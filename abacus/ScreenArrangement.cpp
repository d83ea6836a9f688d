/*
 * Records every listed object's place and scale and every cover's size in Start, then derives each
 * arrangement from those records rather than from the current state, so switching back and forth
 * adds no drift. Update compares the orientation and bottom drop the camera asks for with the pair
 * last applied, and calls Arrange when they differ. Arrange places objects, then covers, then the
 * layout menu, and raises the event last, when all of them are in place.
 */
#include "abacus/ScreenArrangement.h"

#include "abacus/LayoutSettingMenu.h"
#include "platform/Camera.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ReferenceScreen.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"

namespace {

platform::Vector3 ParentScale(const platform::Transform& transform) {
    const platform::Transform* parent = transform.parent();
    return parent != nullptr ? parent->lossyScale() : platform::Vector3{1.0F, 1.0F, 1.0F};
}

} // namespace

void ScreenArrangement::Start() {
    _builtObjects.clear();
    for (const Placed& placed : Objects) {
        const platform::Transform* at = placed.object != nullptr ? &placed.object->transform() : nullptr;
        Built built;
        if (at != nullptr) {
            built = {at->position(), at->localScale(), ParentScale(*at)};
        }
        // A null object still gets a record, since Arrange pairs the two lists by index.
        _builtObjects.push_back(built);
    }
    _builtCovers.clear();
    for (const Cover& cover : Covers) {
        const auto* rect = platform::ComponentOf<platform::UIRect>(cover.object);
        _builtCovers.push_back(rect != nullptr ? rect->size() : platform::Vector2{});
    }
    // The stored portrait layout must be in place before a landscape one replaces it.
    if (LayoutMenu != nullptr) {
        LayoutMenu->InitLayout();
    }
    // The fields start as portrait with no drop, so on such a screen nothing is moved and no event
    // is raised here.
    if (!Arranged()) {
        Arrange();
    }
}

void ScreenArrangement::Update() {
    if (!Arranged()) {
        Arrange();
    }
}

bool ScreenArrangement::AtRest() const {
    return Arranged();
}

platform::ScreenOrientation ScreenArrangement::WantedOrientation() const {
    return scene().camera().orientation();
}

float ScreenArrangement::WantedBottomDrop() const {
    if (WantedOrientation() != platform::ScreenOrientation::Portrait) {
        return 0.0F;
    }
    // The camera shows orthographicSize above and below its centre, where the reference is centred: a
    // portrait screen that shows more than its height is tall. Less than half a unit is the rounding
    // of a screen of the reference's own shape.
    constexpr float LEAST_DROP = 0.5F;
    // With a reference height of 1000, an orthographicSize of 600 gives 600 - 500 = 100 units
    // beyond the reference at the bottom, and as many at the top.
    const float drop = scene().camera().orthographicSize - platform::REFERENCE_SCREEN.y * 0.5F;
    return drop >= LEAST_DROP ? drop : 0.0F;
}

bool ScreenArrangement::Arranged() const {
    // Exact comparison of the floats holds because _bottomDrop was stored from the same
    // calculation.
    return WantedOrientation() == _orientation && WantedBottomDrop() == _bottomDrop;
}

void ScreenArrangement::Arrange() {
    // Both are stored before anything moves, so a handler of the event reads the new values from
    // orientation() and bottomDrop().
    _orientation = WantedOrientation();
    _bottomDrop = WantedBottomDrop();
    const platform::ScreenOrientation orientation = _orientation;
    const bool landscape = orientation == platform::ScreenOrientation::Landscape;
    for (std::size_t i = 0; i < Objects.size() && i < _builtObjects.size(); ++i) {
        const Placed& placed = Objects[i];
        if (placed.object == nullptr) {
            continue;
        }
        const Built& built = _builtObjects[i];
        platform::Transform& transform = placed.object->transform();
        if (!landscape) {
            const float drop = placed.keepsToBottom ? _bottomDrop : 0.0F;
            transform.SetPosition({built.position.x, built.position.y - drop, built.position.z});
            transform.SetLocalScale(built.scale);
            continue;
        }
        const Region& region = placed.region;
        const platform::Vector2 at =
            region.landscapeAnchor + (built.position.XY() - region.portraitAnchor) * region.scale;
        transform.SetPosition({at.x, at.y, built.position.z});
        // The region's scale on the object's world scale, whatever its parent's landscape scale.
        const platform::Vector3 parent = ParentScale(transform);
        // With a region scale of 0.5 and a parent already shrunk from 1 to 0.5, the factor is 0.5
        // * 1 / 0.5 = 1: the child inherits the shrink. This reads the parent's new scale, hence
        // the rule that parents come first in Objects. A parent scale of zero skips the division.
        const float kx = parent.x != 0.0F ? region.scale * built.parentScale.x / parent.x : region.scale;
        const float ky = parent.y != 0.0F ? region.scale * built.parentScale.y / parent.y : region.scale;
        transform.SetLocalScale({built.scale.x * kx, built.scale.y * ky, built.scale.z});
    }
    for (std::size_t i = 0; i < Covers.size() && i < _builtCovers.size(); ++i) {
        if (auto* rect =
                Covers[i].object != nullptr ? Covers[i].object->GetComponent<platform::UIRect>() : nullptr) {
            // On a tall screen a cover reaches both ends.
            rect->SetSize(landscape ? Covers[i].landscapeSize
                                    : _builtCovers[i] + platform::Vector2{0.0F, 2.0F * _bottomDrop});
        }
    }
    if (LayoutMenu != nullptr) {
        LayoutMenu->ArrangeFor(orientation, _bottomDrop);
    }
    platform::Canvas::ForceUpdateCanvases(scene());
    _onArranged.Invoke(orientation);
}
