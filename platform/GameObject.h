#pragma once

#include "platform/Component.h"
#include "platform/Transform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// A scene object: a name, an active flag, a transform and components. Objects are made by the
/// scene and live as long as it does; so do their components.
class GameObject {
public:
    GameObject(Scene& scene, std::string name) : _scene(scene), _name(std::move(name)) {}
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return _name; }
    Scene& scene() const { return _scene; }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    bool activeSelf() const { return _active; }
    /// Active itself and all its ancestors.
    bool activeInHierarchy() const;
    void SetActive(bool active) { _active = active; }

    template <typename T, typename... Args> T& AddComponent(Args&&... args);

    /// The first component of type T (or derived from it), or null.
    template <typename T> T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// The first component of type T on this object or its nearest ancestor that has one.
    template <typename T> T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t != nullptr; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    void Register(Component& component);

    Scene& _scene;
    std::string _name;
    bool _active = true;
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
};

template <typename T, typename... Args> T& GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    component->_gameObject = this;
    _components.push_back(std::move(component));
    Register(ref);
    return ref;
}

} // namespace platform
