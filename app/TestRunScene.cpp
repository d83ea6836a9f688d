#include "app/TestRunScene.h"

#include "app/AbacusScene.h"
#include "app/GradeTables.h"
#include "grading/AddSubResultItem.h"
#include "grading/AddSubResultWindow.h"
#include "grading/DivResultItem.h"
#include "grading/DivResultWindow.h"
#include "grading/MultiResultItem.h"
#include "grading/MultiResultWindow.h"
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
#include "questions/WaitReadyWindow.h"
#include "ui/Buttonlocalization.h"
#include "ui/PanelDimmer.h"
#include "ui/PopupWindow.h"
#include "ui/TextLocalization.h"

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
constexpr float WINDOW_CENTRE_Y = (WINDOW_TOP + WINDOW_BOTTOM) * 0.5F;

// The header row: question number at the left, the clock at the right.
constexpr float HEADER_Y = 588.0F;
constexpr Vector2 NUMBER_SIZE{180.0F, 64.0F};
constexpr float NUMBER_X = -240.0F;
constexpr float CLOCK_X = 230.0F;
constexpr float CLOCK_DIGITS_WIDTH = 64.0F;
constexpr float CLOCK_FONT = 48.0F;

// The add/subtract column: the line items fill its height evenly, right-aligned like a written sum.
constexpr float COLUMN_CENTRE_Y = 282.0F;
constexpr Vector2 COLUMN_SIZE{520.0F, 530.0F};
constexpr float LINE_WIDTH = 440.0F;

// The answer display: below the column for add/subtract, below the digit cells otherwise.
constexpr Vector2 ANSWER_SIZE{680.0F, 104.0F};
constexpr float ADD_SUB_ANSWER_Y = -74.0F;
constexpr float DIGIT_ANSWER_Y = 352.0F;
constexpr float ANSWER_FONT = 60.0F;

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

// The keypad: 7 8 9 / 4 5 6 / 1 2 3 / Clear 0 Delete, below the answer display.
constexpr Vector2 KEY_SIZE{204.0F, 76.0F};
constexpr float KEY_PITCH_X = 222.0F;
constexpr float KEY_PITCH_Y = 86.0F;
constexpr float KEY_TOP_Y = 224.0F;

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
// Add/subtract results show each column as written: two rows of five columns.
constexpr int ADD_SUB_RESULT_COLUMNS = 5;
constexpr Vector2 ADD_SUB_CELL_SIZE{132.0F, 420.0F};
constexpr float ADD_SUB_CELL_FONT = 22.0F;
// Multiplication and division results: one line per question.
constexpr Vector2 DIGIT_ROW_SIZE{660.0F, 80.0F};

constexpr Color32 WINDOW_COLOR{28, 64, 52, 255};
constexpr Color32 COLUMN_COLOR{36, 80, 64, 255};
constexpr Color32 PANEL_TEXT_COLOR{255, 255, 255, 255};
constexpr Color32 ANSWER_BOX_COLOR{246, 240, 226, 255};
constexpr Color32 ANSWER_TEXT_COLOR{24, 24, 24, 255};
constexpr Color32 CAPTION_COLOR{120, 110, 96, 255};
constexpr Color32 KEY_COLOR{236, 228, 210, 255};
constexpr Color32 KEY_TEXT_COLOR{40, 30, 20, 255};
constexpr Color32 LINE_HIGHLIGHT_COLOR{255, 235, 4, 64};
constexpr Color32 READY_RING_COLOR{255, 235, 4, 255};
constexpr Color32 DIM_COLOR{0, 0, 0, 150};
constexpr Color32 RESULT_COLOR{250, 248, 242, 255};
constexpr Color32 RESULT_TEXT_COLOR{30, 30, 30, 255};
constexpr Color32 RESULT_GRID_COLOR{226, 220, 206, 255};
constexpr Color32 SEPARATOR_COLOR{58, 34, 18, 255};
constexpr Color32 BUTTON_COLOR{58, 34, 18, 255};
constexpr Color32 BUTTON_TEXT_COLOR{242, 234, 216, 255};

