#pragma once

namespace platform {

class Camera;
class GameObject;
class Input;
class Scene;
class Transform;

/// A piece of behaviour on a scene object. When the scene starts it calls, component by component,
/// Awake and then, where the component is enabled on an object active in the hierarchy, OnEnable;
/// then Start on each such component; then, once per frame, Update on every enabled, started
/// component of an active object. A component that becomes enabled later (its flag, or its object
/// or an ancestor activated) gets OnEnable at once and Start before its first Update; one that stops
/// being so gets OnDisable. A component added after the scene started gets the same lifecycle: Awake
/// and OnEnable as it is added, Start before its first Update. An exception thrown by any of these
/// ends that one call: the scene logs it and goes on.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    /// Whether Update, run now without a touch or a wheel turn, would change nothing, and would go on
    /// changing nothing until something outside the component changes (a touch, an event, a call
    /// from another component). Asked only of a type with an Update, which tells it itself: a window
    /// whose every component is at rest need not step frames. By default a component is never at rest.
    virtual bool AtRest() const { return false; }

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const { return *_objectTransform; }
    Scene& scene() const;

    /// Whether the component's type has an Update of its own; the frame loop passes over the others.
    bool hasUpdate() const { return _hasUpdate; }

    bool enabled() const { return _enabled; }
    /// Sends OnEnable or OnDisable when the change makes the component start or stop taking part.
    void SetEnabled(bool enabled);

protected:
    Component() = default;

    /// Seconds since the previous frame.
    float DeltaTime() const;
    const Input& GetInput() const;
    Camera& MainCamera() const;
    /// Tells the scene that something this component draws changed, so that the next frame is drawn
    /// afresh. Every setter of a drawn value calls it when the value really changes; a component
    /// not yet on an object has nothing drawn to renew.
    void NoteLookChange() const;
    /// Sets a drawn value, noting the change when there is one.
    template <typename T, typename V> void AssignDrawn(T& field, V&& value) {
        if (!(field == value)) {
            field = static_cast<V&&>(value);
            NoteLookChange();
        }
    }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* _gameObject = nullptr;
    Transform* _objectTransform = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    /// Whether the last hook sent was OnEnable: enabled, on an object active in the hierarchy, awake.
    bool _live = false;
    bool _started = false;
    bool _hasUpdate = true;
    /// Whether the scene's per-frame list holds the component (Scene::_frameList).
    bool _inFrameList = false;
    /// Its place in the order components were added, which the per-frame list keeps.
    unsigned _order = 0;
};

} // namespace platform
