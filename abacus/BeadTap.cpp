#include "abacus/BeadTap.h"

#include "platform/BoxCollider.h"
#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

void BeadTap::Begin(platform::Vector3 point, bool pressedHere) {
    _start = point;
    _elapsed = 0.0F;
    _farthest = 0.0F;
    // A press that starts at no number has nothing to measure from, and one that slid in was no
    // press on this bead: either can only be a drag.
    if (!pressedHere || !std::isfinite(point.x) || !std::isfinite(point.y)) {
        _farthest = std::numeric_limits<float>::infinity();
    }
}

void BeadTap::Follow(platform::Vector3 point, float deltaTime) {
    _elapsed += deltaTime;
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        return;
    }
    const float dx = point.x - _start.x;
    const float dy = point.y - _start.y;
    _farthest = std::max(_farthest, std::sqrt(dx * dx + dy * dy));
}

bool BeadTap::IsTap(float beadHeight) const {
    return _elapsed <= MAX_SECONDS && _farthest < beadHeight;
}

float BeadTap::HeightOf(const platform::Component& bead) {
    const auto* collider = bead.gameObject().GetComponent<platform::BoxCollider>();
    return collider != nullptr ? collider->WorldBounds().half.y * 2.0F : 0.0F;
}
