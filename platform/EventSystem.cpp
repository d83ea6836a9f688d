#include "platform/EventSystem.h"

#include "platform/PointerHandlers.h"
#include "platform/Scene.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

/// The first object from `object` up its parent chain that carries a handler of type H.
template <typename H> GameObject* HandlerObject(GameObject* object) {
    for (GameObject* o = object; o != nullptr;) {
        if (o->GetComponent<H>() != nullptr) {
            return o;
        }
        Transform* parent = o->transform().parent();
        o = parent != nullptr ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

/// Calls `call` on every handler of type H on the first object of the chain that has one.
template <typename H, typename Call> GameObject* Dispatch(GameObject* object, Call call) {
    GameObject* target = HandlerObject<H>(object);
    if (target == nullptr) {
        return nullptr;
    }
    // Handlers are looked up by index: a handler may not add components, but the list is the object's.
    const auto& components = target->components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (auto* handler = dynamic_cast<H*>(components[i].get())) {
            call(*handler);
        }
    }
    return target;
}

bool IsLive(GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

} // namespace

GameObject* EventSystem::HitAt(const Touch& touch) const {
    if (GameObject* ui = _scene.HitTestUI(touch.position)) {
        return ui;
    }
    std::array<RaycastHit, 1> hits{};
    if (_scene.RaycastNonAlloc(touch.position, hits) > 0) {
        return &hits[0].collider->gameObject();
    }
    return nullptr;
}

EventSystem::Pointer& EventSystem::PointerFor(int fingerId) {
    for (Pointer& pointer : _pointers) {
        if (pointer.fingerId == fingerId) {
            return pointer;
        }
    }
    _pointers.push_back(Pointer{fingerId});
    return _pointers.back();
}

void EventSystem::Process() {
    for (Pointer& pointer : _pointers) {
        pointer.seen = false;
    }
    const auto& touches = _scene.input().touches();
    for (std::size_t index = 0; index < touches.size(); ++index) {
        const Touch& touch = touches[index];
        Pointer& pointer = PointerFor(touch.fingerId);
        pointer.seen = true;
        const PointerEventData data{static_cast<int>(index), touch.position};
        GameObject* hit = HitAt(touch);

        if (hit != pointer.hovered) {
            if (IsLive(pointer.hovered)) {
                Dispatch<IPointerExitHandler>(pointer.hovered, [&](auto& h) { h.OnPointerExit(data); });
            }
            pointer.hovered = hit;
            if (hit != nullptr) {
                Dispatch<IPointerEnterHandler>(hit, [&](auto& h) { h.OnPointerEnter(data); });
            }
        }
        if (touch.phase == TouchPhase::Began) {
            GameObject* down = Dispatch<IPointerDownHandler>(hit, [&](auto& h) { h.OnPointerDown(data); });
            GameObject* click = HandlerObject<IPointerClickHandler>(hit);
            pointer.pressed = click != nullptr ? click : down;
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            GameObject* pressed = pointer.pressed;
            pointer.pressed = nullptr;
            if (IsLive(pressed)) {
                Dispatch<IPointerUpHandler>(pressed, [&](auto& h) { h.OnPointerUp(data); });
                if (touch.phase == TouchPhase::Ended && HandlerObject<IPointerClickHandler>(hit) == pressed) {
                    Dispatch<IPointerClickHandler>(pressed, [&](auto& h) { h.OnPointerClick(data); });
                }
            }
            if (IsLive(pointer.hovered)) {
                Dispatch<IPointerExitHandler>(pointer.hovered, [&](auto& h) { h.OnPointerExit(data); });
            }
            pointer.hovered = nullptr;
            pointer.seen = false;
        }
    }
    std::erase_if(_pointers, [](const Pointer& pointer) { return !pointer.seen; });
}

} // namespace platform
