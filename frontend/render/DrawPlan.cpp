#include "frontend/render/DrawPlan.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

#include <algorithm>

namespace render {

void DrawPlan::Refresh(const platform::Scene& scene) {
    const std::uint64_t version = scene.DrawOrderVersion();
    if (version == _version) {
        return;
    }
    _version = version;
    const auto& order = scene.DrawOrder();
    const auto& parents = scene.DrawOrderParents();
    const auto& ends = scene.DrawOrderSubtreeEnds();
    _entries.clear();
    _entries.reserve(order.size());
    _entryOf.assign(order.size(), -1);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const platform::GameObject& object = *order[i];
        const bool draws = object.image() != nullptr || object.text() != nullptr || object.toggle() != nullptr ||
                           object.slider() != nullptr;
        // A leaf that draws nothing of its own changes nothing in the list.
        if (!draws && ends[i] == static_cast<int>(i) + 1) {
            continue;
        }
        const int parent = parents[i] < 0 ? -1 : _entryOf[static_cast<std::size_t>(parents[i])];
        _entryOf[i] = static_cast<int>(_entries.size());
        _entries.push_back({&object, object.group(), object.rect(), object.image(), object.text(), object.toggle(),
                            object.slider(), parent, 0});
    }
    // Entries come in drawing order, so a subtree's entries are contiguous and follow its root's.
    for (std::size_t i = _entries.size(); i-- > 0;) {
        Entry& entry = _entries[i];
        entry.end = std::max(entry.end, static_cast<int>(i) + 1);
        if (entry.parent >= 0) {
            Entry& parent = _entries[static_cast<std::size_t>(entry.parent)];
            parent.end = std::max(parent.end, entry.end);
        }
    }
}

} // namespace render
