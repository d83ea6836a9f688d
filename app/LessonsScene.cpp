/*
 * Builds the lesson list and the beads lesson inside the practice window and joins them by button
 * listeners. Control goes from the modes' panel to the list, from the list to the lesson's panel
 * and back, and each listener here hides the panel it leaves before it shows the next. The beads
 * lesson and the complement lessons share one progress record and one set of wrong-rod marks, so
 * both are made before the complement lessons are built. The listeners hold references to scene
 * components and may run only while those exist.
 */
#include "app/LessonsScene.h"

#include "abacus/Soroban.h"
#include "app/AbacusLook.h"
#include "app/ComplementLessonScene.h"
#include "app/MenuPalette.h"
#include "app/PracticeWidgets.h"
#include "app/SceneWidgets.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "practice/BeadsLesson.h"
#include "practice/ComplementLesson.h"
#include "practice/LessonRecordData.h"
#include "ui/Misc.h"

namespace app {
namespace {

using platform::GameObject;
using platform::Vector2;

// Local to the practice panels (700 x 660), below the window's title. The lesson's panel leaves
// the abacus below the window free for the learner's hands.
constexpr float COUNTER_Y = 260.0F;
// The bands down the panel do not overlap: the step text fills 75 to 205, the feedback -10 to 50,
// the action button -150 to -70 and the back button -282 to -218, above the panel's lower edge at
// -330.
constexpr float STEP_Y = 140.0F;
constexpr Vector2 STEP_SIZE{660.0F, 130.0F};
constexpr float FEEDBACK_Y = 20.0F;
constexpr Vector2 FEEDBACK_SIZE{660.0F, 60.0F};
constexpr float ACTION_Y = -110.0F;
constexpr Vector2 ACTION_SIZE{300.0F, 80.0F};
constexpr float BACK_Y = -250.0F;
constexpr Vector2 BACK_SIZE{240.0F, 64.0F};
// The wrong rod's mark: a dot on the frame's lower border below the rod, local to the rod.
constexpr float MARK_Y = INNER_BOTTOM - BORDER * 0.5F;
constexpr Vector2 MARK_SIZE{14.0F, 14.0F};

} // namespace

std::function<void()> BuildLessons(platform::Scene& scene, GameObject& window, GameObject& modes,
                                   platform::Vector3 openAt, Vector2 openSize, Soroban& abacus) {
    auto& record = scene.CreateObject("LessonRecordData").AddComponent<LessonRecordData>();
    GameObject& list = PracticePanel(scene, "LessonsPanel", window);
    GameObject& panel = PracticePanel(scene, "LessonBeadsPanel", window);
    auto& lesson = panel.AddComponent<BeadsLesson>();
    lesson.Panel = &panel;
    lesson.Abacus = &abacus;
    lesson.Record = &record;
    // Each mark is a child of its rod and starts hidden. They are pushed in the order of
    // SorobanParts, so a rod and its mark have the same index.
    for (platform::GameObject* rod : abacus.SorobanParts) {
        GameObject& mark = Decoration(scene, rod->name() + "WrongMark", rod, {0.0F, MARK_Y, 0.0F}, MARK_SIZE,
                                      platform::Sprite::Circle, MENU_WARNING);
        mark.SetActive(false);
        lesson.WrongRodMarks.push_back(&mark);
    }

    CaptionButton(scene, "LessonBeadsButton", &list, {0.0F, LessonRowY(0), 0.0F}, LESSON_LIST_BUTTON_SIZE,
                  MENU_BUTTON, MENU_INK, 28.0F, "玉のしくみ", "The beads")
        .onClick.AddListener([&lesson, &list] {
            Misc::SetObjectDisable(list);
            lesson.OpenWindow();
        });
    lesson.DoneText = &Label(scene, "LessonBeadsDone", &list, {LESSON_DONE_X, LessonRowY(0), 0.0F},
                             LESSON_DONE_SIZE, 26.0F, MENU_INK);
    ComplementLesson& complements =
        BuildComplementLessons(scene, window, list, abacus, record, lesson.WrongRodMarks);

    lesson.CounterText =
        &Label(scene, "LessonCounter", &panel, {0.0F, COUNTER_Y, 0.0F}, FEEDBACK_SIZE, 28.0F, MENU_INK);
    lesson.StepText =
        &Label(scene, "LessonStepText", &panel, {0.0F, STEP_Y, 0.0F}, STEP_SIZE, 30.0F, MENU_INK);
    lesson.FeedbackText =
        &Label(scene, "LessonFeedback", &panel, {0.0F, FEEDBACK_Y, 0.0F}, FEEDBACK_SIZE, 30.0F, MENU_INK);
    // Next and hand-in have the same place and size and would cover each other if both showed, so
    // the lesson is given both objects.
    platform::Button& next =
        CaptionButton(scene, "LessonNextButton", &panel, {0.0F, ACTION_Y, 0.0F}, ACTION_SIZE,
                      MENU_BUTTON_SELECTED, MENU_LIGHT_INK, 30.0F, "つぎへ", "Next");
    next.onClick.AddListener([&lesson] { lesson.Next(); });
    lesson.NextButton = &next.gameObject();
    platform::Button& handIn =
        CaptionButton(scene, "LessonHandInButton", &panel, {0.0F, ACTION_Y, 0.0F}, ACTION_SIZE,
                      MENU_BUTTON_SELECTED, MENU_LIGHT_INK, 30.0F, "答える", "Hand in");
    handIn.onClick.AddListener([&lesson] { lesson.HandIn(); });
    lesson.HandInButton = &handIn.gameObject();
    CaptionButton(scene, "LessonBackButton", &panel, {0.0F, BACK_Y, 0.0F}, BACK_SIZE, MENU_BUTTON, MENU_INK,
                  26.0F, "レッスン一覧", "Lessons")
        .onClick.AddListener([&lesson, &list] {
            // Progress is refreshed while the list is still hidden, so the list comes up with its
            // marks already brought up to date.
            lesson.CloseWindow();
            lesson.ShowProgress();
            Misc::SetObjectEnable(list);
        });

    CaptionButton(scene, "PracticeLessonsButton", &modes, openAt, openSize, MENU_BUTTON, MENU_INK, 32.0F,
                  "はじめて", "Lessons")
        .onClick.AddListener([&lesson, &complements, &list, &modes] {
            Misc::SetObjectDisable(modes);
            lesson.ShowProgress();
            complements.ShowProgress();
            Misc::SetObjectEnable(list);
        });
    // Closes the list and the lessons, whichever of them is open, but leaves the modes' panel as
    // it is: showing that again is up to the caller.
    return [&lesson, &complements, &list] {
        lesson.CloseWindow();
        complements.CloseWindow();
        Misc::SetObjectDisable(list);
    };
}

} // namespace app
