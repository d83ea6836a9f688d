/*
 * Turns the scene's active UI rectangles into a text map, one line each, and rewrites it to a file
 * at intervals. Update gathers frame time and, when due, has Write build the whole map in memory
 * before it goes to the file writer. Positions depend on the sizes set beforehand.
 */
#include "frontend/desktop/ObjectMapWriter.h"

#include "platform/GameObject.h"
#include "platform/SafeFileWriter.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>

namespace desktop {
namespace {

// Keeps each label on one line and in one field. The backslash is escaped too, so that a typed
// backslash and n differ from a line break.
void WriteEscaped(std::ostream& out, const std::string& text) {
    for (const char c : text) {
        switch (c) {
        case '\\':
            out << "\\\\";
            break;
        case '\t':
            out << "\\t";
            break;
        case '\r':
            out << "\\r";
            break;
        case '\n':
            out << "\\n";
            break;
        default:
            out << c;
        }
    }
}

const char* TappableField(const platform::Button* button) {
    if (button == nullptr) {
        return "-";
    }
    return button->IsInteractable() ? "1" : "0";
}

} // namespace

// Scales output pixels to window pixels and flips y, which the scene counts from the bottom: with
// output 1600x1200 and window 800x600, screen point (400, 900) becomes (200, 150).
platform::Vector2 ObjectMapWriter::ToWindow(const platform::Scene& scene, platform::Vector3 world) const {
    const platform::Vector2 screen = scene.camera().WorldToScreenPoint(world).XY();
    const float scaleX = _window.x / std::max(1.0F, _output.x);
    const float scaleY = _window.y / std::max(1.0F, _output.y);
    return {screen.x * scaleX, (_output.y - screen.y) * scaleY};
}

void ObjectMapWriter::Write(const platform::Scene& scene, std::ostream& out) const {
    out << "frame " << _frame.value_or(scene.frameCount()) << '\n';
    for (const auto& object : scene.objects()) {
        const auto* rect = object->GetComponent<platform::UIRect>();
        if (rect == nullptr || !object->activeInHierarchy()) {
            continue;
        }
        const auto corners = rect->GetWorldCorners();
        const platform::Vector2 bottomLeft = ToWindow(scene, corners[0]);
        const platform::Vector2 topRight = ToWindow(scene, corners[2]);
        const platform::Vector2 at = (bottomLeft + topRight) * 0.5F;
        const auto* button = object->GetComponent<platform::Button>();
        out << object->name() << '\t' << at.x << '\t' << at.y << '\t' << std::abs(topRight.x - bottomLeft.x)
            << '\t' << std::abs(bottomLeft.y - topRight.y) << '\t'
            << platform::UIGroup::EffectiveAlpha(*object) << '\t' << TappableField(button) << '\t';
        if (const auto* text = object->GetComponent<platform::Text>()) {
            WriteEscaped(out, text->text());
        }
        out << '\n';
    }
}

bool ObjectMapWriter::Update(const platform::Scene& scene, float deltaTime) {
    // Starts at a full interval, so the first call writes at once.
    _sinceWrite += deltaTime;
    if (_sinceWrite < WRITE_INTERVAL) {
        return true;
    }
    // Reset before the write, so a failed one is also retried only after a whole interval.
    _sinceWrite = 0.0F;
    if (!_leftoversRemoved) {
        platform::SafeFileWriter::RemoveLeftovers(_path);
        _leftoversRemoved = true;
    }
    std::ostringstream out;
    Write(scene, out);
    return platform::SafeFileWriter::Write(_path, out.str(), platform::SafeFileWriter::Durability::Unsynced)
        .ok();
}

} // namespace desktop
