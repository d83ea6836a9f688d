#include "platform/Material.h"

#include "platform/Scene.h"

namespace platform {

void Material::SetColor(Color color) {
    if (color == _color) {
        return;
    }
    _color = color;
    // Any number of images may draw with it.
    _scene.NoteLookChange(nullptr);
}

} // namespace platform
