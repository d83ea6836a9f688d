#pragma once

namespace platform {
class Scene;
} // namespace platform
class QuitTestWindow;

namespace app {

struct TestRunObjects;

/// Gives each test screen its quit control, "<p>QuitButton" (p: AddSub, Multi, Div) at the top of
/// the question window between the question number and the clock, shown with the run's screen from
/// the ready count-down on, and builds the pop-up they open, "QuitTestWindow", which asks to
/// confirm: "QuitTestConfirmButton" ends the test, "QuitTestCloseButton" goes back to it. Build it
/// after the test screens, which it covers, and before the menus, which wire the way back.
QuitTestWindow& BuildQuitTest(platform::Scene& scene, const TestRunObjects& runs);

} // namespace app