GameObject& Rect(platform::Scene& scene, std::string name, GameObject* parent, Vector3 at, Vector2 size,
                 bool takesTouches = false) {
    GameObject& object = scene.CreateObject(std::move(name), parent);
    object.transform().SetLocalPosition(at);
    auto& rect = object.AddComponent<platform::UIRect>();
    rect.SetSize(size);
    rect.SetRaycastTarget(takesTouches);
    return object;
}

platform::Image& Paint(GameObject& object, Sprite sprite, Color32 color) {
    auto& image = object.AddComponent<platform::Image>();
    image.SetSprite(sprite);
    image.SetColor(color.ToColor());
    return image;
}

platform::Text& Label(platform::Scene& scene, std::string name, GameObject* parent, Vector3 at, Vector2 size,
                      float fontSize, Color32 color, TextAlignment alignment = TextAlignment::Center) {
    auto& text = Rect(scene, std::move(name), parent, at, size).AddComponent<platform::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color.ToColor());
    text.SetAlignment(alignment);
    return text;
}

void Localize(platform::Text& text, std::string japanese, std::string english) {
    text.SetText(english);
    auto& localized = text.gameObject().AddComponent<TextLocalization>();
    localized.TextJ = std::move(japanese);
    localized.TextE = std::move(english);
}

/// A group that starts hidden and lets touches through, as Misc::SetObjectDisable leaves it.
platform::UIGroup& HiddenGroup(GameObject& object) {
    auto& group = object.AddComponent<platform::UIGroup>();
    group.SetAlpha(0.0F);
    group.blocksRaycasts = false;
    return group;
}

platform::Button& TextButton(platform::Scene& scene, const std::string& name, GameObject* parent, Vector3 at,
                             Vector2 size, Color32 color, Color32 textColor, float fontSize,
                             const std::string& japanese, const std::string& english) {
    GameObject& object = Rect(scene, name, parent, at, size, true);
    Paint(object, Sprite::RoundedRect, color);
    // A ready-made text button: its caption in the app's language comes from the button's localizer.
    auto& button = object.AddComponent<platform::TextButton>();
    button.label = &Label(scene, name + "Text", &object, {}, size, fontSize, textColor);
    button.buttonText = english;
    button.label->SetText(english);
    auto& localized = object.AddComponent<Buttonlocalization>();
    localized.ButtonTextJ = japanese;
    localized.ButtonTextE = english;
    return button;
}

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
    Label(scene, prefix + "TimerColon", &object, {}, {20.0F, NUMBER_SIZE.y}, CLOCK_FONT, PANEL_TEXT_COLOR)
        .SetText(":");
    timer.SecText = &Label(scene, prefix + "TimerSec", &object, {CLOCK_DIGITS_WIDTH * 0.6F, 0.0F, 0.0F},
                           digits, CLOCK_FONT, PANEL_TEXT_COLOR)
                         .gameObject();
    return object;
}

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

GameObject& BuildAnswerArea(platform::Scene& scene, const std::string& prefix, GameObject& window, float y,
                            GameObject& soroban) {
    GameObject& object = Rect(scene, prefix + "AnswerArea", &window, {0.0F, y, 0.0F}, ANSWER_SIZE, true);
    Paint(object, Sprite::RoundedRect, ANSWER_BOX_COLOR);
    auto& area = object.AddComponent<AnswerArea>();
    area.Soroban = &soroban;
    Localize(Label(scene, prefix + "AnswerCaption", &object, {-ANSWER_SIZE.x * 0.5F + 70.0F, 0.0F, 0.0F},
                   {120.0F, ANSWER_SIZE.y}, 28.0F, CAPTION_COLOR),
             "答え", "Answer");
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
               NUMBER_SIZE, 48.0F, PANEL_TEXT_COLOR, TextAlignment::Left)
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
    run.WaitReady = screen.ready;
    run.QuestionWindow = screen.window;
    run.Soroban = abacus.soroban;
    run.AdmobMng = &admobMng;
    run.Timer = screen.timer;
    run.QuestionNoText = screen.number;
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
        item.LineText =
            &Label(scene, name + std::to_string(i) + "Text", &line, {}, {LINE_WIDTH, pitch}, fontSize,
                   PANEL_TEXT_COLOR, TextAlignment::Right)
                 .gameObject();
        lines.push_back(&line);
    }
    return lines;
}

