#pragma once

#include "platform/Color.h"

namespace platform {

class Scene;

/// A colour that many images draw with: one write recolours every one of them in the same frame.
/// The scene owns its materials (Scene::CreateMaterial); images and components hold plain pointers
/// that stay valid for the life of the scene.
class Material {
public:
    Material(Scene& scene, Color initial) : _scene(scene), _color(initial) {}
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    Color color() const { return _color; }
    void SetColor(Color color);

private:
    Scene& _scene;
    Color _color;
};

} // namespace platform
