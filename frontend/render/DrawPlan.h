#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {
class GameObject;
class Image;
class Scene;
class Slider;
class Text;
class Toggle;
class UIGroup;
class UIRect;
} // namespace platform

namespace render {

/// The live part of a scene's drawing order laid out for the draw-list build: one contiguous entry per
/// object active in the hierarchy that has an enabled drawing component or a group, with those
/// components, the entry of its nearest ancestor that has one and the end of its subtree. The build
/// walks these entries instead of the whole order and the objects' own lists. It is renewed whenever
/// the scene renews its drawing order (objects made or reparented, drawing components added) or an
/// object's activity or a component's enabled flag changes.
class DrawPlan {
public:
    struct Entry {
        const platform::GameObject* object;
        const platform::UIGroup* group;
        const platform::UIRect* rect;
        const platform::Image* image;
        const platform::Text* text;
        const platform::Toggle* toggle;
        const platform::Slider* slider;
        /// Index of the nearest ancestor's entry; -1 for none.
        int parent;
        /// Index just past the last entry of the subtree.
        int end;
        /// The object's index in the scene's drawing order.
        int drawIndex;
    };

    /// Renews the entries when the scene's drawing order or activity changed since the last call.
    void Refresh(const platform::Scene& scene);

    const std::vector<Entry>& entries() const { return _entries; }
    /// The entries of the objects that lie, in the scene's drawing order, in the subtree of the
    /// object at `drawIndex`: from the first index returned to just before the second.
    std::pair<int, int> EntriesOfSubtree(const platform::Scene& scene, int drawIndex) const;

private:
    std::vector<Entry> _entries;
    /// For each object of the scene's drawing order, the index of its entry, or of its nearest
    /// ancestor's when it has none; -1 for neither.
    std::vector<int> _entryOf;
    /// For each index of the scene's drawing order, and one past its end, the first entry of an
    /// object at that index or later.
    std::vector<int> _firstEntryFrom;
    /// The scene's drawing order and activity the entries were made from; 0 before the first.
    std::uint64_t _orderVersion = 0;
    std::uint64_t _activityVersion = 0;
};

} // namespace render
