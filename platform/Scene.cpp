/*
 * Runs the lifecycle of a scene's components and answers drawing-order and pointer questions about
 * its objects. Register lists a component, Awaken wakes it, RefreshLive tracks whether it takes
 * part, and StartPending starts it, after which it can join the frame list that Step walks.
 * Leaving that list is deferred: RefreshLive marks it stale and DropFromFrameList sweeps it
 * outside the loop. The drawing order is a cache that changes invalidate and the next reader
 * rebuilds, along with the rectangles HitTestUI searches.
 */
#include "platform/Scene.h"

#include "platform/GuardedCall.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"

#include <algorithm>
#include <atomic>
#include <functional>

namespace platform {
namespace {

// With 100 components listed, updating index 0 fetches index 8; from index 92 on there is nothing
// left to fetch.
constexpr std::size_t PREFETCH_AHEAD = 8;

/// The last drawing-order or activity version handed out, by any scene.
std::atomic<std::uint64_t> lastVersion{0};

} // namespace

Scene::Scene() : _eventSystem(*this) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *_objects.back();
    // Hashes the object's own name, since `name` has been moved from. Entry i must belong to
    // object i, as Find uses one index for both.
    _nameHashes.push_back(std::hash<std::string_view>{}(object.name()));
    if (parent != nullptr) {
        object.transform().SetParent(&parent->transform());
    }
    _drawOrderValid = false;
    return object;
}

Material& Scene::CreateMaterial(Color color) {
    _materials.push_back(std::make_unique<Material>(*this, color));
    return *_materials.back();
}

GameObject* Scene::Find(std::string_view name) const {
    // The names' hashes lie side by side: only the objects whose hash matches are visited.
    const std::size_t hash = std::hash<std::string_view>{}(name);
    for (std::size_t i = 0; i < _nameHashes.size(); ++i) {
        if (_nameHashes[i] == hash) {
            GameObject* object = _objects[i].get();
            // Different names can share a hash, so the name itself decides. An inactive match does
            // not end the search: a later active object of that name is still found.
            if (object->name() == name && object->activeInHierarchy()) {
                return object;
            }
        }
    }
    return nullptr;
}

void Scene::Register(Component& component, BoxCollider* collider) {
    // Equals the component's index in `_components`, so a lower number means added earlier;
    // JoinFrameList sorts by it.
    component._order = static_cast<unsigned>(_components.size());
    _components.push_back(&component);
    if (component.hasUpdate()) {
        _updating.push_back(&component);
    }
    _unstarted.push_back(&component);
    if (collider != nullptr) {
        _colliders.push_back(collider);
    }
    // Readers of the drawing order keep each object's drawing components beside it.
    const GameObject& object = component.gameObject();
    if (object.rect() == &component || object.image() == &component || object.text() == &component ||
        object.group() == &component || object.toggle() == &component || object.slider() == &component) {
        _drawOrderValid = false;
    }
    if (_started) {
        Awaken(component);
    }
}

void Scene::Awaken(Component& component) {
    // Set before Awake runs, so that a RefreshLive reached from inside it is not turned away; the
    // call below then finds nothing left to tell.
    component._awoken = true;
    GuardedCall(component, "Awake", [&] { component.Awake(); });
    RefreshLive(component);
}

void Scene::RefreshLive(Component& component) {
    if (!component._awoken) {
        return;
    }
    const bool live = component._enabled && component.gameObject().activeInHierarchy();
    if (live == component._live) {
        return;
    }
    // Stored before the notifications, so that a nested call from OnEnable or OnDisable compares
    // with the new state and does not send the same one again.
    component._live = live;
    if (live && !component._started) {
        _startsWaiting = true;
    }
    if (live) {
        // Does nothing for a component not yet started, which joins from StartPending instead;
        // this call serves one that is enabled again.
        JoinFrameList(component);
        GuardedCall(component, "OnEnable", [&] { component.OnEnable(); });
    } else {
        // The entry stays for now, because erasing it could shift the list under Step's loop,
        // which skips it by its `_live` flag.
        _frameListStale = true;
        GuardedCall(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void Scene::Start() {
    if (_started) {
        return;
    }
    // Set before the loop, so that Register wakes a component added by an Awake at once; the loop
    // then passes it by its `_awoken` flag.
    _started = true;
    // Index loops: a lifecycle step may add components (they are woken as they are added).
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (!_components[i]->_awoken) {
            Awaken(*_components[i]);
        }
    }
    StartPending();
}

void Scene::StartPending() {
    // Only a component coming live can start, so frames in which none did skip the walk over the
    // many that never take part (those on objects kept inactive).
    if (!_startsWaiting) {
        return;
    }
    // Cleared before the walk, so that a component coming live during a Start sets it again. If
    // the Start at index 2 enables the one at index 0, which the walk has passed, the next call
    // starts it.
    _startsWaiting = false;
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i];
        if (component->_live && !component->_started) {
            // Must precede JoinFrameList, which refuses a component that has not started.
            component->_started = true;
            JoinFrameList(*component);
            GuardedCall(*component, "Start", [&] { component->Start(); });
        }
    }
    std::erase_if(_unstarted, [](const Component* component) { return component->_started; });
}

