/*
 * Process walks the frame's touches in order, finds the object under each and compares it with
 * what that finger's Pointer record remembers from earlier frames, sending the notifications that
 * follow. Each notification climbs from the object to its nearest ancestor with a matching
 * handler. Handlers may change the scene, so the hit-test snapshot shared by the touches is marked
 * stale whenever one has been called.
 */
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
    // The search starts at the object itself and does not look at active flags; callers check
    // those with IsLive where an object was remembered from earlier.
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
    // The size is read again on each pass, so handlers added during the loop are called too.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Copied, because a handler that adds another can make the vector reallocate and leave a
        // reference into it dangling.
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

GameObject* EventSystem::HitAt(const Touch& touch) {
    if (!_snapshotCurrent) {
        _snapshot.Take(_scene);
        _snapshotCurrent = true;
    }
    return _snapshot.HitAt(_scene, touch.position);
}

template <auto Slot, typename Call>
GameObject* EventSystem::Notify(GameObject* object, std::string_view hook, Call call) {
    GameObject* target = Dispatch<Slot>(object, hook, call);
    // With no handler found nothing ran, so the snapshot still holds for the next touch.
    if (target != nullptr) {
        _snapshotCurrent = false;
    }
    return target;
}

EventSystem::Pointer& EventSystem::PointerFor(int fingerId) {
    for (Pointer& pointer : _pointers) {
        if (pointer.fingerId == fingerId) {
            return pointer;
        }
    }
    // Growing the vector can move the records, so a returned reference is good only until the next
    // call that adds one.
    _pointers.push_back(Pointer{fingerId});
    return _pointers.back();
}

void EventSystem::Process() {
    // The scene may have changed since the last frame, so the first touch takes a new snapshot.
    _snapshotCurrent = false;
    for (Pointer& pointer : _pointers) {
        pointer.seen = false;
    }
    const auto& touches = _scene.input().touches();
    for (std::size_t index = 0; index < touches.size(); ++index) {
        const Touch& touch = touches[index];
        Pointer& pointer = PointerFor(touch.fingerId);
        pointer.seen = true;
        // The first value is the touch's place in this frame's list, not its finger id.
        const PointerEventData data{static_cast<int>(index), touch.position};
        GameObject* hit = HitAt(touch);

        // Compares the objects hit, not their handlers: sliding between two children of one
        // handling parent sends that parent an exit and then an enter.
        if (hit != pointer.hovered) {
            // An object deactivated since it was hovered gets no exit.
            if (IsLive(pointer.hovered)) {
                Notify<&PointerTarget::exit>(pointer.hovered, "OnPointerExit",
                                             [&](auto& h) { h.OnPointerExit(data); });
            }
            pointer.hovered = hit;
            if (hit != nullptr) {
                Notify<&PointerTarget::enter>(hit, "OnPointerEnter",
                                              [&](auto& h) { h.OnPointerEnter(data); });
            }
        }
        if (touch.phase == TouchPhase::Began) {
            GameObject* down =
                Notify<&PointerTarget::down>(hit, "OnPointerDown", [&](auto& h) { h.OnPointerDown(data); });
            GameObject* click = HandlerObject<&PointerTarget::click>(hit);
            // The click handler's object takes precedence over the one that received the down, so
            // a button is remembered as pressed even when a child handled the down.
            pointer.pressed = click != nullptr ? click : down;
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            GameObject* pressed = pointer.pressed;
            pointer.pressed = nullptr;
            if (IsLive(pressed)) {
                Notify<&PointerTarget::up>(pressed, "OnPointerUp", [&](auto& h) { h.OnPointerUp(data); });
                // A click needs the release to resolve to the same click object as the press.
                // Releasing elsewhere, or a canceled touch, sends only the up.
                if (touch.phase == TouchPhase::Ended &&
                    HandlerObject<&PointerTarget::click>(hit) == pressed) {
                    Notify<&PointerTarget::click>(pressed, "OnPointerClick",
                                                  [&](auto& h) { h.OnPointerClick(data); });
                }
            }
            if (IsLive(pointer.hovered)) {
                Notify<&PointerTarget::exit>(pointer.hovered, "OnPointerExit",
                                             [&](auto& h) { h.OnPointerExit(data); });
            }
            // The touch is over: clearing hovered and seen lets the sweep after the loop remove
            // the record.
            pointer.hovered = nullptr;
            pointer.seen = false;
        }
    }
    // Also drops records whose finger is missing from this frame's touches, without any
    // notification.
    std::erase_if(_pointers, [](const Pointer& pointer) { return !pointer.seen; });
}

} // namespace platform
