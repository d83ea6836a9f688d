#pragma once

#include "app/TestKinds.h"

#include <array>

namespace platform {
class GameObject;
class Scene;
} // namespace platform

namespace AddSubQuestions {
class AddSubQuestionsWindow;
}
namespace MultiQuestions {
class MultiQuestionsWindow;
}
namespace DivQuestions {
class DivQuestionWindow;
}
class QuitTestWindow;
class TestRun;

namespace app {

struct AbacusObjects;

/// The objects of the test screens that the menus wire to. Index 0 is add/subtract, 1
/// multiplication, 2 division, as the test-kind index counts.
///
/// The runs' InfoButton and SettingButton (the main screen's buttons, locked during a test) are left
/// for the menus to set. Objects by name, for prefix AddSub, Multi or Div: the run "<p>QuestionsWindow",
/// its question panel "<p>QuestionWindow", "<p>AnswerArea", "<p>Timer", "<p>WaitReady", the keypad
/// keys "<p>Key0".."<p>Key11" (7 8 9 / 4 5 6 / 1 2 3 / Clear 0 Delete) and "<p>KeyEnter" below them
/// (it hands the answer in as a tap on the answer area does), the quit control "<p>QuitButton"
/// (BuildQuitTest), the result pop-up
/// "<p>ResultWindow" with its rows "<p>ResultItem0".."9" and "<p>ResultCloseButton".
struct TestRunObjects {
    AddSubQuestions::AddSubQuestionsWindow* addSubRun = nullptr;
    MultiQuestions::MultiQuestionsWindow* multiRun = nullptr;
    DivQuestions::DivQuestionWindow* divRun = nullptr;
    /// The objects carrying each kind's result window and its pop-up.
    std::array<platform::GameObject*, TEST_KIND_COUNT> resultWindows{};
    /// Each result window's close button (a platform::Button). Its clicks already close the window
    /// and end the test screen; a listener added later runs after that, so the way back to the test
    /// menu (showing the menu, OpenWindow of the kind's setting window) is added there.
    std::array<platform::GameObject*, TEST_KIND_COUNT> closeButtons{};
    /// The pop-up of the runs' quit controls, once BuildQuitTest has made it; the menus add the way
    /// back to its quit event.
    QuitTestWindow* quitTest = nullptr;

    /// The three runs as test runs, in the kind order.
    std::array<TestRun*, TEST_KIND_COUNT> byKind() const;
};

/// Builds the three test screens above the abacus in the 720x1280 reference screen (world units,
/// origin at the centre) — question window, line items or digit cells, answer area, keypad, ready
/// count-down and timer — and the three result windows, and wires their events. `gradeData` and
/// `admobMng` carry the grade records and the advert manager. Build it after the abacus and before
/// the ad network, so that the windows cover the abacus and the banner covers nothing of them.
TestRunObjects BuildTestRuns(platform::Scene& scene, const AbacusObjects& abacus,
                             platform::GameObject& gradeData, platform::GameObject& admobMng);

} // namespace app
