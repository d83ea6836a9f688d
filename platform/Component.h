#pragma once

#include <string_view>

namespace platform {

class Camera;
class GameObject;
class Input;
class Scene;
class Transform;

/// A piece of behaviour on a scene object. The scene calls, for the whole scene: every component's
/// Awake, then every Start (of components on active objects; a component whose object is activated
/// later starts before its first Update), then once per frame Update on every active, enabled component.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled = true;

protected:
    Component() = default;

    /// Seconds since the previous frame.
    float DeltaTime() const;
    const Input& GetInput() const;
    Camera& MainCamera() const;
    /// The active scene object of that name, or null.
    GameObject* FindObject(std::string_view name) const;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* _gameObject = nullptr;
    bool _started = false;
};

} // namespace platform
