#include "frontend/render/DrawPlan.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace render {

void DrawPlan::Refresh(const platform::Scene& scene) {
    const std::uint64_t orderVersion = scene.DrawOrderVersion();
    if (orderVersion == _orderVersion && scene.ActivityVersion() == _activityVersion) {
        return;
    }
    _orderVersion = orderVersion;
    _activityVersion = scene.ActivityVersion();
    const auto& order = scene.DrawOrder();
    const auto& parents = scene.DrawOrderParents();
    const auto& ends = scene.DrawOrderSubtreeEnds();
    _entries.clear();
    _entryOf.assign(order.size(), -1);
    for (std::size_t i = 0; i < order.size();) {
        const platform::GameObject& object = *order[i];
        if (!object.activeInHierarchy()) {
            i = static_cast<std::size_t>(ends[i]);
            continue;
        }
        const int parent = parents[i] < 0 ? -1 : _entryOf[static_cast<std::size_t>(parents[i])];
        // Images and controls fill their object's rectangle: without one they draw nothing.
        const platform::UIRect* rect = object.rect();
        const auto enabled = [](const auto* component) {
            return component != nullptr && component->enabled();
        };
        const platform::Image* image = rect != nullptr && enabled(object.image()) ? object.image() : nullptr;
        const platform::Text* text = enabled(object.text()) ? object.text() : nullptr;
        const platform::Toggle* toggle =
            rect != nullptr && enabled(object.toggle()) ? object.toggle() : nullptr;
        const platform::Slider* slider =
            rect != nullptr && enabled(object.slider()) ? object.slider() : nullptr;
        // An object that neither draws nor has a group changes nothing for itself or what it holds
        // (they are as active and as flat as it is): those below it link to its parent's entry.
        if (image == nullptr && text == nullptr && toggle == nullptr && slider == nullptr &&
            object.group() == nullptr) {
            _entryOf[i] = parent;
            ++i;
            continue;
        }
        _entryOf[i] = static_cast<int>(_entries.size());
        _entries.push_back(
            {&object, object.group(), rect, image, text, toggle, slider, parent, 0, static_cast<int>(i)});
        ++i;
    }
    // Entries come in drawing order: walking both backwards, the first entry at or after each index
    // is the last one met whose object is not before it.
    _firstEntryFrom.assign(order.size() + 1, static_cast<int>(_entries.size()));
    std::size_t first = _entries.size();
    for (std::size_t d = order.size(); d-- > 0;) {
        while (first > 0 && static_cast<std::size_t>(_entries[first - 1].drawIndex) >= d) {
            --first;
        }
        _firstEntryFrom[d] = static_cast<int>(first);
    }
    // Entries come in drawing order, so a subtree's entries are contiguous and follow its root's.
    for (std::size_t i = _entries.size(); i-- > 0;) {
        Entry& entry = _entries[i];
        entry.end = std::max(entry.end, static_cast<int>(i) + 1);
        if (entry.parent >= 0) {
            Entry& parentEntry = _entries[static_cast<std::size_t>(entry.parent)];
            parentEntry.end = std::max(parentEntry.end, entry.end);
        }
    }
}

std::pair<int, int> DrawPlan::EntriesOfSubtree(const platform::Scene& scene, int drawIndex) const {
    const auto index = static_cast<std::size_t>(drawIndex);
    const auto end = static_cast<std::size_t>(scene.DrawOrderSubtreeEnds()[index]);
    return {_firstEntryFrom[index], _firstEntryFrom[end]};
}

} // namespace render
