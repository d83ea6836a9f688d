/*
 * Passes a component's requests on to its object's scene. The scene accessors need the component
 * to be attached to an object, while SetEnabled and NoteLookChange also work before that.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace platform {

Scene& Component::scene() const {
    return _gameObject->scene();
}
void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // Before attachment only the flag changes; there is no scene to tell.
    if (_gameObject != nullptr) {
        scene().NoteActivityChange();
        scene().RefreshLive(*this);
    }
}
float Component::DeltaTime() const {
    return scene().deltaTime();
}
const Input& Component::GetInput() const {
    return scene().input();
}
Camera& Component::MainCamera() const {
    return scene().camera();
}
void Component::NoteLookChange() const {
    if (_gameObject != nullptr) {
        scene().NoteLookChange(_gameObject);
    }
}

} // namespace platform
