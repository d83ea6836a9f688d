#pragma once

#include "platform/Color.h"

namespace platform {

/// A colour that many images draw with: one write recolours every one of them in the same frame.
/// The scene owns its materials (Scene::CreateMaterial); images and components hold plain pointers
/// that stay valid for the life of the scene.
class Material {
public:
    explicit Material(Color initial = {}) : color(initial) {}

    Color color;
};

} // namespace platform
