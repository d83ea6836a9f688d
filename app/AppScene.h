#pragma once

#include <functional>
#include <string>

namespace platform {
class Scene;
}

namespace app {

/// What tells apart the places the app runs in.
struct AppSceneOptions {
    /// Whether the rating pop-up opens once the rating request is due. Where there is neither an
    /// in-app review nor a store page to rate the app in (the web page), the starts are still counted
    /// but nothing is asked: the pop-up's button would lead nowhere.
    bool askForRating = true;
    /// Where set (the web page, which has no command line to export with), the progress page offers
    /// the records as one CSV document, the one `soroban --export` writes, and hands it here for the
    /// user to keep.
    std::function<void(const std::string& csv)> offerRecordsDownload = nullptr;
};

/// Builds the app's one scene: every object, its scene data and the wiring of its events. The
/// device services must be installed first (platform::Engine()).
void BuildAppScene(platform::Scene& scene, const AppSceneOptions& options = {});

} // namespace app
