/*
 * Keeps each object's cached state in step with its flag, parent and components. A change of
 * activity runs down the transform tree, with the scene refreshing each object's components before
 * its children are visited. Register files a newly added component under its kinds and then hands
 * it to the scene.
 */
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

/// Keeps the first component of a kind that is added.
template <typename T> void KeepFirst(T*& slot, T* component) {
    // Later components of the same kind do not replace the first, so GetComponent returns the
    // earliest.
    if (slot == nullptr) {
        slot = component;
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
    // Children depend on this object only through this value, so an unchanged one ends the
    // descent: activating a child of an inactive parent stops here.
    if (now == _activeInHierarchy) {
        return;
    }
    // Set before the descent, because each child reads it from its parent.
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

void GameObject::Register(Component& component, const ComponentKinds& kinds) {
    KeepFirst(_rect, kinds.rect);
    KeepFirst(_image, kinds.image);
    KeepFirst(_text, kinds.text);
    KeepFirst(_group, kinds.group);
    KeepFirst(_toggle, kinds.toggle);
    KeepFirst(_slider, kinds.slider);
    KeepFirst(_fitter, kinds.fitter);
    KeepFirst(_row, kinds.row);
    const PointerTarget& target = kinds.pointer;
    if (target.enter != nullptr || target.exit != nullptr || target.down != nullptr || target.up != nullptr ||
        target.click != nullptr) {
        _pointerTargets.push_back(target);
    }
    // Comes last, so the object's own slots are already filled when the scene learns of the
    // component.
    _scene.Register(component, kinds.collider);
}

} // namespace platform
