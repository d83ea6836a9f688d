#pragma once

#include "platform/HitTestSnapshot.h"

#include <string_view>
#include <vector>

namespace platform {

class GameObject;
class Scene;
struct Touch;

/// Turns the touches of each frame into pointer notifications: enter (and exit) when the object
/// under a touch changes, down when a touch begins, up and click when it ends. The object under a
/// touch is the topmost UI rectangle that takes input there, else the nearest collider's object.
class EventSystem {
public:
    explicit EventSystem(Scene& scene) : _scene(scene) {}

    void Process();
    /// Whether a touch of an earlier frame is still followed: the next Process lets it go.
    bool followsTouches() const { return !_pointers.empty(); }

private:
    struct Pointer {
        int fingerId = -1;
        GameObject* hovered = nullptr;
        GameObject* pressed = nullptr;
        bool seen = false;
    };

    GameObject* HitAt(const Touch& touch);
    Pointer& PointerFor(int fingerId);
    /// Dispatch for this frame's touches: a handler that ran may have changed what lies under them.
    template <auto Slot, typename Call>
    GameObject* Notify(GameObject* object, std::string_view hook, Call call);

    Scene& _scene;
    std::vector<Pointer> _pointers;
    /// The hit test of the frame's touches, taken at the first touch and again after any handler ran.
    HitTestSnapshot _snapshot;
    bool _snapshotCurrent = false;
};

} // namespace platform