AddSubQuestions::AddSubQuestionsWindow& BuildAddSubRun(platform::Scene& scene, const AbacusObjects& abacus,
                                                       GameObject& admobMng) {
    const RunScreen screen = BuildRunScreen(scene, "AddSub", nullptr, ADD_SUB_ANSWER_Y, *abacus.soroban);
    auto& run = screen.run->AddComponent<AddSubQuestions::AddSubQuestionsWindow>();
    run.AddSubQuestionList = AddSubGradeTable();

    GameObject& column = Rect(scene, "AddSubQuestionArea", screen.window,
                              {0.0F, COLUMN_CENTRE_Y - WINDOW_CENTRE_Y, 0.0F}, COLUMN_SIZE, true);
    Paint(column, Sprite::RoundedRect, COLUMN_COLOR);
    auto& area = column.AddComponent<AddSubQuestionArea>();
    area.onClickQuestionAreaEvent().AddListener([&run] { run.OnClickQuestionArea(); });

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

GameObject& BuildKeypad(platform::Scene& scene, const std::string& prefix, GameObject& window) {
    GameObject& object =
        Rect(scene, prefix + "InputAnswerPanel", &window, {}, {WINDOW_WIDTH, 4.0F * KEY_PITCH_Y});
    object.AddComponent<platform::UIGroup>();
    object.AddComponent<PanelDimmer>();
    auto& keypad = object.AddComponent<InputAnswerPanel>();
    struct Key {
        int value;
        const char* japanese;
        const char* english;
    };
    static constexpr Key KEYS[4][3] = {
        {{7, "7", "7"}, {8, "8", "8"}, {9, "9", "9"}},
        {{4, "4", "4"}, {5, "5", "5"}, {6, "6", "6"}},
        {{1, "1", "1"}, {2, "2", "2"}, {3, "3", "3"}},
        {{InputAnswerPanel::CLEAR_BUTTON, "クリア", "Clear"},
         {0, "0", "0"},
         {InputAnswerPanel::DELETE_BUTTON, "1字消す", "Delete"}},
    };
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Key& key = KEYS[row][col];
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
    return object;
}

template <typename Run>
Run& BuildDigitRun(platform::Scene& scene, const std::string& prefix, const AbacusObjects& abacus,
                   GameObject& admobMng) {
    const RunScreen screen = BuildRunScreen(scene, prefix, nullptr, DIGIT_ANSWER_Y, *abacus.soroban);
    auto& run = screen.run->AddComponent<Run>();
    run.QuestionPanel = &BuildDigitPanel(scene, prefix, *screen.window);
    run.InputAnswerPanel = &BuildKeypad(scene, prefix, *screen.window);
    screen.answer->InputAnswerPanel = run.InputAnswerPanel;
    run.AnswerArea = screen.answerArea;
    WireRun(run, screen, abacus, admobMng);
    return run;
}

/// A result window's parts. The pop-up's own object is hidden for good once it starts, so the
/// visible parts are its siblings under a plain container and show through their own groups.
template <typename Window> struct ResultScreen {
    Window* window = nullptr;
    GameObject* content = nullptr;
    GameObject* closeButton = nullptr;
};

template <typename Window>
ResultScreen<Window> BuildResultFrame(platform::Scene& scene, const std::string& prefix,
                                      GameObject& gradeData, GameObject& admobMng) {
    GameObject& root = scene.CreateObject(prefix + "ResultScreen");

    GameObject& background =
        Rect(scene, prefix + "ResultBackGround", &root, {}, platform::REFERENCE_SCREEN, true);
    Paint(background, Sprite::Rect, DIM_COLOR);
    HiddenGroup(background);

    GameObject& content =
        Rect(scene, prefix + "ResultContent", &root, {0.0F, RESULT_CENTRE_Y, 0.0F}, RESULT_SIZE);
    content.AddComponent<platform::UIGroup>().blocksRaycasts = false;
    Paint(content, Sprite::RoundedRect, RESULT_COLOR);

    GameObject& separator = Rect(scene, prefix + "ResultSeperator", &root, {0.0F, RESULT_SEPARATOR_Y, 0.0F},
                                 {RESULT_SIZE.x - 40.0F, 4.0F});
    Paint(separator, Sprite::Rect, SEPARATOR_COLOR);

    GameObject& buttons =
        Rect(scene, prefix + "ResultButtons", &root, {0.0F, RESULT_CLOSE_Y, 0.0F}, RESULT_CLOSE_SIZE);
    buttons.AddComponent<platform::UIGroup>().blocksRaycasts = false;
    auto& close = TextButton(scene, prefix + "ResultCloseButton", &buttons, {}, RESULT_CLOSE_SIZE,
                             BUTTON_COLOR, BUTTON_TEXT_COLOR, 34.0F, "閉じる", "Close");

    GameObject& windowObject = scene.CreateObject(prefix + "ResultWindow", &root);
    windowObject.AddComponent<platform::UIGroup>();
    auto& popup = windowObject.AddComponent<PopupWindow>();
    popup.BackGround = &background;
    popup.Seperator = &separator;
    popup.Contents = {&content};
    popup.ButtonContent = &buttons;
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

/// A row's marks: the circle, check or cross at `markAt`, and the line that strikes a wrong answer
/// through, over the answer at `answerAt`. Each grows by its fill amount.
template <typename Item>
void AddMarks(platform::Scene& scene, const std::string& name, GameObject& row, Item& item, Vector3 markAt,
              float markSize, Vector3 answerAt, float answerWidth) {
    auto mark = [&](const std::string& part, Sprite sprite, Vector3 at, Vector2 extent,
                    platform::FillMethod fill) {
        GameObject& object = Rect(scene, name + part, &row, at, extent);
        auto& image = Paint(object, sprite, {255, 0, 0, 255});
        image.SetFilled(true);
        image.SetFillMethod(fill);
        image.SetFillAmount(0.0F);
        return &object;
    };
    const Vector2 square{markSize, markSize};
    item.MaruImage = mark("Maru", Sprite::Ring, markAt, square, platform::FillMethod::Radial360);
    item.CheckImage = mark("Check", Sprite::Check, markAt, square, platform::FillMethod::Horizontal);
    item.BatsuImage = mark("Batsu", Sprite::Cross, markAt, square, platform::FillMethod::Radial360);
    item.NgLineImage =
        mark("NgLine", Sprite::Line, answerAt, {answerWidth, 28.0F}, platform::FillMethod::Horizontal);
}

template <typename Window, typename Item> void WireRow(Window& window, Item& item, int index) {
    item.QuestionIndex = index;
    item.onClickQuestionResultItemEvent().AddListener([&window](int row) { window.OnClickRetryItem(row); });
    window.ResultItems.push_back(&item.gameObject());
}

GameObject& BuildAddSubResults(platform::Scene& scene, GameObject& run, GameObject& gradeData,
                               GameObject& admobMng, GameObject*& closeButton) {
    auto frame = BuildResultFrame<AddSubResultWindow>(scene, "AddSub", gradeData, admobMng);
    frame.window->AddSubQuestionsWindow = &run;
    const float pitchX = (RESULT_SIZE.x - 20.0F) / static_cast<float>(ADD_SUB_RESULT_COLUMNS);
    for (int i = 0; i < ResultWindow::QUESTION_COUNT; ++i) {
        const int col = i % ADD_SUB_RESULT_COLUMNS;
        const int row = i / ADD_SUB_RESULT_COLUMNS;
        const std::string name = "AddSubResultItem" + std::to_string(i);
        const Vector3 at{
            pitchX * (static_cast<float>(col) - 2.0F),
            RESULT_ROWS_TOP - RESULT_CENTRE_Y - ADD_SUB_CELL_SIZE.y * (static_cast<float>(row) + 0.5F), 0.0F};
        GameObject& cell = Rect(scene, name, frame.content, at,
                                {ADD_SUB_CELL_SIZE.x - 4.0F, ADD_SUB_CELL_SIZE.y - 8.0F}, true);
        Paint(cell, Sprite::Rect, RESULT_GRID_COLOR);
        auto& item = cell.AddComponent<AddSubResultItem>();
        const float questionHeight = ADD_SUB_CELL_SIZE.y - 90.0F;
        item.QuestionText = &Label(scene, name + "Question", &cell,
                                   {0.0F, (ADD_SUB_CELL_SIZE.y - questionHeight) * 0.5F - 10.0F, 0.0F},
                                   {ADD_SUB_CELL_SIZE.x - 12.0F, questionHeight}, ADD_SUB_CELL_FONT,
                                   RESULT_TEXT_COLOR, TextAlignment::Right)
                                 .gameObject();
        const Vector3 answerAt{0.0F, -ADD_SUB_CELL_SIZE.y * 0.5F + 48.0F, 0.0F};
        item.AnswerText =
            &Label(scene, name + "Answer", &cell, answerAt, {ADD_SUB_CELL_SIZE.x - 12.0F, 44.0F}, 24.0F,
                   RESULT_TEXT_COLOR, TextAlignment::Right)
                 .gameObject();
        // The mark goes over the column, as on a marked sheet, and leaves the answer readable.
        AddMarks(scene, name, cell, item, {0.0F, 20.0F, 0.0F}, 104.0F, answerAt, ADD_SUB_CELL_SIZE.x - 16.0F);
        WireRow(*frame.window, item, i);
    }
    closeButton = frame.closeButton;
    return frame.window->gameObject();
}

template <typename Window, typename Item>
GameObject& BuildDigitResults(platform::Scene& scene, const std::string& prefix, GameObject& run,
                              GameObject& gradeData, GameObject& admobMng, GameObject*& closeButton) {
    auto frame = BuildResultFrame<Window>(scene, prefix, gradeData, admobMng);
    frame.window->QuestionsWindow = &run;
    for (int i = 0; i < ResultWindow::QUESTION_COUNT; ++i) {
        const std::string name = prefix + "ResultItem" + std::to_string(i);
        const Vector3 at{
            0.0F, RESULT_ROWS_TOP - RESULT_CENTRE_Y - DIGIT_ROW_SIZE.y * (static_cast<float>(i) + 0.5F),
            0.0F};
        GameObject& row =
            Rect(scene, name, frame.content, at, {DIGIT_ROW_SIZE.x, DIGIT_ROW_SIZE.y - 6.0F}, true);
        Paint(row, Sprite::Rect, RESULT_GRID_COLOR);
        auto& item = row.AddComponent<Item>();
        item.QuestionText = &Label(scene, name + "Question", &row, {-110.0F, 0.0F, 0.0F},
                                   {400.0F, DIGIT_ROW_SIZE.y}, 36.0F, RESULT_TEXT_COLOR, TextAlignment::Right)
                                 .gameObject();
        const Vector3 answerAt{200.0F, 0.0F, 0.0F};
        item.AnswerText = &Label(scene, name + "Answer", &row, answerAt, {220.0F, DIGIT_ROW_SIZE.y}, 36.0F,
                                 RESULT_TEXT_COLOR, TextAlignment::Right)
                               .gameObject();
        // The strike-through covers the answer's digits and stops short of the mark beside them.
        AddMarks(scene, name, row, item, {130.0F, 0.0F, 0.0F}, 64.0F, {235.0F, 0.0F, 0.0F}, 150.0F);
        WireRow(*frame.window, item, i);
    }
    closeButton = frame.closeButton;
    return frame.window->gameObject();
}

} // namespace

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
    TestRun* runs[3] = {&addSub, &multi, &div};
    for (int kind = 0; kind < 3; ++kind) {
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
