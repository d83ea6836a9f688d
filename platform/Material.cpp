#include "platform/Material.h"

#include "platform/Scene.h"

namespace platform {

void Material::SetColor(Color color) {
    if (color == _color) {
        return;
    }
    _color = color;
    _scene.NoteLookChange();
}

} // namespace platform
