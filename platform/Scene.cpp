#include "platform/Scene.h"

#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"

#include <algorithm>

namespace platform {

Scene::Scene() : _eventSystem(*this) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *_objects.back();
    if (parent != nullptr) {
        object.transform().SetParent(&parent->transform());
    }
    _drawOrderValid = false;
    return object;
}

Material& Scene::CreateMaterial(Color color) {
    _materials.push_back(std::make_unique<Material>(color));
    return *_materials.back();
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& object : _objects) {
        if (object->name() == name && object->activeInHierarchy()) {
            return object.get();
        }
    }
    return nullptr;
}

void Scene::Register(Component& component) {
    _components.push_back(&component);
    if (auto* collider = dynamic_cast<BoxCollider*>(&component)) {
        _colliders.push_back(collider);
    }
}

void Scene::Start() {
    if (_started) {
        return;
    }
    _started = true;
    // Index loops: a creation step may not add components, but must not invalidate the walk if it does.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->Awake();
    }
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i];
        if (component->enabled && component->gameObject().activeInHierarchy()) {
            component->_started = true;
            component->Start();
        }
    }
}

void Scene::Step(float deltaTime) {
    if (!_started) {
        Start();
    }
    _deltaTime = deltaTime;
    ++_frameCount;
    _eventSystem.Process();
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i];
        if (!component->_started && component->enabled && component->gameObject().activeInHierarchy()) {
            component->_started = true;
            component->Start();
        }
    }
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i];
        if (component->_started && component->enabled && component->gameObject().activeInHierarchy()) {
            component->Update();
        }
    }
}

const std::vector<GameObject*>& Scene::DrawOrder() const {
    if (_drawOrderValid) {
        return _drawOrder;
    }
    _drawOrder.clear();
    std::vector<const Transform*> stack;
    for (auto it = _objects.rbegin(); it != _objects.rend(); ++it) {
        if ((*it)->transform().parent() == nullptr) {
            stack.push_back(&(*it)->transform());
        }
    }
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        _drawOrder.push_back(&t->gameObject());
        for (int i = t->childCount() - 1; i >= 0; --i) {
            stack.push_back(t->GetChild(i));
        }
    }
    _drawOrderValid = true;
    return _drawOrder;
}

int Scene::RaycastNonAlloc(Vector2 screenPosition, std::span<RaycastHit> hits) const {
    const Vector3 world = _camera.ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0F});
    std::size_t count = 0;
    for (BoxCollider* collider : _colliders) {
        if (!collider->enabled || !collider->gameObject().activeInHierarchy()) {
            continue;
        }
        const Transform& t = collider->transform();
        const Vector3 scale = t.lossyScale();
        const Vector3 center = t.position() + Vector3::Scale(collider->center, scale);
        const float halfX = std::abs(collider->size.x * scale.x) * 0.5F;
        const float halfY = std::abs(collider->size.y * scale.y) * 0.5F;
        const float halfZ = std::abs(collider->size.z * scale.z) * 0.5F;
        if (std::abs(world.x - center.x) > halfX || std::abs(world.y - center.y) > halfY) {
            continue;
        }
        const float distance = center.z - halfZ - _camera.position.z;
        if (distance + 2.0F * halfZ < 0.0F) {
            continue; // Behind the camera.
        }
        const RaycastHit hit{collider, std::max(0.0F, distance)};
        // Keep the nearest hits, in order; the farthest falls off when the buffer is full.
        std::size_t at = count;
        while (at > 0 && hits[at - 1].distance > hit.distance) {
            --at;
        }
        if (at >= hits.size()) {
            continue;
        }
        const std::size_t last = std::min(count, hits.size() - 1);
        for (std::size_t i = last; i > at; --i) {
            hits[i] = hits[i - 1];
        }
        hits[at] = hit;
        count = std::min(count + 1, hits.size());
    }
    return static_cast<int>(count);
}

GameObject* Scene::HitTestUI(Vector2 screenPosition) const {
    const Vector3 world = _camera.ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0F});
    const auto& order = DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* object = *it;
        const auto* rect = object->GetComponent<UIRect>();
        if (rect == nullptr || !rect->raycastTarget || !rect->enabled || !object->activeInHierarchy()) {
            continue;
        }
        if (!UIGroup::EffectiveBlocksRaycasts(*object)) {
            continue;
        }
        if (rect->ContainsWorldPoint(world.XY())) {
            return object;
        }
    }
    return nullptr;
}

} // namespace platform
