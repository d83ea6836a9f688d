#pragma once

#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Material.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class UIRect;

/// Owns every scene object for the life of the app and runs the lifecycle (see Component): Start()
/// wakes every component, Step() runs one frame. Objects are usually made before Start(); those
/// made later join the lifecycle as their components are added.
///
/// Why the counters: a reader that keeps its own copy of how the scene looks (the renderer's draw
/// list) must not walk every object at every frame to learn that nothing changed. The scene counts
/// three kinds of change instead (drawing order, activity, drawn values); a reader that drew at one
/// set of counts draws the same at it again, and one that is a few look changes behind redraws only
/// the objects named in the look log.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Makes an object, attached as the last child of `parent` when one is given.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);

    /// Makes a material that lives as long as the scene.
    Material& CreateMaterial(Color color = {});

    /// The first active object of that name in creation order, or null.
    GameObject* Find(std::string_view name) const;

    /// Awake then OnEnable, component by component; then Start of every one taking part. Once only;
    /// Step() calls it first when it has not run.
    void Start();
    /// One frame of `deltaTime` seconds: pointer notifications, pending Starts, then every Update.
    void Step(float deltaTime);

    /// Whether a frame stepped now would change nothing: no touch is down, no key was pressed, the
    /// wheel is still, no component waits to start and every started component taking part is at
    /// rest (Component::AtRest). Such frames may be left out, whatever their length, until the input
    /// changes.
    bool AtRest() const;

    /// Seconds of the frame being stepped (usually 1/60).
    float deltaTime() const { return _deltaTime; }
    /// Frames stepped since the start.
    long frameCount() const { return _frameCount; }
    Input& input() { return _input; }
    const Input& input() const { return _input; }
    Camera& camera() { return _camera; }
    const Camera& camera() const { return _camera; }

    /// Objects in drawing order, later over earlier: roots in creation order, each subtree depth first.
    const std::vector<GameObject*>& DrawOrder() const;
    /// Per DrawOrder() entry, the index of the object's parent there; -1 for a root.
    const std::vector<int>& DrawOrderParents() const;
    /// Per DrawOrder() entry, the index just past its subtree: where a walk skipping it goes on.
    const std::vector<int>& DrawOrderSubtreeEnds() const;
    /// Renewed at every new drawing order; never the same for two orders of any scenes.
    std::uint64_t DrawOrderVersion() const;
    /// Renewed the same way when an object's active state in the hierarchy or an enabled flag changes.
    std::uint64_t ActivityVersion() const { return _activityVersion; }
    /// Changes of drawn values the look log remembers: a reader at most this far behind can catch up.
    static constexpr std::uint64_t LOOK_LOG = 64;
    /// Changes of drawn values so far: transforms, material colours, Component::NoteLookChange.
    std::uint64_t LookChangeCount() const { return _lookChangeCount; }
    /// The object of change number `change` (one of the last LOOK_LOG): its drawing, and for a
    /// transform or a group everything below it, may differ; null for a change that may touch any
    /// object (a material's colour).
    const GameObject* LookChangeAt(std::uint64_t change) const { return _lookLog[change % LOOK_LOG]; }

    /// Box colliders of active objects under a screen point (pixels, origin bottom-left), nearest
    /// first, into `hits`; returns how many were written.
    int RaycastNonAlloc(Vector2 screenPosition, std::span<RaycastHit> hits) const;

    /// The topmost active UI rectangle taking pointer input under a screen point (pixels), or null.
    GameObject* HitTestUI(Vector2 screenPosition) const;

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }

private:
    friend class Component;
    friend class GameObject;
    friend class Material;
    friend class HitTestSnapshot;
    friend class Transform;
    friend class UIRect;
    void Register(Component& component, BoxCollider* collider);
    /// Wakes a component: Awake, then OnEnable when it takes part.
    void Awaken(Component& component);
    /// Sends OnEnable or OnDisable to an awake component whose taking part (enabled, on an object
    /// active in the hierarchy) differs from what it was last told.
    void RefreshLive(Component& component);
    /// Start for every component that takes part and has not started.
    void StartPending();
    /// Puts a started component with an Update that takes part into the per-frame list, in its
    /// place in the order added; one that stops taking part leaves it at the end of a frame.
    void JoinFrameList(Component& component);
    void DropFromFrameList();
    void InvalidateDrawOrder() { _drawOrderValid = false; }
    void NoteActivityChange();
    /// Called at every change of a drawn value, so kept to plain stores.
    void NoteLookChange(const GameObject* object) {
        _lookLog[_lookChangeCount % LOOK_LOG] = object;
        ++_lookChangeCount;
    }
    void BuildDrawOrder() const;

    // Declared first, so that materials outlive the objects that point at them.
    std::vector<std::unique_ptr<Material>> _materials;
    std::vector<std::unique_ptr<GameObject>> _objects;
    /// The hash of each object's name, in the order of `_objects`.
    std::vector<std::size_t> _nameHashes;
    /// Every component in the order added: the order of every lifecycle pass.
    std::vector<Component*> _components;
    /// The components whose type has an Update, in the order added.
    std::vector<Component*> _updating;
    /// The started components of `_updating` that take part, in the same order, and some that
    /// stopped taking part since the end of the last frame (`_frameListStale`): the frame loop's
    /// list, which passes over the parts of hidden windows.
    std::vector<Component*> _frameList;
    bool _frameListStale = false;
    /// While the frame loop runs, the index in `_frameList` of the component being updated.
    bool _inFrameLoop = false;
    std::size_t _frameIndex = 0;
    /// Awake components not started yet: after the first frame, mostly those on inactive objects.
    std::vector<Component*> _unstarted;
    /// Whether a component came live without having started since StartPending last ran.
    bool _startsWaiting = false;
    std::vector<BoxCollider*> _colliders;
    mutable std::vector<GameObject*> _drawOrder;
    mutable std::vector<int> _drawParents;
    mutable std::vector<int> _drawSubtreeEnds;
    /// The UI rectangles that pointer hit tests see, in drawing order.
    mutable std::vector<const UIRect*> _inputRects;
    mutable bool _drawOrderValid = false;
    mutable std::uint64_t _drawOrderVersion = 0;
    std::uint64_t _activityVersion = 0;
    std::uint64_t _lookChangeCount = 0;
    std::array<const GameObject*, LOOK_LOG> _lookLog{};
    Input _input;
    Camera _camera;
    EventSystem _eventSystem;
    float _deltaTime = 0.0F;
    long _frameCount = 0;
    bool _started = false;
};

} // namespace platform
