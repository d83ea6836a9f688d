#include "app/QuitTestScene.h"

#include "app/MenuPalette.h"
#include "app/SceneWidgets.h"
#include "app/TestRunScene.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "questions/AddSubQuestionsWindow.h"
#include "questions/DivQuestionWindow.h"
#include "questions/MultiQuestionsWindow.h"
#include "questions/QuitTestWindow.h"
#include "ui/PopupWindow.h"

#include <string>

namespace app {
namespace {

using platform::GameObject;

// The control is small and quiet on the window's dark face: a learner should find it, not hit it
// by mistake while reaching for the column or the answer box far below.
constexpr platform::Vector2 QUIT_SIZE{150.0F, 56.0F};
constexpr platform::Color32 QUIT_FACE{54, 98, 82, 255};
constexpr platform::Color32 QUIT_INK{232, 240, 236, 255};

// The question sits on one line at the top of the paper, the two answers below the separator.
constexpr PopupLayout LAYOUT{340.0F, 120.0F, {620.0F, 100.0F}, 40.0F, -50.0F, {620.0F, 120.0F}};
constexpr platform::Vector2 BUTTON_SIZE{260.0F, 72.0F};
constexpr float BUTTON_X = 150.0F;

/// The quit control of one run, where its question number sits in height and in the middle of its
/// question panel across, so that it follows the window as the user moves and scales it.
void BuildQuitButton(platform::Scene& scene, const std::string& prefix, TestRun& run, QuitTestWindow& quit) {
    if (run.QuestionNoText == nullptr || run.QuestionWindow == nullptr) {
        return;
    }
    platform::Button& button = CaptionButton(scene, prefix + "QuitButton", &run.gameObject(), {}, QUIT_SIZE,
                                             QUIT_FACE, QUIT_INK, 28.0F, "やめる", "Quit");
    button.transform().SetPosition(
        {run.QuestionWindow->transform().position().x, run.QuestionNoText->transform().position().y, 0.0F});
    button.onClick.AddListener([&quit, &run] { quit.OpenFor(run); });
}

} // namespace

QuitTestWindow& BuildQuitTest(platform::Scene& scene, const TestRunObjects& runs) {
    // The window object has no group of its own, so that hiding it at start leaves its parts to
    // their own groups.
    GameObject& window = scene.CreateObject("QuitTestWindow");
    auto& popup = window.AddComponent<PopupWindow>();
    auto& quit = window.AddComponent<QuitTestWindow>();

    const PopupParts parts = BuildPopupFrame(scene, "QuitTest", popup, LAYOUT);
    Caption(scene, "QuitTestText", &parts.contents, {}, LAYOUT.contentSize, 26.0F, MENU_INK,
            "テストをやめますか？記録には残りません。", "Stop this test? It will not be recorded.");
    platform::Button& stay =
        CaptionButton(scene, "QuitTestCloseButton", &parts.buttons, {-BUTTON_X, 0.0F, 0.0F}, BUTTON_SIZE,
                      MENU_BUTTON_SELECTED, MENU_LIGHT_INK, 30.0F, "続ける", "Continue");
    stay.onClick.AddListener([&quit] { quit.OnClickCloseButton(); });
    platform::Button& leave =
        CaptionButton(scene, "QuitTestConfirmButton", &parts.buttons, {BUTTON_X, 0.0F, 0.0F}, BUTTON_SIZE,
                      MENU_ACCENT, MENU_LIGHT_INK, 30.0F, "やめる", "Quit");
    leave.onClick.AddListener([&quit] { quit.OnClickQuitButton(); });

    struct Screen {
        const char* prefix;
        TestRun* run;
    };
    for (const Screen screen :
         {Screen{"AddSub", runs.addSubRun}, Screen{"Multi", runs.multiRun}, Screen{"Div", runs.divRun}}) {
        if (screen.run != nullptr) {
            BuildQuitButton(scene, screen.prefix, *screen.run, quit);
        }
    }
    return quit;
}

} // namespace app
