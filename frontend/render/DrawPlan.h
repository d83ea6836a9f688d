#pragma once

#include <cstdint>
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

/// A scene's drawing order laid out for the draw-list build: one contiguous entry per object that
/// draws or has children, with the components the build reads, its parent and the end of its subtree. The build walks these entries
/// instead of the objects' own lists, which lie apart on the heap. It is renewed whenever the scene
/// renews its drawing order (objects reparented or made, drawing components added).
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
        /// Index of the parent's entry; -1 for a root.
        int parent;
        /// Index just past the last entry of the subtree.
        int end;
    };

    /// Renews the entries when the scene's drawing order changed since the last call.
    void Refresh(const platform::Scene& scene);

    const std::vector<Entry>& entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
    /// For each object of the scene's drawing order, the index of its entry, or -1 when it has none.
    std::vector<int> _entryOf;
    /// The scene's drawing order the entries were made from; 0 before the first.
    std::uint64_t _version = 0;
};

} // namespace render
