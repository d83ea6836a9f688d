#include "platform/EventSystem.h"

#include "platform/GuardedCall.h"
#include "platform/PointerHandlers.h"
#include "platform/Scene.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace platform {
namespace {

/// The first object from `object` up its parent chain that has a handler in slot `Slot`.
template <auto Slot> GameObject* HandlerObject(GameObject* object) {
    for (GameObject* o = object; o != nullptr;) {
        for (const PointerTarget& target : o->pointerTargets()) {
            if (target.*Slot != nullptr) {
                return o;
            }
        }
        Transform* parent = o->transform().parent();
        o = parent != nullptr ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

/// Calls `call` on every handler in slot `Slot` of the first object of the chain that has one. A
/// handler that throws is logged and the next one still runs.
template <auto Slot, typename Call>
GameObject* Dispatch(GameObject* object, std::string_view hook, Call call) {
    GameObject* target = HandlerObject<Slot>(object);
    if (target == nullptr) {
        return nullptr;
    }
    // Looked up by index: a handler may add components to the object, which may add handlers.
    const auto& targets = target->pointerTargets();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const PointerTarget handlerOf = targets[i];
        if (auto* handler = handlerOf.*Slot) {
            GuardedCall(*handlerOf.component, hook, [&] { call(*handler); });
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
                Dispatch<&PointerTarget::exit>(pointer.hovered, "OnPointerExit",
                                               [&](auto& h) { h.OnPointerExit(data); });
            }
            pointer.hovered = hit;
            if (hit != nullptr) {
                Dispatch<&PointerTarget::enter>(hit, "OnPointerEnter",
                                                [&](auto& h) { h.OnPointerEnter(data); });
            }
        }
        if (touch.phase == TouchPhase::Began) {
            GameObject* down =
                Dispatch<&PointerTarget::down>(hit, "OnPointerDown", [&](auto& h) { h.OnPointerDown(data); });
            GameObject* click = HandlerObject<&PointerTarget::click>(hit);
            pointer.pressed = click != nullptr ? click : down;
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            GameObject* pressed = pointer.pressed;
            pointer.pressed = nullptr;
            if (IsLive(pressed)) {
                Dispatch<&PointerTarget::up>(pressed, "OnPointerUp", [&](auto& h) { h.OnPointerUp(data); });
                if (touch.phase == TouchPhase::Ended &&
                    HandlerObject<&PointerTarget::click>(hit) == pressed) {
                    Dispatch<&PointerTarget::click>(pressed, "OnPointerClick",
                                                    [&](auto& h) { h.OnPointerClick(data); });
                }
            }
            if (IsLive(pointer.hovered)) {
                Dispatch<&PointerTarget::exit>(pointer.hovered, "OnPointerExit",
                                               [&](auto& h) { h.OnPointerExit(data); });
            }
            pointer.hovered = nullptr;
            pointer.seen = false;
        }
    }
    std::erase_if(_pointers, [](const Pointer& pointer) { return !pointer.seen; });
}

} // namespace platform
