#include "abacus/ScreenArrangement.h"

#include "abacus/LayoutSettingMenu.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"

void ScreenArrangement::Start() {
    _builtObjects.clear();
    for (const Placed& placed : Objects) {
        const platform::Transform* at = placed.object != nullptr ? &placed.object->transform() : nullptr;
        _builtObjects.push_back(at != nullptr ? Built{at->position(), at->localScale()} : Built{});
    }
    _builtCovers.clear();
    for (const Cover& cover : Covers) {
        const auto* rect = cover.object != nullptr ? cover.object->GetComponent<platform::UIRect>() : nullptr;
        _builtCovers.push_back(rect != nullptr ? rect->size() : platform::Vector2{});
    }
    // The stored portrait layout must be in place before a landscape one replaces it.
    if (LayoutMenu != nullptr) {
        LayoutMenu->InitLayout();
    }
    if (scene().camera().orientation() != _orientation) {
        Arrange(scene().camera().orientation());
    }
}

void ScreenArrangement::Update() {
    const platform::ScreenOrientation now = scene().camera().orientation();
    if (now != _orientation) {
        Arrange(now);
    }
}

bool ScreenArrangement::AtRest() const {
    return scene().camera().orientation() == _orientation;
}

void ScreenArrangement::Arrange(platform::ScreenOrientation orientation) {
    _orientation = orientation;
    const bool landscape = orientation == platform::ScreenOrientation::Landscape;
    for (std::size_t i = 0; i < Objects.size() && i < _builtObjects.size(); ++i) {
        const Placed& placed = Objects[i];
        if (placed.object == nullptr) {
            continue;
        }
        const Built& built = _builtObjects[i];
        platform::Transform& transform = placed.object->transform();
        if (!landscape) {
            transform.SetPosition(built.position);
            transform.SetLocalScale(built.scale);
            continue;
        }
        const Region& region = placed.region;
        const platform::Vector2 at =
            region.landscapeAnchor + (built.position.XY() - region.portraitAnchor) * region.scale;
        transform.SetPosition({at.x, at.y, built.position.z});
        transform.SetLocalScale({built.scale.x * region.scale, built.scale.y * region.scale, built.scale.z});
    }
    for (std::size_t i = 0; i < Covers.size() && i < _builtCovers.size(); ++i) {
        if (auto* rect = Covers[i].object != nullptr ? Covers[i].object->GetComponent<platform::UIRect>() : nullptr) {
            rect->SetSize(landscape ? Covers[i].landscapeSize : _builtCovers[i]);
        }
    }
    if (LayoutMenu != nullptr) {
        LayoutMenu->ArrangeFor(orientation);
    }
    platform::Canvas::ForceUpdateCanvases(scene());
    _onArranged.Invoke(orientation);
}
