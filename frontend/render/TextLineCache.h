#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace render {

/// Text lines made once and kept while they are drawn, keyed by text, pixel size and colour
/// (0xRRGGBB). A back end keeps in `Line` whatever it draws a line from (a texture, an image id);
/// it makes lines and lets them go through the callables it passes in, so that this holds only
/// the bookkeeping. A line not asked for during `keepFrames` frames is dropped.
template <typename Line> class TextLineCache {
public:
    explicit TextLineCache(long keepFrames) : _keepFrames(keepFrames) {}

    /// The kept line, or the one `make(slot)` makes now and that is kept from here on. `slot` is the
    /// line's place in the cache, unique among the lines kept, and given again once it is dropped.
    template <typename Make> Line Get(std::string_view text, int pixelSize, std::uint32_t rgb, Make&& make) {
        const std::uint64_t key = Key(text, pixelSize, rgb);
        auto [first, last] = _index.equal_range(key);
        for (auto it = first; it != last; ++it) {
            Entry& entry = _entries[it->second];
            if (entry.pixelSize == pixelSize && entry.rgb == rgb && entry.text == text) {
                entry.lastUsed = _frame;
                return entry.line;
            }
        }
        std::size_t slot = _entries.size();
        if (!_free.empty()) {
            slot = _free.back();
            _free.pop_back();
        } else {
            _entries.emplace_back();
        }
        Line line = std::forward<Make>(make)(slot);
        _entries[slot] = Entry{std::string(text), pixelSize, rgb, line, _frame};
        _index.emplace(key, slot);
        return line;
    }

    /// Whether the line is kept; it is not counted as used.
    bool Contains(std::string_view text, int pixelSize, std::uint32_t rgb) const {
        auto [first, last] = _index.equal_range(Key(text, pixelSize, rgb));
        for (auto it = first; it != last; ++it) {
            const Entry& entry = _entries[it->second];
            if (entry.pixelSize == pixelSize && entry.rgb == rgb && entry.text == text) {
                return true;
            }
        }
        return false;
    }

    /// Moves the frame counter on and, every 60 frames, hands the lines gone undrawn for too long to
    /// `drop` and forgets them.
    template <typename Drop> void EndFrame(Drop&& drop) {
        ++_frame;
        if (_frame % 60 != 0) {
            return;
        }
        for (auto it = _index.begin(); it != _index.end();) {
            Entry& entry = _entries[it->second];
            if (_frame - entry.lastUsed <= _keepFrames) {
                ++it;
                continue;
            }
            drop(entry.line);
            entry = Entry{};
            _free.push_back(it->second);
            it = _index.erase(it);
        }
    }

    /// Every kept line, for a back end to let go of them all.
    template <typename Visit> void ForEach(Visit&& visit) const {
        for (const auto& [key, slot] : _index) {
            visit(_entries[slot].line);
        }
    }

    std::size_t size() const { return _index.size(); }

private:
    struct Entry {
        std::string text;
        int pixelSize = 0;
        std::uint32_t rgb = 0;
        Line line{};
        long lastUsed = 0;
    };

    static std::uint64_t Key(std::string_view text, int pixelSize, std::uint32_t rgb) {
        // In 64 bits whatever the width of size_t, as the browser's is 32.
        const auto hash = static_cast<std::uint64_t>(std::hash<std::string_view>{}(text));
        return (hash * 31U + static_cast<std::uint64_t>(pixelSize)) * 16777619U + rgb;
    }

    long _keepFrames;
    std::vector<Entry> _entries;
    std::vector<std::size_t> _free;
    std::unordered_multimap<std::uint64_t, std::size_t> _index;
    long _frame = 0;
};

} // namespace render
