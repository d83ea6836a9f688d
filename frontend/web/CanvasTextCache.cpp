#include "frontend/web/CanvasTextCache.h"

#include "frontend/web/BrowserCalls.h"

#include <functional>

namespace web {

std::uint64_t CanvasTextCache::Key(std::string_view text, int pixelSize, std::uint32_t rgb) {
    return (std::hash<std::string_view>{}(text)*31U + static_cast<std::uint64_t>(pixelSize)) * 16777619U +
           rgb;
}

CanvasTextCache::Line CanvasTextCache::Get(std::string_view text, int pixelSize, std::uint32_t rgb) {
    if (text.empty() || pixelSize <= 0) {
        return {};
    }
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
    // The slot is the page's id of the line: a dropped line's id is given to the next one made.
    Line line{static_cast<int>(slot), 0, 0};
    int size[2] = {0, 0};
    soroban_canvas_make_text(line.id, text.data(), static_cast<int>(text.size()), pixelSize,
                             static_cast<int>((rgb >> 16) & 0xFFU), static_cast<int>((rgb >> 8) & 0xFFU),
                             static_cast<int>(rgb & 0xFFU), size);
    line.width = size[0];
    line.height = size[1];
    ++_renders;
    _entries[slot] = Entry{std::string(text), pixelSize, rgb, line, _frame};
    _index.emplace(key, slot);
    return line;
}

void CanvasTextCache::EndFrame() {
    ++_frame;
    if (_frame % 60 != 0) {
        return;
    }
    for (auto it = _index.begin(); it != _index.end();) {
        Entry& entry = _entries[it->second];
        if (_frame - entry.lastUsed <= KEEP_FRAMES) {
            ++it;
            continue;
        }
        soroban_canvas_drop_text(entry.line.id);
        entry = Entry{};
        _free.push_back(it->second);
        it = _index.erase(it);
    }
}

} // namespace web
