#include "app/TestRunScene.h"

#include "app/AbacusScene.h"
#include "app/GradeTables.h"
#include "app/KeypadKeys.h"
#include "app/MenuPalette.h"
#include "app/SceneWidgets.h"
#include "grading/AddSubResultItem.h"
#include "grading/AddSubResultWindow.h"
#include "grading/DivResultItem.h"
#include "grading/DivResultWindow.h"
#include "grading/MultiResultItem.h"
#include "grading/MultiResultWindow.h"
#include "grading/PassCelebration.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/ReferenceScreen.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextButton.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "questions/AddSubQuestionArea.h"
#include "questions/AddSubQuestionLineItem.h"
#include "questions/AddSubQuestionsWindow.h"
#include "questions/AnswerArea.h"
#include "questions/DigitQuestionPanel.h"
#include "questions/DivQuestionWindow.h"
#include "questions/InputAnswerPanel.h"
#include "questions/MultiQuestionsWindow.h"
#include "questions/Timer.h"
#include "questions/TimerWarning.h"
#include "questions/WaitReadyWindow.h"
#include "ui/ButtonDimmer.h"
#include "ui/PanelDimmer.h"
#include "ui/PopupWindow.h"
#include "ui/PressedLook.h"

#include <string>
#include <utility>

namespace app {
namespace {

using platform::Color32;
using platform::GameObject;
using platform::Sprite;
using platform::TextAlignment;
using platform::Vector2;
using platform::Vector3;

// World units (reference pixels). The abacus's frame tops out at about y = -154; the test screens
// use what lies above it, and the result windows keep clear of the bottom 100 units, where the
// banner advert appears while they are up.
constexpr float WINDOW_TOP = 632.0F;
constexpr float WINDOW_BOTTOM = -142.0F;
constexpr float WINDOW_WIDTH = 700.0F;
// (632 - 142) / 2 = 245. Children of the question window are placed relative to its centre, so
// this is subtracted from their screen heights: the header at 588 becomes 343. The clock and the
// count-down hang on the run's object at the origin and use their heights as they are.
constexpr float WINDOW_CENTRE_Y = (WINDOW_TOP + WINDOW_BOTTOM) * 0.5F;

// The header row: question number at the left, the clock at the right.
constexpr float HEADER_Y = 588.0F;
// The number reads "Q10 / 10" at the longest.
constexpr Vector2 NUMBER_SIZE{200.0F, 64.0F};
constexpr float NUMBER_X = -230.0F;
constexpr float NUMBER_FONT = 42.0F;
constexpr float CLOCK_X = 230.0F;
constexpr float CLOCK_DIGITS_WIDTH = 64.0F;
constexpr float CLOCK_FONT = 48.0F;

// The add/subtract column: the line items fill its height evenly, right-aligned like a written sum.
constexpr float COLUMN_CENTRE_Y = 282.0F;
constexpr Vector2 COLUMN_SIZE{520.0F, 530.0F};
constexpr float LINE_WIDTH = 440.0F;

// The answer display: below the column for add/subtract, below the digit cells otherwise. Its
// left end carries the cue that a tap on it hands the answer in: a tick and "Answer" on the look
// of a button, which the keypad's enter key wears too.
constexpr Vector2 ANSWER_SIZE{680.0F, 104.0F};
constexpr float ADD_SUB_ANSWER_Y = -74.0F;
constexpr float DIGIT_ANSWER_Y = 352.0F;
constexpr float ANSWER_FONT = 60.0F;
constexpr Vector2 HAND_IN_CUE_SIZE{196.0F, 68.0F};
constexpr float HAND_IN_CUE_X = -ANSWER_SIZE.x * 0.5F + 16.0F + HAND_IN_CUE_SIZE.x * 0.5F;
constexpr float HAND_IN_TICK = 34.0F;
constexpr float HAND_IN_FONT = 28.0F;

// The digit cells of a multiplication or division: twelve cells hold the longest question, six
// digits divided by four.
constexpr int DIGIT_CELLS = 12;
constexpr float DIGIT_PANEL_Y = 478.0F;
constexpr Vector2 DIGIT_CELL_SIZE{54.0F, 88.0F};
constexpr float DIGIT_FONT = 62.0F;
// A question reads as numbers: digits (half the font wide) close together, the operator and the
// full-width equals sign (the font's width) with a gap on either side.
constexpr float DIGIT_WIDTH = 38.0F;
constexpr float DIGIT_COMMA_WIDTH = 18.0F;
constexpr float DIGIT_SIGN_WIDTH = 96.0F;

// The keypad: 7 8 9 / 4 5 6 / 1 2 3 / Clear 0 Delete, below the answer display, and the enter key
// across the bottom row.
constexpr Vector2 KEY_SIZE{204.0F, 70.0F};
constexpr float KEY_PITCH_X = 222.0F;
constexpr float KEY_PITCH_Y = 80.0F;
constexpr float KEY_TOP_Y = 238.0F;

// The ready count-down sits where the question will appear.
constexpr Vector2 READY_SIZE{240.0F, 240.0F};
constexpr float READY_Y = 300.0F;

// The result windows: a pop-up between the top of the screen and the banner's top edge (-540).
constexpr float RESULT_CENTRE_Y = 48.0F;
constexpr Vector2 RESULT_SIZE{690.0F, 1160.0F};
constexpr float RESULT_TITLE_Y = 580.0F;
constexpr float RESULT_SEPARATOR_Y = 536.0F;
constexpr float RESULT_ROWS_TOP = 520.0F;
constexpr float RESULT_COMMENT_Y = -372.0F;
// Labels do not wrap: the longest comment, in either language, must fit one line of the window.
constexpr float RESULT_COMMENT_FONT = 20.0F;
constexpr float RESULT_CLOSE_Y = -470.0F;
constexpr Vector2 RESULT_CLOSE_SIZE{260.0F, 72.0F};
// Add/subtract results show each column as written: two rows of five columns. Each cell holds, top
// down, its question's number, the column and the answer; the result window sizes the column's and
// the answer's digits as large as the widest line of the test lets them be, up to these fonts.
constexpr int ADD_SUB_RESULT_COLUMNS = 5;
constexpr Vector2 ADD_SUB_CELL_SIZE{132.0F, 420.0F};
constexpr float ADD_SUB_CELL_FONT = 22.0F;
constexpr float ADD_SUB_CELL_FONT_MAX = 48.0F;
constexpr float ADD_SUB_ANSWER_FONT_MAX = 40.0F;
constexpr float ADD_SUB_NUMBER_HEIGHT = 30.0F;
constexpr float ADD_SUB_ANSWER_HEIGHT = 52.0F;
// Multiplication and division results: one line per question, numbered at its left.
constexpr Vector2 DIGIT_ROW_SIZE{660.0F, 80.0F};
constexpr float DIGIT_ROW_FONT = 36.0F;
constexpr float DIGIT_ROW_FONT_MAX = 60.0F;
constexpr float DIGIT_ROW_NUMBER_WIDTH = 56.0F;
constexpr Vector2 DIGIT_ROW_QUESTION_SIZE{360.0F, 74.0F};
constexpr Vector2 DIGIT_ROW_ANSWER_SIZE{210.0F, 74.0F};
constexpr float ROW_NUMBER_FONT = 24.0F;
// The banner of a grade passed lies over the middle of the table.
constexpr float CELEBRATION_Y = 100.0F;
constexpr Vector2 CELEBRATION_SIZE{600.0F, 240.0F};
// A mark is a shade over the question, drawn under its digits, which stay readable through it.
constexpr float MARK_ALPHA = 0.55F;

constexpr Color32 WINDOW_COLOR{28, 64, 52, 255};
constexpr Color32 COLUMN_COLOR{36, 80, 64, 255};
constexpr Color32 PANEL_TEXT_COLOR{255, 255, 255, 255};
// The clock in its last minute.
constexpr Color32 CLOCK_WARNING_COLOR{255, 92, 72, 255};
constexpr Color32 ANSWER_TEXT_COLOR{24, 24, 24, 255};
constexpr Color32 HAND_IN_COLOR = DARK_WOOD;
constexpr Color32 HAND_IN_TEXT_COLOR = LIGHT_INK;
constexpr Color32 KEY_COLOR{236, 228, 210, 255};
constexpr Color32 KEY_TEXT_COLOR{40, 30, 20, 255};
constexpr Color32 LINE_HIGHLIGHT_COLOR{255, 235, 4, 64};
constexpr Color32 READY_RING_COLOR{255, 235, 4, 255};
constexpr Color32 RESULT_COLOR{250, 248, 242, 255};
constexpr Color32 RESULT_TEXT_COLOR{30, 30, 30, 255};
constexpr Color32 RESULT_GRID_COLOR{226, 220, 206, 255};
constexpr Color32 ROW_NUMBER_COLOR{120, 110, 96, 255};
constexpr Color32 CELEBRATION_COLOR{DARK_WOOD.r, DARK_WOOD.g, DARK_WOOD.b, 240};
constexpr Color32 CELEBRATION_TEXT_COLOR{255, 244, 214, 255};
constexpr Color32 CELEBRATION_STAR_COLOR = STAR_FULL;
constexpr Color32 BUTTON_COLOR = DARK_WOOD;
constexpr Color32 BUTTON_TEXT_COLOR = LIGHT_INK;

// A result window is a pop-up of the whole table's size, its paper without an edge.
constexpr PopupLayout RESULT_LAYOUT{.paperHeight = RESULT_SIZE.y,
                                    .contentY = RESULT_CENTRE_Y,
                                    .contentSize = RESULT_SIZE,
                                    .separatorY = RESULT_SEPARATOR_Y,
                                    .buttonsY = RESULT_CLOSE_Y,
                                    .buttonsSize = RESULT_CLOSE_SIZE,
                                    .paperY = RESULT_CENTRE_Y,
                                    .paperWidth = RESULT_SIZE.x,
                                    .paper = RESULT_COLOR,
                                    .edge = 0.0F,
                                    .separatorWidth = RESULT_SIZE.x - 40.0F};

/// What every test screen has: the run's object, its question window, number label, clock, ready
/// count-down and answer area.
struct RunScreen {
    GameObject* run = nullptr;
    GameObject* window = nullptr;
    GameObject* number = nullptr;
    GameObject* timer = nullptr;
    GameObject* ready = nullptr;
    GameObject* answerArea = nullptr;
    AnswerArea* answer = nullptr;
};

GameObject& BuildTimer(platform::Scene& scene, const std::string& prefix, GameObject& run) {
    GameObject& object =
        Rect(scene, prefix + "Timer", &run, {CLOCK_X, HEADER_Y, 0.0F}, {200.0F, NUMBER_SIZE.y});
    HiddenGroup(object);
    auto& timer = object.AddComponent<Timer>();
    const Vector2 digits{CLOCK_DIGITS_WIDTH, NUMBER_SIZE.y};
    timer.MinText = &Label(scene, prefix + "TimerMin", &object, {-CLOCK_DIGITS_WIDTH * 0.6F, 0.0F, 0.0F},
                           digits, CLOCK_FONT, PANEL_TEXT_COLOR)
                         .gameObject();
    auto& colon = Label(scene, prefix + "TimerColon", &object, {}, {20.0F, NUMBER_SIZE.y}, CLOCK_FONT,
                        PANEL_TEXT_COLOR);
    colon.SetText(":");
    timer.SecText = &Label(scene, prefix + "TimerSec", &object, {CLOCK_DIGITS_WIDTH * 0.6F, 0.0F, 0.0F},
                           digits, CLOCK_FONT, PANEL_TEXT_COLOR)
                         .gameObject();
    auto& warning = object.AddComponent<TimerWarning>();
    warning.Labels = {timer.MinText, &colon.gameObject(), timer.SecText};
    warning.NormalColor = PANEL_TEXT_COLOR.ToColor();
    warning.WarningColor = CLOCK_WARNING_COLOR.ToColor();
    return object;
}

// The parts are made from back to front: the disc, the ring, then the number. The ring is set up
// as a radial fill so that it can be drawn as a partial arc; WaitReadyWindow gets it as
// CountDownImage.
GameObject& BuildReady(platform::Scene& scene, const std::string& prefix, GameObject& run) {
    GameObject& object = Rect(scene, prefix + "WaitReady", &run, {0.0F, READY_Y, 0.0F}, READY_SIZE);
    HiddenGroup(object);
    Paint(object, Sprite::Circle, WINDOW_COLOR);
    GameObject& ring = Rect(scene, prefix + "WaitReadyRing", &object, {}, READY_SIZE);
    auto& fill = Paint(ring, Sprite::Ring, READY_RING_COLOR);
    fill.SetFilled(true);
    fill.SetFillMethod(platform::FillMethod::Radial360);
    auto& ready = object.AddComponent<WaitReadyWindow>();
    ready.CountDownImage = &ring;
    ready.CountDownText =
        &Label(scene, prefix + "WaitReadyText", &object, {}, READY_SIZE, 130.0F, PANEL_TEXT_COLOR)
             .gameObject();
    return object;
}

/// A tick and "Answer" in the middle of the control they sit on, over `width` of it.
void HandInCue(platform::Scene& scene, const std::string& name, GameObject& parent, float width) {
    const float tickX = -width * 0.5F + 16.0F + HAND_IN_TICK * 0.5F;
    const float textLeft = tickX + HAND_IN_TICK * 0.5F + 6.0F;
    const float textRight = width * 0.5F - 12.0F;
    Paint(Rect(scene, name + "Tick", &parent, {tickX, 0.0F, 0.0F}, {HAND_IN_TICK, HAND_IN_TICK}),
          Sprite::Check, HAND_IN_TEXT_COLOR);
    Localize(Label(scene, name + "Text", &parent, {(textLeft + textRight) * 0.5F, 0.0F, 0.0F},
                   {textRight - textLeft, HAND_IN_CUE_SIZE.y}, HAND_IN_FONT, HAND_IN_TEXT_COLOR),
             "答える", "Answer");
}

GameObject& BuildAnswerArea(platform::Scene& scene, const std::string& prefix, GameObject& window, float y,
                            GameObject& soroban) {
    GameObject& object = Rect(scene, prefix + "AnswerArea", &window, {0.0F, y, 0.0F}, ANSWER_SIZE, true);
    Paint(object, Sprite::RoundedRect, ANSWER_BOX_COLOR);
    auto& area = object.AddComponent<AnswerArea>();
    area.Soroban = &soroban;
    object.AddComponent<PressedLook>();
    GameObject& cue =
        Rect(scene, prefix + "AnswerCaption", &object, {HAND_IN_CUE_X, 0.0F, 0.0F}, HAND_IN_CUE_SIZE);
    Paint(cue, Sprite::RoundedRect, HAND_IN_COLOR);
    HandInCue(scene, prefix + "AnswerCaption", cue, HAND_IN_CUE_SIZE.x);
    area.AnswerText =
        &Label(scene, prefix + "AnswerText", &object, {50.0F, 0.0F, 0.0F},
               {ANSWER_SIZE.x - 140.0F, ANSWER_SIZE.y}, ANSWER_FONT, ANSWER_TEXT_COLOR, TextAlignment::Right)
             .gameObject();
    return object;
}

/// The parts every run has; the caller adds the kind's own and wires the run.
RunScreen BuildRunScreen(platform::Scene& scene, const std::string& prefix, GameObject* parent, float answerY,
                         GameObject& soroban) {
    RunScreen screen;
    screen.run = &Rect(scene, prefix + "QuestionsWindow", parent, {}, platform::REFERENCE_SCREEN);
    screen.run->AddComponent<platform::UIGroup>();
    screen.window = &Rect(scene, prefix + "QuestionWindow", screen.run, {0.0F, WINDOW_CENTRE_Y, 0.0F},
                          {WINDOW_WIDTH, WINDOW_TOP - WINDOW_BOTTOM});
    HiddenGroup(*screen.window);
    Paint(*screen.window, Sprite::RoundedRect, WINDOW_COLOR);
    screen.number =
        &Label(scene, prefix + "QuestionNoText", screen.window, {NUMBER_X, HEADER_Y - WINDOW_CENTRE_Y, 0.0F},
               NUMBER_SIZE, NUMBER_FONT, PANEL_TEXT_COLOR, TextAlignment::Left)
             .gameObject();
    screen.answerArea = &BuildAnswerArea(scene, prefix, *screen.window, answerY - WINDOW_CENTRE_Y, soroban);
    screen.answer = screen.answerArea->GetComponent<AnswerArea>();
    // The clock and the count-down are drawn over the window and shown on their own.
    screen.timer = &BuildTimer(scene, prefix, *screen.run);
    screen.ready = &BuildReady(scene, prefix, *screen.run);
    return screen;
}

/// Everything but the result window, which is made after the runs so that it is drawn over them.
template <typename Run>
void WireRun(Run& run, const RunScreen& screen, const AbacusObjects& abacus, GameObject& admobMng) {
    // Works for a run type that has these fields and the three handlers below under these names.
    // The ResultWindow field stays unset here and is filled by BuildTestRuns.
    run.WaitReady = screen.ready;
    run.QuestionWindow = screen.window;
    run.Soroban = abacus.soroban;
    run.AdmobMng = &admobMng;
    run.Timer = screen.timer;
    run.QuestionNoText = screen.number;
    // The listeners keep a reference to the run, so it must stay alive as long as the count-down,
    // the clock and the answer display do; these sit below the run's own object in the scene.
    screen.ready->GetComponent<WaitReadyWindow>()->onFinishWaitReadyEvent().AddListener(
        [&run] { run.OnFinishedWaitReady(); });
    screen.timer->GetComponent<Timer>()->onTimeoutEvent().AddListener([&run] { run.OnTimeout(); });
    screen.answer->onClickAnswerButtonEvent().AddListener(
        [&run](int value) { run.OnClickAnswerText(value); });
}

std::vector<GameObject*> BuildLines(platform::Scene& scene, const std::string& name, GameObject& column,
                                    int count, float fontSize) {
    const float pitch = COLUMN_SIZE.y / static_cast<float>(count);
    std::vector<GameObject*> lines;
    for (int i = 0; i < count; ++i) {
        const float y = COLUMN_SIZE.y * 0.5F - pitch * (static_cast<float>(i) + 0.5F);
        GameObject& line =
            Rect(scene, name + std::to_string(i), &column, {0.0F, y, 0.0F}, {LINE_WIDTH, pitch});
        auto& item = line.AddComponent<AddSubQuestionLineItem>();
        // A band across the column behind the line being read: yellow ink alone is easily lost.
        GameObject& band = Rect(scene, name + std::to_string(i) + "Highlight", &line, {},
                                {COLUMN_SIZE.x - 24.0F, pitch - 6.0F});
        Paint(band, Sprite::Pill, LINE_HIGHLIGHT_COLOR).SetEnabled(false);
        item.HighlightImage = &band;
        item.LineText = &Label(scene, name + std::to_string(i) + "Text", &line, {}, {LINE_WIDTH, pitch},
                               fontSize, PANEL_TEXT_COLOR, TextAlignment::Right)
                             .gameObject();
        lines.push_back(&line);
    }
    return lines;
}

// The run component is added once the screen's common parts exist; its own parts follow, and
// WireRun comes last. The abacus object is taken by reference, so it must exist before this is
// called.
AddSubQuestions::AddSubQuestionsWindow& BuildAddSubRun(platform::Scene& scene, const AbacusObjects& abacus,
                                                       GameObject& admobMng) {
    const RunScreen screen = BuildRunScreen(scene, "AddSub", nullptr, ADD_SUB_ANSWER_Y, *abacus.soroban);
    auto& run = screen.run->AddComponent<AddSubQuestions::AddSubQuestionsWindow>();
    run.AddSubQuestionList = AddSubGradeTable();

    // Takes touches for the whole column: the line items on it do not, so a press on a line also
    // counts as a press on the column.
    GameObject& column = Rect(scene, "AddSubQuestionArea", screen.window,
                              {0.0F, COLUMN_CENTRE_Y - WINDOW_CENTRE_Y, 0.0F}, COLUMN_SIZE, true);
    Paint(column, Sprite::RoundedRect, COLUMN_COLOR);
    auto& area = column.AddComponent<AddSubQuestionArea>();
    area.onClickQuestionAreaEvent().AddListener([&run] { run.OnClickQuestionArea(); });

    // Two complete sets of lines fill the same space, one for sums of eight lines and one for ten.
    // Both start inactive, as showing them together would write one over the other; the run gets
    // the two parents, so it can switch a whole set at once.
    GameObject& lines8 = Rect(scene, "QuestionsLines8Array", &column, {}, COLUMN_SIZE);
    GameObject& lines10 = Rect(scene, "QuestionsLines10Array", &column, {}, COLUMN_SIZE);
    run.QuestionsLines8 = BuildLines(scene, "QuestionsLine8_", lines8, 8, 50.0F);
    run.QuestionsLines10 = BuildLines(scene, "QuestionsLine10_", lines10, 10, 44.0F);
    run.QuestionsLines8Array = &lines8;
    run.QuestionsLines10Array = &lines10;
    lines8.SetActive(false);
    lines10.SetActive(false);

    run.AddSubAnswerArea = screen.answerArea;
    WireRun(run, screen, abacus, admobMng);
    return run;
}

GameObject& BuildDigitPanel(platform::Scene& scene, const std::string& prefix, GameObject& window) {
    GameObject& object =
        Rect(scene, prefix + "QuestionPanel", &window, {0.0F, DIGIT_PANEL_Y - WINDOW_CENTRE_Y, 0.0F},
             {DIGIT_CELL_SIZE.x, DIGIT_CELL_SIZE.y});
    Paint(object, Sprite::RoundedRect, COLUMN_COLOR);
    auto& layout = object.AddComponent<platform::HorizontalLayoutGroup>();
    layout.reverseArrangement = true;
    layout.paddingLeft = 16.0F;
    layout.paddingRight = 16.0F;
    object.AddComponent<platform::ContentSizeFitter>();
    auto& panel = object.AddComponent<DigitQuestionPanel>();
    panel.DigitWidth = DIGIT_WIDTH;
    panel.CommaWidth = DIGIT_COMMA_WIDTH;
    panel.SignWidth = DIGIT_SIGN_WIDTH;
    for (int i = 0; i < DIGIT_CELLS; ++i) {
        // The panel sizes and aligns each cell for what it holds.
        auto& cell = Label(scene, prefix + "Digit" + std::to_string(i), &object, {}, DIGIT_CELL_SIZE,
                           DIGIT_FONT, PANEL_TEXT_COLOR, TextAlignment::Right);
        cell.gameObject().SetActive(false);
        panel.Digittext.push_back(&cell.gameObject());
    }
    return object;
}

GameObject& BuildKeypad(platform::Scene& scene, const std::string& prefix, GameObject& window,
                        AnswerArea& answer) {
    GameObject& object = Rect(scene, prefix + "InputAnswerPanel", &window, {},
                              {WINDOW_WIDTH, (KEYPAD_ROWS + 1.0F) * KEY_PITCH_Y});
    object.AddComponent<platform::UIGroup>();
    object.AddComponent<PanelDimmer>();
    auto& keypad = object.AddComponent<InputAnswerPanel>();
    for (int row = 0; row < KEYPAD_ROWS; ++row) {
        for (int col = 0; col < KEYPAD_COLUMNS; ++col) {
            const KeypadKey& key = KEYPAD_KEYS[row][col];
            const Vector3 at{KEY_PITCH_X * static_cast<float>(col - 1),
                             KEY_TOP_Y - KEY_PITCH_Y * static_cast<float>(row) - WINDOW_CENTRE_Y, 0.0F};
            const float font = key.value >= 0 ? 48.0F : 32.0F;
            auto& button = TextButton(scene, prefix + "Key" + std::to_string(row * 3 + col), &object, at,
                                      KEY_SIZE, KEY_COLOR, KEY_TEXT_COLOR, font, key.japanese, key.english);
            const int value = key.value;
            button.onClick.AddListener([&keypad, value] { keypad.OnClickButton(value); });
            keypad.InputButtons.push_back(&button.gameObject());
        }
    }
    // The enter key hands the typed answer in exactly as a tap on the answer box does.
    const Vector2 enterSize{2.0F * KEY_PITCH_X + KEY_SIZE.x, KEY_SIZE.y};
    GameObject& enter =
        Rect(scene, prefix + "KeyEnter", &object,
             {0.0F, KEY_TOP_Y - KEY_PITCH_Y * KEYPAD_ROWS - WINDOW_CENTRE_Y, 0.0F}, enterSize, true);
    Paint(enter, Sprite::RoundedRect, HAND_IN_COLOR);
    enter.AddComponent<PressedLook>();
    HandInCue(scene, prefix + "KeyEnter", enter, HAND_IN_CUE_SIZE.x);
    enter.AddComponent<platform::Button>().onClick.AddListener([&answer] { answer.HandIn(); });
    keypad.InputButtons.push_back(&enter);
    return object;
}

template <typename Run>
Run& BuildDigitRun(platform::Scene& scene, const std::string& prefix, const AbacusObjects& abacus,
                   GameObject& admobMng) {
    const RunScreen screen = BuildRunScreen(scene, prefix, nullptr, DIGIT_ANSWER_Y, *abacus.soroban);
    auto& run = screen.run->AddComponent<Run>();
    run.QuestionPanel = &BuildDigitPanel(scene, prefix, *screen.window);
    run.InputAnswerPanel = &BuildKeypad(scene, prefix, *screen.window, *screen.answer);
    screen.answer->InputAnswerPanel = run.InputAnswerPanel;
    run.AnswerArea = screen.answerArea;
    WireRun(run, screen, abacus, admobMng);
    return run;
}

/// A result window's parts.
template <typename Window> struct ResultScreen {
    Window* window = nullptr;
    GameObject* content = nullptr;
    GameObject* closeButton = nullptr;
};

template <typename Window>
ResultScreen<Window> BuildResultFrame(platform::Scene& scene, const std::string& prefix,
                                      GameObject& gradeData, GameObject& admobMng) {
    GameObject& root = scene.CreateObject(prefix + "ResultScreen");
    GameObject& windowObject = scene.CreateObject(prefix + "ResultWindow", &root);
    auto& popup = windowObject.AddComponent<PopupWindow>();
    const PopupParts parts = BuildPopupFrame(scene, prefix + "Result", popup, RESULT_LAYOUT);
    GameObject& content = parts.contents;
    auto& close = TextButton(scene, prefix + "ResultCloseButton", &parts.buttons, {}, RESULT_CLOSE_SIZE,
                             BUTTON_COLOR, BUTTON_TEXT_COLOR, 34.0F, "閉じる", "Close");
    // Faded while the rows are under check, as the main screen's buttons are while they are locked.
    close.gameObject().AddComponent<platform::UIGroup>();
    close.gameObject().AddComponent<ButtonDimmer>();

    auto& window = windowObject.AddComponent<Window>();
    window.CloseButton = &close.gameObject();
    window.AdmobMng = &admobMng;
    window.GradeData = &gradeData;
    popup.onOpenedWindowEvent().AddListener([&window] { window.OnOpenedPopUpWindow(); });
    close.onClick.AddListener([&window] { window.OnCloseWindow(); });

    const float top = RESULT_TITLE_Y - RESULT_CENTRE_Y;
    auto& title = Label(scene, prefix + "ResultTitleText", &content, {0.0F, top, 0.0F}, {600.0F, 70.0F},
                        44.0F, RESULT_TEXT_COLOR);
    Localize(title, "採点中…", "Checking…");
    title.gameObject().AddComponent<platform::UIGroup>();
    window.ResultTitleText = &title.gameObject();

    GameObject& comments = Rect(scene, prefix + "ResultCommentArea", &content, {}, RESULT_SIZE);
    HiddenGroup(comments);
    window.CommentArea = &comments;
    window.TestResultText = &Label(scene, prefix + "ResultTestResultText", &comments, {0.0F, top, 0.0F},
                                   {600.0F, 70.0F}, 48.0F, RESULT_TEXT_COLOR)
                                 .gameObject();
    window.CommentsText = &Label(scene, prefix + "ResultCommentsText", &comments,
                                 {0.0F, RESULT_COMMENT_Y - RESULT_CENTRE_Y, 0.0F}, {670.0F, 90.0F},
                                 RESULT_COMMENT_FONT, RESULT_TEXT_COLOR)
                               .gameObject();
    return {&window, &content, &close.gameObject()};
}

GameObject& Mark(platform::Scene& scene, const std::string& name, GameObject& row, Sprite sprite, Vector3 at,
                 Vector2 size, platform::FillMethod fill) {
    GameObject& object = Rect(scene, name, &row, at, size);
    auto& image = Paint(object, sprite, {255, 0, 0, 255});
    image.SetFilled(true);
    image.SetFillMethod(fill);
    image.SetFillAmount(0.0F);
    return object;
}

/// A row's marks: the circle, check or cross at `markAt`, over the question, each growing by its
/// fill amount. Made before the row's texts, so that the texts are drawn over their shade.
template <typename Item>
void AddMarks(platform::Scene& scene, const std::string& name, GameObject& row, Item& item, Vector3 markAt,
              float markSize) {
    auto mark = [&](const std::string& part, Sprite sprite, platform::FillMethod fill) {
        GameObject& object = Mark(scene, name + part, row, sprite, markAt, {markSize, markSize}, fill);
        object.AddComponent<platform::UIGroup>().SetAlpha(MARK_ALPHA);
        return &object;
    };
    item.MaruImage = mark("Maru", Sprite::Ring, platform::FillMethod::Radial360);
    item.CheckImage = mark("Check", Sprite::Check, platform::FillMethod::Horizontal);
    item.BatsuImage = mark("Batsu", Sprite::Cross, platform::FillMethod::Radial360);
}

/// The line that strikes a wrong answer through, drawn over it; the row lays it across the answer's
/// digits when it sizes them.
template <typename Item>
void AddStrike(platform::Scene& scene, const std::string& name, GameObject& row, Item& item) {
    item.NgLineImage =
        &Mark(scene, name + "NgLine", row, Sprite::Rect, {}, {1.0F, 4.0F}, platform::FillMethod::Horizontal);
}

/// The row's number as a learner counts it, from 1.
void AddRowNumber(platform::Scene& scene, const std::string& name, GameObject& row, int index, Vector3 at,
                  Vector2 size) {
    Label(scene, name + "Number", &row, at, size, ROW_NUMBER_FONT, ROW_NUMBER_COLOR, TextAlignment::Left)
        .SetText(std::to_string(index + 1));
}

// Call it once per row in ascending order: the row's place in ResultItems then equals its
// QuestionIndex, which ties a pressed row to its question.
template <typename Window, typename Item> void WireRow(Window& window, Item& item, int index) {
    item.QuestionIndex = index;
    item.onClickQuestionResultItemEvent().AddListener([&window](int row) { window.OnClickRetryItem(row); });
    window.ResultItems.push_back(&item.gameObject());
}

/// The banner that celebrates a grade passed, over the middle of the table; made after the rows so
/// that it is drawn over them. The window raises the moment; closing the window ends it.
template <typename Window>
void AddCelebration(platform::Scene& scene, const std::string& prefix, const ResultScreen<Window>& frame) {
    GameObject& banner = Rect(scene, prefix + "ResultPassedBanner", frame.content,
                              {0.0F, CELEBRATION_Y - RESULT_CENTRE_Y, 0.0F}, CELEBRATION_SIZE);
    HiddenGroup(banner);
    Paint(banner, Sprite::RoundedRect, CELEBRATION_COLOR);
    auto& celebration = banner.AddComponent<PassCelebration>();
    celebration.Banner = &banner;
    celebration.BannerText = &Label(scene, prefix + "ResultPassedText", &banner, {0.0F, 50.0F, 0.0F},
                                    {CELEBRATION_SIZE.x - 40.0F, 70.0F}, 40.0F, CELEBRATION_TEXT_COLOR)
                                  .gameObject();
    for (int i = 0; i < 3; ++i) {
        GameObject& star = Rect(scene, prefix + "ResultPassedStar" + std::to_string(i), &banner,
                                {(static_cast<float>(i) - 1.0F) * 110.0F, -50.0F, 0.0F}, {96.0F, 96.0F});
        Paint(star, Sprite::Star, CELEBRATION_STAR_COLOR);
        celebration.Stars.push_back(&star);
    }
    frame.window->onGradePassedEvent().AddListener([&celebration](int grade) { celebration.Play(grade); });
    // Closed by its button the banner goes at once; closed for a retry, with the window.
    GameObject& close = *frame.closeButton;
    close.GetComponent<platform::Button>()->onClick.AddListener([&celebration] { celebration.Stop(); });
    GameObject& window = frame.window->gameObject();
    window.GetComponent<PopupWindow>()->onClosedWindowEvent().AddListener(
        [&celebration] { celebration.Stop(); });
}

GameObject& BuildAddSubResults(platform::Scene& scene, GameObject& run, GameObject& gradeData,
                               GameObject& admobMng, GameObject*& closeButton) {
    auto frame = BuildResultFrame<AddSubResultWindow>(scene, "AddSub", gradeData, admobMng);
    frame.window->AddSubQuestionsWindow = &run;
    const float pitchX = (RESULT_SIZE.x - 20.0F) / static_cast<float>(ADD_SUB_RESULT_COLUMNS);
    const Vector2 cellSize{ADD_SUB_CELL_SIZE.x - 4.0F, ADD_SUB_CELL_SIZE.y - 8.0F};
    const float textWidth = cellSize.x - 12.0F;
    const float top = cellSize.y * 0.5F;
    const float bottom = -cellSize.y * 0.5F;
    const float questionTop = top - ADD_SUB_NUMBER_HEIGHT;
    const float questionBottom = bottom + ADD_SUB_ANSWER_HEIGHT + 8.0F;
    for (int i = 0; i < ResultWindow::QUESTION_COUNT; ++i) {
        const int col = i % ADD_SUB_RESULT_COLUMNS;
        const int row = i / ADD_SUB_RESULT_COLUMNS;
        const std::string name = "AddSubResultItem" + std::to_string(i);
        const Vector3 at{
            pitchX * (static_cast<float>(col) - 2.0F),
            RESULT_ROWS_TOP - RESULT_CENTRE_Y - ADD_SUB_CELL_SIZE.y * (static_cast<float>(row) + 0.5F), 0.0F};
        GameObject& cell = Rect(scene, name, frame.content, at, cellSize, true);
        Paint(cell, Sprite::Rect, RESULT_GRID_COLOR);
        auto& item = cell.AddComponent<AddSubResultItem>();
        item.QuestionFontMax = ADD_SUB_CELL_FONT_MAX;
        item.AnswerFontMax = ADD_SUB_ANSWER_FONT_MAX;
        // The mark goes over the column, as on a marked sheet.
        AddMarks(scene, name, cell, item, {0.0F, (questionTop + questionBottom) * 0.5F, 0.0F}, 104.0F);
        AddRowNumber(scene, name, cell, i, {0.0F, top - ADD_SUB_NUMBER_HEIGHT * 0.5F, 0.0F},
                     {textWidth, ADD_SUB_NUMBER_HEIGHT});
        item.QuestionText =
            &Label(scene, name + "Question", &cell, {0.0F, (questionTop + questionBottom) * 0.5F, 0.0F},
                   {textWidth, questionTop - questionBottom}, ADD_SUB_CELL_FONT, RESULT_TEXT_COLOR,
                   TextAlignment::Right)
                 .gameObject();
        item.AnswerText =
            &Label(scene, name + "Answer", &cell, {0.0F, bottom + ADD_SUB_ANSWER_HEIGHT * 0.5F + 4.0F, 0.0F},
                   {textWidth, ADD_SUB_ANSWER_HEIGHT}, 24.0F, RESULT_TEXT_COLOR, TextAlignment::Right)
                 .gameObject();
        AddStrike(scene, name, cell, item);
        WireRow(*frame.window, item, i);
    }
    AddCelebration(scene, "AddSub", frame);
    closeButton = frame.closeButton;
    return frame.window->gameObject();
}

template <typename Window, typename Item>
GameObject& BuildDigitResults(platform::Scene& scene, const std::string& prefix, GameObject& run,
                              GameObject& gradeData, GameObject& admobMng, GameObject*& closeButton) {
    auto frame = BuildResultFrame<Window>(scene, prefix, gradeData, admobMng);
    frame.window->QuestionsWindow = &run;
    const float left = -DIGIT_ROW_SIZE.x * 0.5F;
    const float questionX = left + DIGIT_ROW_NUMBER_WIDTH + DIGIT_ROW_QUESTION_SIZE.x * 0.5F;
    const float answerX = DIGIT_ROW_SIZE.x * 0.5F - 16.0F - DIGIT_ROW_ANSWER_SIZE.x * 0.5F;
    for (int i = 0; i < ResultWindow::QUESTION_COUNT; ++i) {
        const std::string name = prefix + "ResultItem" + std::to_string(i);
        const Vector3 at{
            0.0F, RESULT_ROWS_TOP - RESULT_CENTRE_Y - DIGIT_ROW_SIZE.y * (static_cast<float>(i) + 0.5F),
            0.0F};
        GameObject& row =
            Rect(scene, name, frame.content, at, {DIGIT_ROW_SIZE.x, DIGIT_ROW_SIZE.y - 6.0F}, true);
        Paint(row, Sprite::Rect, RESULT_GRID_COLOR);
        auto& item = row.AddComponent<Item>();
        item.QuestionFontMax = DIGIT_ROW_FONT_MAX;
        item.AnswerFontMax = DIGIT_ROW_FONT_MAX;
        // The mark sits over the right of the question, where its last digits and "＝" always are.
        AddMarks(scene, name, row, item, {questionX + DIGIT_ROW_QUESTION_SIZE.x * 0.5F - 90.0F, 0.0F, 0.0F},
                 70.0F);
        AddRowNumber(scene, name, row, i, {left + 12.0F + DIGIT_ROW_NUMBER_WIDTH * 0.5F, 0.0F, 0.0F},
                     {DIGIT_ROW_NUMBER_WIDTH, DIGIT_ROW_SIZE.y});
        item.QuestionText =
            &Label(scene, name + "Question", &row, {questionX, 0.0F, 0.0F}, DIGIT_ROW_QUESTION_SIZE,
                   DIGIT_ROW_FONT, RESULT_TEXT_COLOR, TextAlignment::Right)
                 .gameObject();
        item.AnswerText = &Label(scene, name + "Answer", &row, {answerX, 0.0F, 0.0F}, DIGIT_ROW_ANSWER_SIZE,
                                 DIGIT_ROW_FONT, RESULT_TEXT_COLOR, TextAlignment::Right)
                               .gameObject();
        AddStrike(scene, name, row, item);
        WireRow(*frame.window, item, i);
    }
    AddCelebration(scene, prefix, frame);
    closeButton = frame.closeButton;
    return frame.window->gameObject();
}

} // namespace

std::array<TestRun*, TEST_KIND_COUNT> TestRunObjects::byKind() const {
    return {addSubRun, multiRun, divRun};
}

TestRunObjects BuildTestRuns(platform::Scene& scene, const AbacusObjects& abacus,
                             platform::GameObject& gradeData, platform::GameObject& admobMng) {
    TestRunObjects made;
    auto& addSub = BuildAddSubRun(scene, abacus, admobMng);
    auto& multi = BuildDigitRun<MultiQuestions::MultiQuestionsWindow>(scene, "Multi", abacus, admobMng);
    multi.QuestionList = MultiGradeTable();
    auto& div = BuildDigitRun<DivQuestions::DivQuestionWindow>(scene, "Div", abacus, admobMng);
    div.QuestionList = DivGradeTable();

    made.resultWindows[0] =
        &BuildAddSubResults(scene, addSub.gameObject(), gradeData, admobMng, made.closeButtons[0]);
    made.resultWindows[1] = &BuildDigitResults<MultiResultWindow, MultiResultItem>(
        scene, "Multi", multi.gameObject(), gradeData, admobMng, made.closeButtons[1]);
    made.resultWindows[2] = &BuildDigitResults<DivResultWindow, DivResultItem>(
        scene, "Div", div.gameObject(), gradeData, admobMng, made.closeButtons[2]);
    addSub.ResultWindow = made.resultWindows[0];
    multi.ResultWindow = made.resultWindows[1];
    div.ResultWindow = made.resultWindows[2];

    // Closing a result window ends its test screen; the menus add the way back after this.
    TestRun* runs[TEST_KIND_COUNT] = {&addSub, &multi, &div};
    for (int kind = 0; kind < TEST_KIND_COUNT; ++kind) {
        TestRun* run = runs[kind];
        made.closeButtons[static_cast<std::size_t>(kind)]
            ->GetComponent<platform::Button>()
            ->onClick.AddListener([run] { run->CloseWindow(); });
    }
    made.addSubRun = &addSub;
    made.multiRun = &multi;
    made.divRun = &div;
    return made;
}

} // namespace app
