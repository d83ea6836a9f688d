#pragma once

namespace platform {
class GameObject;
class Scene;
} // namespace platform

namespace app {

struct LearningRecords;
struct MenuObjects;
struct TestRunObjects;

/// Builds the mistake notebook's page over the test menu's area ("NotebookWindow": its rows
/// "NotebookRow0".."9", "NotebookEmptyText", "NotebookPractiseButton", "NotebookCloseButton"), the
/// practice round ("NotebookPractice") with its feedback panel over the question window
/// ("NotebookFeedback", "NotebookFeedbackText", "NotebookNextButton"), and the test menu's
/// "NotebookButton" that opens the page. Build it after the menus, so that it covers them.
void BuildNotebook(platform::Scene& scene, const TestRunObjects& runs, const MenuObjects& menus,
                   const LearningRecords& records);

} // namespace app