void Scene::Step(float deltaTime) {
    if (!_started) {
        Start();
    }
    _deltaTime = deltaTime;
    ++_frameCount;
    // Runs ahead of StartPending, so that a component enabled by a pointer notification can have
    // its Start and first Update in this same frame.
    _eventSystem.Process();
    StartPending();
    DropFromFrameList();
    // An index loop: an Update may make components take part, which join the list in their place.
    _inFrameLoop = true;
    for (_frameIndex = 0; _frameIndex < _frameList.size(); ++_frameIndex) {
        // Components lie apart on the heap; fetching a few ahead hides the wait for each one.
        if (_frameIndex + PREFETCH_AHEAD < _frameList.size()) {
            __builtin_prefetch(_frameList[_frameIndex + PREFETCH_AHEAD]);
        }
        Component* component = _frameList[_frameIndex];
        if (component->_started && component->_live) {
            GuardedCall(*component, "Update", [&] { component->Update(); });
        }
    }
    _inFrameLoop = false;
    DropFromFrameList();
}

void Scene::JoinFrameList(Component& component) {
    // A component disabled and enabled again before the sweep still has its entry; `_inFrameList`
    // keeps it from being listed twice.
    if (!component._hasUpdate || component._inFrameList || !component._started || !component._live) {
        return;
    }
    // The list stays sorted by `_order`: with 2, 5 and 9 listed, a component of order 7 goes in at
    // index 2.
    const auto at =
        std::upper_bound(_frameList.begin(), _frameList.end(), component._order,
                         [](unsigned order, const Component* other) { return order < other->_order; });
    const auto index = static_cast<std::size_t>(at - _frameList.begin());
    _frameList.insert(at, &component);
    component._inFrameList = true;
    // One that joins before the component being updated has had its turn this frame, as it would
    // have had were it in the list, not taking part, when the loop passed it.
    if (_inFrameLoop && index <= _frameIndex) {
        // Follows the component being updated to its new place. If index 4 is running and one
        // joins at index 1, the running one moves to 5; without this step the loop would go on to
        // 5 and update it twice.
        ++_frameIndex;
    }
}

void Scene::DropFromFrameList() {
    if (!_frameListStale) {
        return;
    }
    _frameListStale = false;
    std::erase_if(_frameList, [](Component* component) {
        // Judged by the state at the sweep, so a component that stopped and came back in the
        // meantime keeps its place.
        const bool leaves = !component->_started || !component->_live;
        component->_inFrameList = !leaves;
        return leaves;
    });
}

bool Scene::AtRest() const {
    if (!_started || _startsWaiting || _input.touchCount() != 0 || _input.mouseWheel() != 0.0F ||
        !_input.keys().empty() || _eventSystem.followsTouches()) {
        return false;
    }
    return std::all_of(_frameList.begin(), _frameList.end(), [](const Component* component) {
        return !component->_started || !component->_live || component->AtRest();
    });
}

const std::vector<GameObject*>& Scene::DrawOrder() const {
    if (!_drawOrderValid) {
        BuildDrawOrder();
    }
    return _drawOrder;
}

const std::vector<int>& Scene::DrawOrderParents() const {
    if (!_drawOrderValid) {
        BuildDrawOrder();
    }
    return _drawParents;
}

const std::vector<int>& Scene::DrawOrderSubtreeEnds() const {
    if (!_drawOrderValid) {
        BuildDrawOrder();
    }
    return _drawSubtreeEnds;
}

