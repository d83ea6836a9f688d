#include "platform/GameObject.h"

#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"

namespace platform {
namespace {

/// Keeps the first component of type T that is added.
template <typename T> void KeepFirst(T*& slot, Component& component) {
    if (slot == nullptr) {
        slot = dynamic_cast<T*>(&component);
    }
}

} // namespace

void GameObject::SetActive(bool active) {
    if (_active == active) {
        return;
    }
    _active = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = _transform.parent();
    const bool now = _active && (parent == nullptr || parent->gameObject()._activeInHierarchy);
    if (now == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = now;
    _scene.NoteActivityChange();
    // Index loops: a hook may add components or reparent objects while the change passes down.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _scene.RefreshLive(*_components[i]);
    }
    for (int i = 0; i < _transform.childCount(); ++i) {
        _transform.GetChild(i)->gameObject().RefreshActiveInHierarchy();
    }
}

void GameObject::Register(Component& component) {
    KeepFirst(_rect, component);
    KeepFirst(_image, component);
    KeepFirst(_text, component);
    KeepFirst(_group, component);
    KeepFirst(_toggle, component);
    KeepFirst(_slider, component);
    PointerTarget target{&component,
                         dynamic_cast<IPointerEnterHandler*>(&component),
                         dynamic_cast<IPointerExitHandler*>(&component),
                         dynamic_cast<IPointerDownHandler*>(&component),
                         dynamic_cast<IPointerUpHandler*>(&component),
                         dynamic_cast<IPointerClickHandler*>(&component)};
    if (target.enter != nullptr || target.exit != nullptr || target.down != nullptr || target.up != nullptr ||
        target.click != nullptr) {
        _pointerTargets.push_back(target);
    }
    _scene.Register(component);
}

} // namespace platform
