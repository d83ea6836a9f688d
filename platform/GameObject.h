#pragma once

#include "platform/Component.h"
#include "platform/PointerHandlers.h"
#include "platform/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

class BoxCollider;
class ContentSizeFitter;
class HorizontalLayoutGroup;
class Image;
class Slider;
class Text;
class Toggle;
class UIGroup;
class UIRect;

/// Whether T declares no Update of its own (`&T::Update` then names the base's, which does nothing).
/// An Update that cannot be named from here (a private one) counts as its own.
template <typename T>
concept InheritsBaseUpdate = std::is_same_v<decltype(&T::Update), void (Component::*)()>;

/// What a component is among the kinds objects and the scene keep apart, worked out from its type
/// when it is added: a type lookup for each kind and each component would cost building the app's
/// scene a millisecond.
struct ComponentKinds {
    UIRect* rect = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    UIGroup* group = nullptr;
    Toggle* toggle = nullptr;
    Slider* slider = nullptr;
    ContentSizeFitter* fitter = nullptr;
    HorizontalLayoutGroup* row = nullptr;
    BoxCollider* collider = nullptr;
    PointerTarget pointer;

    /// `component`'s kinds; T must be its own type, not a base of it.
    template <typename T> static ComponentKinds Of(T& component);
};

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
    /// Active itself and all its ancestors; kept up to date as flags and parents change.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    /// Once the scene has started, the components of every object whose active state in the
    /// hierarchy changes get OnEnable or OnDisable (those that are enabled), parents before children.
    void SetActive(bool active);

    template <typename T, typename... Args> T& AddComponent(Args&&... args);

    /// The first component of type T (or derived from it), or null. The drawing, hit-test and layout
    /// components are kept as they are added, so looking them up costs nothing.
    template <typename T> T* GetComponent() const {
        if constexpr (std::is_same_v<T, UIRect>) {
            return _rect;
        } else if constexpr (std::is_same_v<T, Image>) {
            return _image;
        } else if constexpr (std::is_same_v<T, Text>) {
            return _text;
        } else if constexpr (std::is_same_v<T, UIGroup>) {
            return _group;
        } else if constexpr (std::is_same_v<T, Toggle>) {
            return _toggle;
        } else if constexpr (std::is_same_v<T, Slider>) {
            return _slider;
        } else if constexpr (std::is_same_v<T, ContentSizeFitter>) {
            return _fitter;
        } else if constexpr (std::is_same_v<T, HorizontalLayoutGroup>) {
            return _row;
        } else {
            for (const auto& component : _components) {
                if (auto* found = dynamic_cast<T*>(component.get())) {
                    return found;
                }
            }
            return nullptr;
        }
    }

    UIRect* rect() const { return _rect; }
    Image* image() const { return _image; }
    Text* text() const { return _text; }
    UIGroup* group() const { return _group; }
    Toggle* toggle() const { return _toggle; }
    Slider* slider() const { return _slider; }
    /// Where the object stands in the scene's drawing order, as of the last time the scene laid it
    /// out (Scene::DrawOrder renews it).
    int drawIndex() const { return _drawIndex; }

    /// The components that handle pointer notifications, in the order they were added.
    const std::vector<PointerTarget>& pointerTargets() const { return _pointerTargets; }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Scene;
    friend class Transform;
    void Register(Component& component, const ComponentKinds& kinds);
    /// Recomputes the active state in the hierarchy after this object's flag or parent changed, and
    /// passes the change down.
    void RefreshActiveInHierarchy();

    Scene& _scene;
    std::string _name;
    bool _active = true;
    bool _activeInHierarchy = true;
    mutable int _drawIndex = 0;
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    UIRect* _rect = nullptr;
    Image* _image = nullptr;
    Text* _text = nullptr;
    UIGroup* _group = nullptr;
    Toggle* _toggle = nullptr;
    Slider* _slider = nullptr;
    ContentSizeFitter* _fitter = nullptr;
    HorizontalLayoutGroup* _row = nullptr;
    std::vector<PointerTarget> _pointerTargets;
};

template <typename T, typename... Args> T& GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    component->_gameObject = this;
    component->_objectTransform = &_transform;
    component->_hasUpdate = !InheritsBaseUpdate<T>;
    _components.push_back(std::move(component));
    Register(ref, ComponentKinds::Of(ref));
    return ref;
}

template <typename T> ComponentKinds ComponentKinds::Of(T& component) {
    const auto as = [&component]<typename Kind>(Kind*) -> Kind* {
        if constexpr (std::is_base_of_v<Kind, T>) {
            return &component;
        } else {
            return nullptr;
        }
    };
    ComponentKinds kinds;
    kinds.rect = as(static_cast<UIRect*>(nullptr));
    kinds.image = as(static_cast<Image*>(nullptr));
    kinds.text = as(static_cast<Text*>(nullptr));
    kinds.group = as(static_cast<UIGroup*>(nullptr));
    kinds.toggle = as(static_cast<Toggle*>(nullptr));
    kinds.slider = as(static_cast<Slider*>(nullptr));
    kinds.fitter = as(static_cast<ContentSizeFitter*>(nullptr));
    kinds.row = as(static_cast<HorizontalLayoutGroup*>(nullptr));
    kinds.collider = as(static_cast<BoxCollider*>(nullptr));
    kinds.pointer = {&component,
                     as(static_cast<IPointerEnterHandler*>(nullptr)),
                     as(static_cast<IPointerExitHandler*>(nullptr)),
                     as(static_cast<IPointerDownHandler*>(nullptr)),
                     as(static_cast<IPointerUpHandler*>(nullptr)),
                     as(static_cast<IPointerClickHandler*>(nullptr))};
    return kinds;
}

} // namespace platform
