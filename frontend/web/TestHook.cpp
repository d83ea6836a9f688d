#include "frontend/web/TestHook.h"

#include "abacus/Soroban.h"
#include "frontend/web/WebApp.h"
#include "frontend/web/WebFileSystem.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"

#include <algorithm>
#include <cstdio>
#include <emscripten.h>
#include <string>

namespace web {
namespace {

TestHookView& Installed() {
    static TestHookView view;
    return view;
}

/// The answer of the last call, kept until the next one so that the page can read it.
std::string& Answer() {
    static std::string answer;
    return answer;
}

void Append(std::string& out, const char* format, double value) {
    char number[48];
    std::snprintf(number, sizeof number, format, value);
    out += number;
}

/// Appends `text` as a JSON string.
void AppendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace

void InstallTestHook(const TestHookView& view) {
    Installed() = view;
}

} // namespace web

extern "C" {

/// The app's state as JSON: {"frames", "framesDrawn", "framesPatched", "firstFrameAt" (ms since navigation), "value" (the abacus's
/// exact value, a decimal string), "clearing" (whether the abacus is sweeping itself clear), "saves",
/// "textLines", "textRenders", "shapeImages", "frameTimes" (ms, oldest first, the frames run so far only)}.
EMSCRIPTEN_KEEPALIVE const char* soroban_test_state() {
    const web::TestHookView& view = web::Installed();
    std::string& out = web::Answer();
    out = "{";
    if (view.app != nullptr) {
        const web::WebApp& app = *view.app;
        web::Append(out, "\"frames\":%.0f", static_cast<double>(app.frames()));
        web::Append(out, ",\"framesDrawn\":%.0f", static_cast<double>(app.framesDrawn()));
        web::Append(out, ",\"framesPatched\":%.0f", static_cast<double>(app.framesPatched()));
        web::Append(out, ",\"firstFrameAt\":%.3f", app.firstFrameAt());
        web::Append(out, ",\"textLines\":%.0f", static_cast<double>(app.backend().text().size()));
        web::Append(out, ",\"textRenders\":%.0f", static_cast<double>(app.backend().text().renders()));
        web::Append(out, ",\"shapeImages\":%.0f", static_cast<double>(app.backend().shapes().size()));
        out += ",\"frameTimes\":[";
        const auto& times = app.frameTimes();
        const auto count =
            static_cast<std::size_t>(std::min<long>(app.frames(), static_cast<long>(times.size())));
        for (std::size_t i = times.size() - count; i < times.size(); ++i) {
            web::Append(out, i + count == times.size() ? "%.3f" : ",%.3f", static_cast<double>(times[i]));
        }
        out += "]";
    }
    if (view.files != nullptr) {
        web::Append(out, ",\"saves\":%.0f", static_cast<double>(view.files->saves()));
    }
    // The abacus knows its rods from its first frame on.
    if (view.scene != nullptr && view.app != nullptr && view.app->frames() > 0) {
        const platform::GameObject* object = view.scene->Find("Soroban");
        const auto* soroban = platform::ComponentOf<Soroban>(object);
        if (soroban != nullptr) {
            out += ",\"value\":\"" + std::to_string(soroban->GetExactValue()) + "\"";
            out += soroban->isGohasanPlaying() ? ",\"clearing\":true" : ",\"clearing\":false";
        }
    }
    out += "}";
    return out.c_str();
}

/// The named object's rectangle on the page as JSON {"x", "y", "w", "h"} in CSS pixels from the
/// page's top-left corner, whether it is active, its "alpha" and whether it is "interactable" through
/// its groups and, for a label, its "text"; "null" when there is no such object.
EMSCRIPTEN_KEEPALIVE const char* soroban_test_rect(const char* name) {
    const web::TestHookView& view = web::Installed();
    std::string& out = web::Answer();
    out = "null";
    if (view.scene == nullptr || view.app == nullptr || name == nullptr) {
        return out.c_str();
    }
    const platform::GameObject* object = view.scene->Find(name);
    const auto* rect = platform::ComponentOf<platform::UIRect>(object);
    if (rect == nullptr) {
        return out.c_str();
    }
    const auto corners = rect->GetWorldCorners();
    const platform::Camera& camera = view.scene->camera();
    const platform::Vector3 a = camera.WorldToScreenPoint(corners[0]);
    const platform::Vector3 b = camera.WorldToScreenPoint(corners[2]);
    const double ratio = view.app->pixelRatio();
    const double height = camera.pixelHeight();
    out = "{";
    web::Append(out, "\"x\":%.3f", std::min(a.x, b.x) / ratio);
    web::Append(out, ",\"y\":%.3f", (height - std::max(a.y, b.y)) / ratio);
    web::Append(out, ",\"w\":%.3f", std::abs(b.x - a.x) / ratio);
    web::Append(out, ",\"h\":%.3f", std::abs(b.y - a.y) / ratio);
    out += object->activeInHierarchy() ? ",\"active\":true" : ",\"active\":false";
    web::Append(out, ",\"alpha\":%.3f", platform::UIGroup::EffectiveAlpha(*object));
    out += platform::UIGroup::EffectiveInteractable(*object) ? ",\"interactable\":true"
                                                             : ",\"interactable\":false";
    if (const auto* label = object->GetComponent<platform::Text>()) {
        out += ",\"text\":";
        web::AppendString(out, label->text());
    }
    out += "}";
    return out.c_str();
}
}
