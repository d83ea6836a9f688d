/*
 * Builds the list buttons and the one panel that the complement lessons share. A list button hides
 * the list and opens the panel for its kind of lesson; the panel's buttons then call Next and
 * HandIn on the single ComplementLesson, and the back button closes the lesson and returns to the
 * list. The texts are made here and handed to the lesson as pointers. The click handlers hold
 * references to the lesson and the list, so both must outlive the buttons.
 */
#include "app/ComplementLessonScene.h"

#include "app/MenuPalette.h"
#include "app/PracticeWidgets.h"
#include "app/SceneWidgets.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "practice/ComplementLesson.h"
#include "practice/ComplementLessons.h"
#include "ui/Misc.h"

#include <string>

namespace app {
namespace {

using platform::GameObject;
using platform::Vector2;

// Local to the lesson's panel (700 x 660), below the practice window's title; the abacus below the
// window stays free for the learner's hands.
constexpr float TITLE_Y = 285.0F;
constexpr Vector2 TITLE_SIZE{660.0F, 50.0F};
constexpr float COUNTER_Y = 230.0F;
constexpr Vector2 LINE_SIZE{660.0F, 50.0F};
constexpr float SUM_Y = 155.0F;
constexpr Vector2 SUM_SIZE{440.0F, 80.0F};
constexpr float STEP_Y = 50.0F;
constexpr Vector2 STEP_SIZE{680.0F, 110.0F};
constexpr float FEEDBACK_Y = -40.0F;
constexpr Vector2 FEEDBACK_SIZE{660.0F, 56.0F};
// Next and Hand in are both built at this place and size, so showing the two at once would stack
// one on the other.
constexpr float ACTION_Y = -135.0F;
constexpr Vector2 ACTION_SIZE{300.0F, 80.0F};
constexpr float BACK_Y = -250.0F;
constexpr Vector2 BACK_SIZE{240.0F, 64.0F};

} // namespace

ComplementLesson& BuildComplementLessons(platform::Scene& scene, GameObject& window, GameObject& list,
                                         Soroban& abacus, LessonRecordData& record,
                                         const std::vector<GameObject*>& marks) {
    GameObject& panel = PracticePanel(scene, "LessonComplementPanel", window);
    auto& lesson = panel.AddComponent<ComplementLesson>();
    lesson.Panel = &panel;
    // The abacus and the record are borrowed: the lesson keeps their addresses, so both have to
    // outlive it.
    lesson.Abacus = &abacus;
    lesson.Record = &record;
    lesson.WrongRodMarks = marks;

    // Row 0 is taken, so the first lesson sits on row 1, at 270 - 88 = 182, and the second at 94.
    int row = 1;
    for (const ComplementLessonPlan& plan : ComplementLessons()) {
        const std::string stem = std::string("Lesson") + plan.name;
        const float y = LessonRowY(row);
        // Copied out of the plan so that the click handler owns its value and doesn't refer to the
        // loop's variable.
        const ComplementLessonKind kind = plan.kind;
        CaptionButton(scene, stem + "Button", &list, {0.0F, y, 0.0F}, LESSON_LIST_BUTTON_SIZE, MENU_BUTTON,
                      MENU_INK, 28.0F, plan.japanese, plan.english)
            .onClick.AddListener([&lesson, &list, kind] {
                Misc::SetObjectDisable(list);
                lesson.OpenWindow(kind);
            });
        // Done texts count from 0 while rows count from 1. The checked at() throws if the table
        // holds more lessons than DoneTexts has entries, so the two must grow together.
        lesson.DoneTexts.at(static_cast<std::size_t>(row - 1)) =
            &Label(scene, stem + "Done", &list, {LESSON_DONE_X, y, 0.0F}, LESSON_DONE_SIZE, 26.0F, MENU_INK);
        ++row;
    }

    lesson.TitleText =
        &Label(scene, "LessonComplementTitle", &panel, {0.0F, TITLE_Y, 0.0F}, TITLE_SIZE, 30.0F, MENU_INK);
    lesson.CounterText =
        &Label(scene, "LessonComplementCounter", &panel, {0.0F, COUNTER_Y, 0.0F}, LINE_SIZE, 26.0F, MENU_INK);
    lesson.SumText = &Label(scene, "LessonComplementSum", &panel, {0.0F, SUM_Y, 0.0F}, SUM_SIZE, 56.0F, MENU_INK);
    lesson.StepText =
        &Label(scene, "LessonComplementStep", &panel, {0.0F, STEP_Y, 0.0F}, STEP_SIZE, 25.0F, MENU_INK);
    lesson.FeedbackText = &Label(scene, "LessonComplementFeedback", &panel, {0.0F, FEEDBACK_Y, 0.0F},
                                 FEEDBACK_SIZE, 28.0F, MENU_INK);
    platform::Button& next =
        CaptionButton(scene, "LessonComplementNextButton", &panel, {0.0F, ACTION_Y, 0.0F}, ACTION_SIZE,
                      MENU_BUTTON_SELECTED, MENU_LIGHT_INK, 30.0F, "つぎへ", "Next");
    next.onClick.AddListener([&lesson] { lesson.Next(); });
    lesson.NextButton = &next.gameObject();
    platform::Button& handIn =
        CaptionButton(scene, "LessonComplementHandInButton", &panel, {0.0F, ACTION_Y, 0.0F}, ACTION_SIZE,
                      MENU_BUTTON_SELECTED, MENU_LIGHT_INK, 30.0F, "答える", "Hand in");
    handIn.onClick.AddListener([&lesson] { lesson.HandIn(); });
    lesson.HandInButton = &handIn.gameObject();
    CaptionButton(scene, "LessonComplementBackButton", &panel, {0.0F, BACK_Y, 0.0F}, BACK_SIZE, MENU_BUTTON,
                  MENU_INK, 26.0F, "レッスン一覧", "Lessons")
        .onClick.AddListener([&lesson, &list] {
            // The lesson is closed and the done marks are brought up to date before the list
            // reappears, so it shows the progress just made.
            lesson.CloseWindow();
            lesson.ShowProgress();
            Misc::SetObjectEnable(list);
        });
    return lesson;
}

} // namespace app
