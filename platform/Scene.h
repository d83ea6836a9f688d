#pragma once

#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Material.h"

#include <array>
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

    /// Component by component, Awake and then OnEnable where it applies; then every Start of
    /// components taking part. Called once; Step() calls it when it has not been.
    void Start();
    /// One frame of `deltaTime` seconds: pointer notifications for the current touches, then Start
    /// for components that take part since, then every Update of started components taking part.
    void Step(float deltaTime);

    /// Whether a frame stepped now would change nothing: no touch is down, no key was pressed, the
    /// wheel is still, no
    /// component waits to start and every started component taking part is at rest
    /// (Component::AtRest). Such frames may be left out until the input changes, whatever their length.
    bool AtRest() const;

    float deltaTime() const { return _deltaTime; }
    long frameCount() const { return _frameCount; }
    Input& input() { return _input; }
    const Input& input() const { return _input; }
    Camera& camera() { return _camera; }
    const Camera& camera() const { return _camera; }

    /// Objects in drawing order: roots in creation order, each followed by its subtree depth first.
    /// Later objects are drawn over earlier ones.
    const std::vector<GameObject*>& DrawOrder() const;
    /// For each entry of DrawOrder(), the index there of the object's parent; -1 for a root.
    const std::vector<int>& DrawOrderParents() const;
    /// For each entry of DrawOrder(), the index just past its subtree: where a walk that passes over
    /// the object and everything below it goes on.
    const std::vector<int>& DrawOrderSubtreeEnds() const;
    /// Renewed whenever the drawing order is, never the same for two orders of any scenes: what a
    /// reader that keeps its own copy of the order compares to know that it changed.
    std::uint64_t DrawOrderVersion() const;
    /// Renewed, in the same way, whenever an object's active state in the hierarchy or a component's
    /// enabled flag changes.
    std::uint64_t ActivityVersion() const { return _activityVersion; }
    /// How many changes of drawn values the scene has seen (a transform, a material's colour, a
    /// drawn value of a component: see Component::NoteLookChange), and, for each of the last
    /// LOOK_LOG of them, the object that changed: its own drawing or, for a transform or a group,
    /// everything below it may differ. Null stands for a change that may touch any object (a
    /// material's colour). A reader that drew the scene at one count, order and activity version
    /// draws it the same at them again; one that drew it at change `n` can redraw only what changed
    /// since, while `LookChangeCount() - n` is at most LOOK_LOG.
    static constexpr std::uint64_t LOOK_LOG = 64;
    std::uint64_t LookChangeCount() const { return _lookChangeCount; }
    const GameObject* LookChangeAt(std::uint64_t change) const { return _lookLog[change % LOOK_LOG]; }

    /// Casts a ray from the camera through a screen point against the box colliders of active
    /// objects; fills `hits` nearest first and returns how many were written.
    int RaycastNonAlloc(Vector2 screenPosition, std::span<RaycastHit> hits) const;

    /// The topmost active UI rectangle under a screen point that takes pointer input, or null.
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
    /// Awake components that have not started yet: after the first frame, mostly those on objects
    /// kept inactive.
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
