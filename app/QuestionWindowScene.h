#pragma once

namespace platform {
class GameObject;
class Scene;
} // namespace platform
class MainWindowLayout;

namespace app {

struct TestRunObjects;

/// Makes the question window "MainWindowLayout", the rectangle the tests show their questions in,
/// which the layout menu lets the user move, resize and hide. Its name on its face,
/// "MainWindowLayoutCaption", starts hidden for the layout menu to show. Make it before the test screens, so
/// that they are drawn over its face.
platform::GameObject& BuildQuestionWindow(platform::Scene& scene);

/// Fits the question window to the test screens' question area and makes the screens its children,
/// so that they move and scale with it; while a test screen is up the window shows, even when the
/// user has hidden it.
void PutRunsInQuestionWindow(platform::GameObject& window, const TestRunObjects& runs);

/// Gives the window its placement, which counts the launch for the rating request at start and
/// opens the rating pop-up when the request is due, unless there is none (null). Add it after the
/// rating pop-up has been made, so that the pop-up has started when the window opens it.
MainWindowLayout& PlaceQuestionWindow(platform::GameObject& window, platform::GameObject& rateReqData,
                                      platform::GameObject* ratingWindow);

} // namespace app
