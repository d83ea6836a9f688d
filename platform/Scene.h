#pragma once

#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Material.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Owns every scene object for the life of the app and runs the lifecycle: Start() calls every
/// component's Awake, then Start; Step() runs one frame. Objects are made before Start().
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

    /// Every Awake, then every Start of components on active objects. Called once.
    void Start();
    /// One frame of `deltaTime` seconds: pointer notifications for the current touches, then Start
    /// for components activated since, then every Update of active, enabled components.
    void Step(float deltaTime);

    bool started() const { return _started; }
    float deltaTime() const { return _deltaTime; }
    long frameCount() const { return _frameCount; }
    Input& input() { return _input; }
    const Input& input() const { return _input; }
    Camera& camera() { return _camera; }
    const Camera& camera() const { return _camera; }

    /// Objects in drawing order: roots in creation order, each followed by its subtree depth first.
    /// Later objects are drawn over earlier ones.
    const std::vector<GameObject*>& DrawOrder() const;

    /// Casts a ray from the camera through a screen point against the box colliders of active
    /// objects; fills `hits` nearest first and returns how many were written.
    int RaycastNonAlloc(Vector2 screenPosition, std::span<RaycastHit> hits) const;

    /// The topmost active UI rectangle under a screen point that takes pointer input, or null.
    GameObject* HitTestUI(Vector2 screenPosition) const;

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }

private:
    friend class GameObject;
    friend class Transform;
    void Register(Component& component);
    void InvalidateDrawOrder() { _drawOrderValid = false; }

    // Declared first, so that materials outlive the objects that point at them.
    std::vector<std::unique_ptr<Material>> _materials;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;
    std::vector<BoxCollider*> _colliders;
    mutable std::vector<GameObject*> _drawOrder;
    mutable bool _drawOrderValid = false;
    Input _input;
    Camera _camera;
    EventSystem _eventSystem;
    float _deltaTime = 0.0F;
    long _frameCount = 0;
    bool _started = false;
};

} // namespace platform
