// The browser app: the scene on the page's canvas, its records in the browser's persistent storage.
#include "app/AppScene.h"
#include "frontend/web/BrowserCalls.h"
#include "frontend/web/FirstResultWatch.h"
#include "frontend/web/PageLanguage.h"
#include "frontend/web/TestHook.h"
#include "frontend/web/WebApp.h"
#include "frontend/web/WebAudioOutput.h"
#include "frontend/web/WebDevice.h"
#include "frontend/web/WebFileSystem.h"
#include "platform/FileSystem.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/review/UnsupportedReviewService.h"
#include "platform/system/StderrLog.h"
#include "platform/system/SystemClock.h"
#include "platform/system/SystemRandom.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

/// Everything the page runs, made once and kept for the life of the page: main returns while the
/// browser goes on calling the frame loop.
struct Page {
    web::WebDevice device;
    platform::StderrLog log;
    platform::SystemClock clock;
    platform::SystemRandom random;
    web::WebAudioOutput audio;
    platform::UnsupportedReviewService review;
    web::WebFileSystem files;
    platform::ScopedFileSystem installedFiles{files};
    platform::ScopedServices services{{.device = &device,
                                       .log = &log,
                                       .clock = &clock,
                                       .random = &random,
                                       .audio = &audio,
                                       .review = &review}};
    platform::Scene scene;
    web::WebApp app{scene, audio};
};

/// What the page around the canvas learns from the scene: its language and the first test's result.
void AddPageWatchers(platform::Scene& scene) {
    platform::GameObject& watchers = scene.CreateObject("WebPage");
    watchers.AddComponent<web::PageLanguage>();
    watchers.AddComponent<web::FirstResultWatch>().ResultWindows = {
        scene.Find("AddSubResultWindow"), scene.Find("MultiResultWindow"), scene.Find("DivResultWindow")};
}

} // namespace

int main() {
    // A failure no component can recover from ends the app with one line that says why.
    try {
        static Page page;
        // A page has no store to be rated in and no in-app review: the rating request is never shown.
        // Nor has it a command line to export the records with: the progress page offers them.
        app::BuildAppScene(page.scene,
                           {.askForRating = false, .offerRecordsDownload = [](const std::string& csv) {
                                soroban_page_download("soroban-records.csv", csv.data(),
                                                      static_cast<int>(csv.size()));
                            }});
        AddPageWatchers(page.scene);
        web::InstallTestHook({&page.scene, &page.app, &page.files});
        page.app.Start();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soroban: %s\n", error.what());
        return 1;
    }
    return 0;
}
