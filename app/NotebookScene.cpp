/*
 * Builds the notebook page, the practice that asks its questions again and the feedback panel
 * shown between them, and wires these to the test menu. The page lies where the test menu lies, so
 * the listeners close one before opening the other. Practising closes the page and starts the
 * practice; answers and closed runs reach NotebookPractice through the runs' events, and its
 * finished event brings the page back with a summary. The page and the practice are both built
 * before the buttons, whose listeners refer to them.
 */
#include "app/NotebookScene.h"

#include "app/LearningRecordsScene.h"
#include "app/MenuPalette.h"
#include "app/MenuScene.h"
#include "app/SceneWidgets.h"
#include "app/TestRunScene.h"
#include "grading/NotebookPractice.h"
#include "grading/NotebookWindow.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "questions/AddSubQuestionsWindow.h"
#include "questions/DivQuestionWindow.h"
#include "questions/MultiQuestionsWindow.h"
#include "storage/SelectMenuWindow.h"

#include <string>

namespace app {
namespace {

using platform::GameObject;
using platform::Sprite;
using platform::Vector2;
using platform::Vector3;

constexpr float TITLE_Y = 330.0F;
constexpr float COUNT_Y = 282.0F;
constexpr float SUMMARY_Y = 244.0F;
constexpr float FIRST_ROW_Y = 196.0F;
// Rows 40 high leave a gap of 6. The tenth is centred on 196 - 9 * 46 = -218 and ends at -238,
// above the buttons, which begin at -287; a higher ROWS has to fit in that space.
constexpr float ROW_PITCH = 46.0F;
constexpr Vector2 ROW_SIZE{640.0F, 40.0F};
constexpr int ROWS = 10;
constexpr float BUTTONS_Y = -320.0F;
// The two buttons stand at -150 and 150; being 260 wide, they leave 40 between them.
constexpr float BUTTON_X = 150.0F;
constexpr Vector2 BUTTON_SIZE{260.0F, 66.0F};

// The test menu's entry to the page: left of its start button, at the same height (local to the
// menu: the setting window's start button sits 320 below the menu's centre).
constexpr Vector3 MENU_ENTRY_AT{-242.0F, -320.0F, 0.0F};
// The entry spans -340 to -144: 10 inside the menu's left edge, and 14 short of the start button,
// which begins at -130.
constexpr Vector2 MENU_ENTRY_SIZE{196.0F, 66.0F};

// The feedback panel lies over the lower part of the question window's area, above the abacus.
constexpr Vector3 FEEDBACK_AT{0.0F, 10.0F, 0.0F};
// Spans -100 to 120 in height, so it ends above the abacus frame's top near -154.
constexpr Vector2 FEEDBACK_SIZE{640.0F, 220.0F};

NotebookWindow& BuildPage(platform::Scene& scene, MistakeNotebook* notebook) {
    GameObject& page = Panel(scene, "NotebookWindow", nullptr, {0.0F, TEST_MENU_Y, 0.0F}, TEST_MENU_SIZE);
    auto& window = page.AddComponent<NotebookWindow>();
    window.Notebook = notebook;
    FramedPaper(scene, "Notebook", page, TEST_MENU_SIZE);
    Caption(scene, "NotebookTitle", &page, {0.0F, TITLE_Y, 0.0F}, {640.0F, 50.0F}, 34.0F, MENU_INK,
            "まちがいノート", "Notebook");
    window.CountText =
        &Label(scene, "NotebookCountText", &page, {0.0F, COUNT_Y, 0.0F}, {640.0F, 36.0F}, 24.0F, MENU_INK)
             .gameObject();
    window.SummaryText = &Label(scene, "NotebookSummaryText", &page, {0.0F, SUMMARY_Y, 0.0F}, {640.0F, 36.0F},
                                24.0F, MENU_ACCENT)
                              .gameObject();
    // RowTexts is filled from the top row down, so index 0 is the uppermost line.
    for (int row = 0; row < ROWS; ++row) {
        const Vector3 at{0.0F, FIRST_ROW_Y - ROW_PITCH * static_cast<float>(row), 0.0F};
        window.RowTexts.push_back(
            &Label(scene, "NotebookRow" + std::to_string(row), &page, at, ROW_SIZE, 24.0F, MENU_INK)
                 .gameObject());
    }
    // Lies across the middle of the rows' area, so it is meant for a page whose rows are blank.
    // The window gets the panel, and with it the label inside.
    GameObject& empty =
        Panel(scene, "NotebookEmptyText", &page, {0.0F, 60.0F, 0.0F}, {640.0F, 160.0F}, false);
    Caption(scene, "NotebookEmptyTextLabel", &empty, {}, {640.0F, 160.0F}, 24.0F, MENU_INK,
            "まだ何もありません。\nテストでまちがえた問題がここに入り、\n練習できます。",
            "Nothing here yet.\nQuestions you get wrong in a test\ncome here to practise.");
    window.EmptyText = &empty;
    return window;
}

NotebookPractice& BuildPractice(platform::Scene& scene, const TestRunObjects& runs,
                                const LearningRecords& records) {
    // Has no parent, and above all not the page: the page is closed while a practice goes on, and
    // a child of it would be hidden too.
    GameObject& feedback = Panel(scene, "NotebookFeedback", nullptr, FEEDBACK_AT, FEEDBACK_SIZE);
    FramedPaper(scene, "NotebookFeedback", feedback, FEEDBACK_SIZE);
    platform::Text& verdict = Label(scene, "NotebookFeedbackText", &feedback, {0.0F, 50.0F, 0.0F},
                                    {600.0F, 60.0F}, 32.0F, MENU_INK);
    // Sits on an object of its own, so hiding the feedback panel does not switch off the component
    // that runs the practice.
    auto& practice = scene.CreateObject("NotebookPractice").AddComponent<NotebookPractice>();
    practice.Runs = runs.byKind();
    practice.Notebook = records.notebook;
    practice.History = records.history;
    practice.Feedback = &feedback;
    practice.FeedbackText = &verdict.gameObject();
    platform::Button& next = CaptionButton(scene, "NotebookNextButton", &feedback, {0.0F, -50.0F, 0.0F},
                                           BUTTON_SIZE, MENU_ACCENT, MENU_LIGHT_INK, 30.0F, "つぎへ", "Next");
    next.onClick.AddListener([&practice] { practice.OnClickNext(); });

    const std::array<TestRun*, TEST_KIND_COUNT> byKind = runs.byKind();
    for (int kind = 0; kind < TEST_KIND_COUNT; ++kind) {
        // Absent runs are skipped. The answer event carries only the answer, so `kind` is captured
        // to tell which run it came from; the closed event is passed on without a kind.
        if (TestRun* run = byKind[static_cast<std::size_t>(kind)]) {
            run->onAnsweredPracticeEvent().AddListener(
                [&practice, kind](int answer) { practice.OnAnsweredPractice(kind, answer); });
            run->onClosedRunEvent().AddListener([&practice] { practice.OnClosedRun(); });
        }
    }
    return practice;
}

} // namespace

void BuildNotebook(platform::Scene& scene, const TestRunObjects& runs, const MenuObjects& menus,
                   const LearningRecords& records) {
    auto* selectMenu = platform::ComponentOf<SelectMenuWindow>(menus.selectMenu);
    NotebookWindow& window = BuildPage(scene, records.notebook);
    NotebookPractice& practice = BuildPractice(scene, runs, records);
    GameObject& page = window.gameObject();

    platform::Button& practise =
        CaptionButton(scene, "NotebookPractiseButton", &page, {BUTTON_X, BUTTONS_Y, 0.0F}, BUTTON_SIZE,
                      MENU_ACCENT, MENU_LIGHT_INK, 30.0F, "練習する", "Practise");
    window.PractiseButton = &practise.gameObject();
    practise.onClick.AddListener([&window, &practice] {
        // The page covers the question window's area, so it goes before the practice starts. If
        // StartPractice returns false, nothing was started and the page comes back.
        window.CloseWindow();
        if (!practice.StartPractice()) {
            window.OpenWindow();
        }
    });
    platform::Button& close =
        CaptionButton(scene, "NotebookCloseButton", &page, {-BUTTON_X, BUTTONS_Y, 0.0F}, BUTTON_SIZE,
                      MENU_BUTTON_SELECTED, MENU_LIGHT_INK, 30.0F, "もどる", "Back");
    close.onClick.AddListener([&window, selectMenu] {
        window.CloseWindow();
        // Without a menu the button still closes the page; there is just nothing to go back to.
        if (selectMenu != nullptr) {
            selectMenu->OpenWindow();
        }
    });
    practice.onFinishedPracticeEvent().AddListener([&window](int right, int asked) {
        // The summary is handed over first, so the page has it when it opens.
        window.ShowSummary(right, asked);
        window.OpenWindow();
    });

    // With no menu, the page gets no entry button here. The listener checks `selectMenu`
    // separately, because it is the component and not the object, and may be null on its own.
    if (menus.selectMenu != nullptr) {
        platform::Button& entry =
            CaptionButton(scene, "NotebookButton", menus.selectMenu, MENU_ENTRY_AT, MENU_ENTRY_SIZE,
                          MENU_BUTTON, MENU_INK, 24.0F, "まちがいノート", "Notebook");
        entry.onClick.AddListener([&window, selectMenu] {
            if (selectMenu != nullptr) {
                selectMenu->CloseWindow();
            }
            window.OpenWindow();
        });
    }
}

} // namespace app