void Scene::NoteActivityChange() {
    // Drawing orders draw on the same counter, so successive values may skip numbers: compare them
    // for equality, not by their difference.
    _activityVersion = ++lastVersion;
}

std::uint64_t Scene::DrawOrderVersion() const {
    if (!_drawOrderValid) {
        BuildDrawOrder();
    }
    return _drawOrderVersion;
}

void Scene::BuildDrawOrder() const {
    _drawOrder.clear();
    _drawParents.clear();
    _inputRects.clear();
    struct Pending {
        const Transform* transform;
        int parent;
    };
    std::vector<Pending> stack;
    // Pushed in reverse, so that the root created first is popped first.
    for (auto it = _objects.rbegin(); it != _objects.rend(); ++it) {
        if ((*it)->transform().parent() == nullptr) {
            stack.push_back({&(*it)->transform(), -1});
        }
    }
    while (!stack.empty()) {
        const Pending next = stack.back();
        stack.pop_back();
        GameObject& object = next.transform->gameObject();
        const int index = static_cast<int>(_drawOrder.size());
        object._drawIndex = index;
        _drawOrder.push_back(&object);
        _drawParents.push_back(next.parent);
        // Disabled or inactive rectangles are listed too; HitTestUI checks that state at each
        // query.
        if (const UIRect* rect = object.rect(); rect != nullptr && rect->raycastTarget()) {
            _inputRects.push_back(rect);
        }
        // Last child first, so that the first child and its whole subtree are popped before the
        // second child.
        for (int i = next.transform->childCount() - 1; i >= 0; --i) {
            stack.push_back({next.transform->GetChild(i), index});
        }
    }
    // Children come after their parent, so walking backwards finishes every subtree before its root.
    _drawSubtreeEnds.assign(_drawOrder.size(), 0);
    // For A with children B and D, and C under B, the order A, B, C, D has parents -1, 0, 1, 0 and
    // gets the ends 4, 3, 3, 4.
    for (std::size_t i = _drawOrder.size(); i-- > 0;) {
        _drawSubtreeEnds[i] = std::max(_drawSubtreeEnds[i], static_cast<int>(i) + 1);
        if (const int parent = _drawParents[i]; parent >= 0) {
            _drawSubtreeEnds[static_cast<std::size_t>(parent)] =
                std::max(_drawSubtreeEnds[static_cast<std::size_t>(parent)], _drawSubtreeEnds[i]);
        }
    }
    _drawOrderValid = true;
    _drawOrderVersion = ++lastVersion;
}

int Scene::RaycastNonAlloc(Vector2 screenPosition, std::span<RaycastHit> hits) const {
    const Vector3 world = _camera.ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.0F});
    std::size_t count = 0;
    for (BoxCollider* collider : _colliders) {
        if (!collider->enabled() || !collider->gameObject().activeInHierarchy()) {
            continue;
        }
        float distance = 0.0F;
        if (!collider->WorldBounds().Hit(world, _camera.position.z, distance)) {
            continue;
        }
        const RaycastHit hit{collider, distance};
        // Keep the nearest hits, in order; the farthest falls off when the buffer is full.
        std::size_t at = count;
        // The strict comparison leaves hits at equal distance in the order their colliders were
        // added.
        while (at > 0 && hits[at - 1].distance > hit.distance) {
            --at;
        }
        // Also catches an empty buffer, for which `hits.size() - 1` below would wrap around.
        if (at >= hits.size()) {
            continue;
        }
        // With a buffer of three holding distances 1, 4, 6, a hit at 2 gives `at` 1 and `last` 2:
        // 4 moves over 6, leaving 1, 2, 4.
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
    // Called only to bring `_inputRects` up to date.
    DrawOrder();
    for (auto it = _inputRects.rbegin(); it != _inputRects.rend(); ++it) {
        const UIRect* rect = *it;
        GameObject& object = rect->gameObject();
        if (!rect->enabled() || !object.activeInHierarchy()) {
            continue;
        }
        // A rectangle whose group does not block raycasts lets the search go on to those drawn
        // beneath it.
        if (rect->ContainsWorldPoint(world.XY()) && UIGroup::EffectiveBlocksRaycasts(object)) {
            return &object;
        }
    }
    return nullptr;
}

} // namespace platform
