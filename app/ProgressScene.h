#pragma once

#include <functional>
#include <string>

namespace platform {
class Scene;
} // namespace platform

namespace app {

struct LearningRecords;
struct MenuObjects;

/// Builds the progress page over the test menu's area ("ProgressWindow": each kind's grades
/// "Progress<Kind>Grade1".."10" with their stars, the last 30 days' bars "ProgressBar0" (the oldest)
/// to "ProgressBar29" (today), "ProgressStreakText", "ProgressCloseButton") and the test menu's
/// "ProgressButton" that opens it. With `offerDownload`, the page's "ProgressDownloadButton" hands
/// it the records as CSV. Build it after the menus, so that it covers them.
void BuildProgress(platform::Scene& scene, const MenuObjects& menus, const LearningRecords& records,
                   const std::function<void(const std::string& csv)>& offerDownload = {});

} // namespace app
