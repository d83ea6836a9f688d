/*
 * Builds the test menu with one setting window per test kind, then connects it to the test runs,
 * the settings menu and the reward notice. The kind number (0, 1, 2) ties everything together: it
 * indexes the names, the setting windows, the tabs, the runs and the result windows' close
 * buttons, so all of these must keep the same order. A tab click swaps the setting windows, and
 * the end of a test, finished or left, opens the menu and then that kind's window. Listeners copy
 * pointers and arrays rather than refer to locals, because they run long after the building is
 * done.
 */
#include "app/MenuScene.h"

#include "app/MenuPalette.h"
#include "app/RewardNoticeScene.h"
#include "app/SceneWidgets.h"
#include "app/SettingsMenuScene.h"
#include "app/TestKinds.h"
#include "app/TestRunScene.h"
#include "grading/AddSubSettingWindow.h"
#include "grading/DivSettingWindow.h"
#include "grading/GradeBadges.h"
#include "grading/GradeExplainText.h"
#include "grading/GradeOrdinal.h"
#include "grading/GradeText.h"
#include "grading/MultiSettingWindow.h"
#include "grading/SelectGrade.h"
#include "grading/TestKindNames.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "questions/AddSubQuestionsWindow.h"
#include "questions/DivQuestionWindow.h"
#include "questions/MultiQuestionsWindow.h"
#include "questions/QuitTestWindow.h"
#include "storage/SelectMenuWindow.h"
#include "storage/SoundEffectMng.h"

#include <string>

namespace app {
namespace {

using platform::Color32;
using platform::GameObject;
using platform::Sprite;
using platform::Vector2;
using platform::Vector3;

// The tabs fill 298 to 362 in height, clear of the setting windows, whose upper edge is at -40 +
// 320 = 280.
constexpr float TAB_Y = 330.0F; // Local to the menu.
// Leaves 12 between tabs 214 wide. The outer tabs, centred on -226 and 226, end at 333 from the
// centre, inside the menu's half width of 350.
constexpr float TAB_PITCH = 226.0F;
constexpr Vector2 TAB_SIZE{214.0F, 64.0F};

// A setting window, local to the menu, and its parts, local to the window.
constexpr Vector3 WINDOW_AT{0.0F, -40.0F, 0.0F};
constexpr Vector2 WINDOW_SIZE{680.0F, 640.0F};
constexpr float CAPTION_Y = 270.0F;
// Upper row, then lower row. At 78 apart, buttons 66 high leave a gap of 12, the same as the gap
// between columns.
constexpr float GRADE_ROW_Y[2] = {192.0F, 114.0F};
// Five columns centred on -256 to 256 end at 314 from the centre, inside the window's half width
// of 340.
constexpr float GRADE_PITCH = 128.0F;
constexpr Vector2 GRADE_BUTTON_SIZE{116.0F, 66.0F};
// A grade's lock or passed mark, in its button's upper right corner.
constexpr float BADGE_SIZE = 24.0F;
// From the button's edges to the badge's centre: with half a badge being 12, a margin of 7
// remains.
constexpr float BADGE_INSET = 19.0F;
constexpr Color32 BADGE_LOCK{120, 110, 96, 255};
constexpr Color32 BADGE_PASSED{34, 140, 70, 255};
constexpr float EXPLAIN_Y = 45.0F;
constexpr float STAR_Y = -25.0F;
constexpr float STAR_PITCH = 80.0F;
constexpr Vector2 STAR_SIZE{64.0F, 64.0F};
// The warning and the pass rule share this band, -170 to -70. The stars above it end at -57, and
// the switch below it begins at -183.
constexpr float NOTE_Y = -120.0F;
constexpr Vector2 NOTE_SIZE{660.0F, 100.0F};
constexpr float SWITCH_Y = -208.0F;
constexpr float SWITCH_X = 220.0F;
constexpr Vector2 SWITCH_SIZE{100.0F, 50.0F};
constexpr int SWITCH_SOUND = 2;
// The button reaches down to -313, only 7 above the window's lower edge at -320, so there is no
// room to move it further down.
constexpr float START_Y = -280.0F;
constexpr Vector2 START_SIZE{260.0F, 66.0F};

/// A grade button's badges in its upper right corner, over either look: a padlock (a ring for its
/// shackle, half hidden by its body) and a check mark for a passed grade. `name` is the kind's prefix
/// and the grade's number.
void AddGradeBadges(platform::Scene& scene, const std::string& name, GameObject& window, Vector3 buttonAt,
                    GradeBadges& badges, int grade) {
    // For grade 10, whose button is centred on (-256, 192), this gives x = -256 + 58 - 19 = -217
    // and y = 192 + 33 - 19 = 206.
    const Vector3 at{buttonAt.x + GRADE_BUTTON_SIZE.x * 0.5F - BADGE_INSET,
                     buttonAt.y + GRADE_BUTTON_SIZE.y * 0.5F - BADGE_INSET, 0.0F};
    // An empty parent for the two parts of the padlock, so that showing or hiding this one object
    // does it for both.
    GameObject& lock = scene.CreateObject(name + "GradeLock", &window);
    lock.transform().SetLocalPosition(at);
    Decoration(scene, name + "GradeLockShackle", &lock, {0.0F, BADGE_SIZE * 0.3F, 0.0F},
               {BADGE_SIZE * 0.7F, BADGE_SIZE * 0.7F}, Sprite::Ring, BADGE_LOCK);
    // Made after the shackle so that it covers the ring's lower part: the body reaches up to 4.8,
    // while the ring spans -1.2 to 15.6.
    Decoration(scene, name + "GradeLockBody", &lock, {0.0F, -BADGE_SIZE * 0.15F, 0.0F},
               {BADGE_SIZE, BADGE_SIZE * 0.7F}, Sprite::RoundedRect, BADGE_LOCK);
    GameObject& passed = Decoration(scene, name + "GradePassed", &window, at, {BADGE_SIZE, BADGE_SIZE},
                                    Sprite::Check, BADGE_PASSED);
    // Grades count from 1 and the arrays from 0, so `grade` must lie between 1 and the arrays'
    // length.
    badges.LockBadges[static_cast<std::size_t>(grade - 1)] = &lock;
    badges.PassedBadges[static_cast<std::size_t>(grade - 1)] = &passed;
}

/// The grade buttons of one window: each grade in its normal and its selected look, grade 10 on the
/// left of the upper row down to grade 1 on the right of the lower row, with their badges.
SelectGrade& BuildGradeButtons(platform::Scene& scene, int kind, GameObject& window, SettingWindow& setting) {
    const std::string prefix = TEST_KIND_NAMES[kind].prefix;
    // The badges sit on the same object as SelectGrade; BuildSettingWindow relies on that when it
    // reaches them through the window's SelectGrade object to hand them the grade record.
    SelectGrade& select = scene.CreateObject(prefix + "SelectGrade", &window).AddComponent<SelectGrade>();
    auto& badges = select.gameObject().AddComponent<GradeBadges>();
    badges.TestKind = kind;
    for (int grade = SelectGrade::GRADE_COUNT; grade >= 1; --grade) {
        // The slot counts from the upper left: grade 10 gets slot 0, grade 6 slot 4, grade 5 slot
        // 5 and grade 1 slot 9. Grade 3 gets slot 7, so column 2 and row 1, which puts it at (0,
        // 114). GRADE_ROW_Y has two rows of five, so more than ten grades would read past its end.
        const int slot = SelectGrade::GRADE_COUNT - grade;
        const Vector3 at{(static_cast<float>(slot % 5) - 2.0F) * GRADE_PITCH, GRADE_ROW_Y[slot / 5], 0.0F};
        const std::string japanese = std::to_string(grade) + "級";
        const std::string english = GradeOrdinal(grade);
        const std::string number = std::to_string(grade);
        platform::Button& normal =
            CaptionButton(scene, prefix + "GradeButton" + number, &window, at, GRADE_BUTTON_SIZE, MENU_BUTTON,
                          MENU_INK, 28.0F, japanese, english);
        platform::Button& selected =
            CaptionButton(scene, prefix + "SelectedGradeButton" + number, &window, at, GRADE_BUTTON_SIZE,
                          MENU_BUTTON_SELECTED, MENU_LIGHT_INK, 28.0F, japanese, english);
        // Both looks lie in the same place, and either may be the one that is clicked, so both get
        // the same listener. The button row hears of the grade first, then the setting window.
        // `grade` is captured by value because the loop goes on changing it.
        for (platform::Button* button : {&normal, &selected}) {
            button->onClick.AddListener([&select, &setting, grade] {
                select.OnClickSelectGradeButton(grade);
                setting.OnClickSelectGradeButton(grade);
            });
        }
        select.GradeButton[static_cast<std::size_t>(grade - 1)] = &normal.gameObject();
        select.SelectedGradeButton[static_cast<std::size_t>(grade - 1)] = &selected.gameObject();
        // The badges are children of the window, not of a button, so they stay visible whichever
        // look is shown. They are made after both buttons in order to lie over them.
        AddGradeBadges(scene, prefix + std::to_string(grade), window, at, badges, grade);
    }
    return select;
}

/// One setting window with the parts it shows; the kind's own fields and the notice are set by the caller.
template <typename Window> Window& BuildSettingWindow(platform::Scene& scene, int kind, GameObject& menu) {
    const std::string prefix = TEST_KIND_NAMES[kind].prefix;
    GameObject& object =
        Panel(scene, prefix + "SettingWindow", &menu, WINDOW_AT, WINDOW_SIZE, /*blocking=*/false);
    // Window must derive from SettingWindow, since the grade buttons take it as one, and must have
    // the fields filled in below.
    Window& window = object.AddComponent<Window>();

    platform::Text& caption = Label(scene, prefix + "GradeText", &object, {0.0F, CAPTION_Y, 0.0F},
                                    {640.0F, 44.0F}, 32.0F, MENU_INK);
    caption.gameObject().AddComponent<GradeText>();
    window.GradeText = &caption.gameObject();
    window.SelectGrade = &BuildGradeButtons(scene, kind, object, window).gameObject();
    platform::Text& explain = Label(scene, prefix + "GradeExplainText", &object, {0.0F, EXPLAIN_Y, 0.0F},
                                    {660.0F, 40.0F}, 26.0F, MENU_INK);
    explain.gameObject().AddComponent<GradeExplainText>();
    window.GradeExplainText = &explain.gameObject();

    // The stars are centred on -80, 0 and 80. StarImg receives only the full ones, from left to
    // right.
    for (int i = 0; i < 3; ++i) {
        const Vector3 at{(static_cast<float>(i) - 1.0F) * STAR_PITCH, STAR_Y, 0.0F};
        const std::string name = prefix + "Star" + std::to_string(i);
        // The empty star stays underneath. The full star, made second at the same place, is drawn
        // over it, and its horizontal fill lets it show in part with the empty one behind the
        // rest.
        Decoration(scene, name + "Empty", &object, at, STAR_SIZE, Sprite::Star, STAR_EMPTY);
        GameObject& star = Decoration(scene, name, &object, at, STAR_SIZE, Sprite::Star, STAR_FULL);
        auto* image = star.GetComponent<platform::Image>();
        image->SetFilled(true);
        image->SetFillMethod(platform::FillMethod::Horizontal);
        window.StarImg.push_back(&star);
    }

    // The window shows and hides the warning through its group and writes into its label.
    platform::Text& warning =
        Label(scene, prefix + "WarningText", &object, {0.0F, NOTE_Y, 0.0F}, NOTE_SIZE, 22.0F, MENU_WARNING);
    warning.gameObject().AddComponent<platform::UIGroup>();
    // Takes the same place as the warning, so the two texts would print over each other if both
    // were visible.
    GameObject& passScore =
        Panel(scene, prefix + "PassTestScoreText", &object, {0.0F, NOTE_Y, 0.0F}, NOTE_SIZE, false);
    Caption(scene, prefix + "PassTestScoreTextLabel", &passScore, {}, NOTE_SIZE, 24.0F, MENU_INK,
            "10問中8問以上の正解で星がひとつ。\n3回続けて星を取ると合格です。",
            "8 or more correct out of 10 earns a star.\nThree stars in a row pass the grade.");
    window.PassTestScoreText = &passScore;

    platform::Button& start =
        CaptionButton(scene, prefix + "StartButton", &object, {0.0F, START_Y, 0.0F}, START_SIZE, MENU_ACCENT,
                      MENU_LIGHT_INK, 32.0F, "スタート", "Start");
    start.onClick.AddListener([&window] { window.OnClickStartButton(); });
    window.StartButton = &start.gameObject();

    window.GradeData = scene.Find("GradeData");
    // The badges were made together with the grade buttons, before the record was looked up, so
    // they get it only now. The `template` keyword is needed because the type of `window` depends
    // on the template parameter.
    window.SelectGrade->template GetComponent<GradeBadges>()->GradeData = window.GradeData;
    window.RewardData = scene.Find("RewardData");
    window.SelectMenuWindow = &menu;
    return window;
}

/// The multiplication window's choice between answers read from the abacus (on) and typed on the
/// keypad (off, the first state), with its caption to the left.
GameObject& BuildAutoInputSwitch(platform::Scene& scene, GameObject& window) {
    // The caption is 440 wide around -70 and so ends at 150; aligned right, its text stops 20
    // short of the switch, which begins at 170.
    platform::Text& caption =
        Caption(scene, "MultiAutoInputCaption", &window, {-70.0F, SWITCH_Y, 0.0F}, {440.0F, 50.0F}, 26.0F,
                MENU_INK, "そろばんから自動で答える", "Answer from the abacus");
    caption.SetAlignment(platform::TextAlignment::Right);
    GameObject& object = scene.CreateObject("MultiAutoInputSwitch", &window);
    object.transform().SetLocalPosition({SWITCH_X, SWITCH_Y, 0.0F});
    object.AddComponent<platform::UIRect>().SetSize(SWITCH_SIZE);
    auto& toggle = object.AddComponent<platform::Toggle>();
    // The new value is ignored: the sound is the same for switching on and off. Where no
    // SoundEffectMng is found, the switch works silently.
    toggle.onValueChanged.AddListener([&toggle](bool /*on*/) {
        if (SoundEffectMng* sound = SoundEffectMng::Find(toggle)) {
            sound->PlayOneShot(SWITCH_SOUND);
        }
    });
    return object;
}

} // namespace

MenuObjects BuildMenus(platform::Scene& scene, const TestRunObjects& runs, platform::GameObject& mainButtons,
                       platform::GameObject* abacusPanel) {
    MenuObjects made;
    GameObject& menu = Panel(scene, "SelectMenuWindow", nullptr, {0.0F, TEST_MENU_Y, 0.0F}, TEST_MENU_SIZE);
    menu.AddComponent<SelectMenuWindow>();
    FramedPaper(scene, "SelectMenu", menu, TEST_MENU_SIZE);
    made.selectMenu = &menu;

    auto& addSub = BuildSettingWindow<AddSubSettingWindow>(scene, 0, menu);
    // A run may be absent; its window then stays null here, while the setting window and its tab
    // are still built.
    addSub.AddSubQuestionsWindow = runs.addSubRun != nullptr ? &runs.addSubRun->gameObject() : nullptr;
    addSub.SorobanAreaWindow = abacusPanel;
    // This lookup by name has to come after BuildSettingWindow, which makes the warning labels,
    // each named with its kind's prefix and "WarningText".
    addSub.AddSubWarningText = scene.Find("AddSubWarningText");
    auto& multi = BuildSettingWindow<MultiSettingWindow>(scene, 1, menu);
    multi.QuestionsWindow = runs.multiRun != nullptr ? &runs.multiRun->gameObject() : nullptr;
    multi.SorobanArea = abacusPanel;
    multi.WarningText = scene.Find("MultiWarningText");
    multi.AutoInputSwitch = &BuildAutoInputSwitch(scene, multi.gameObject());
    auto& div = BuildSettingWindow<DivSettingWindow>(scene, 2, menu);
    div.QuestionsWindow = runs.divRun != nullptr ? &runs.divRun->gameObject() : nullptr;
    div.SorobanArea = abacusPanel;
    div.WarningText = scene.Find("DivWarningText");
    // The order must be that of the kind numbers passed above, because the tabs, the close buttons
    // and the quit event all pick a window by kind.
    made.settingWindows = {&addSub, &multi, &div};

    // Filled completely before any listener is added. Each listener below copies the whole array,
    // so adding them in this first loop would leave the earlier tabs with null pointers for the
    // later ones.
    std::array<platform::Image*, TEST_KIND_COUNT> tabs{};
    for (int kind = 0; kind < TEST_KIND_COUNT; ++kind) {
        const Vector3 at{(static_cast<float>(kind) - 1.0F) * TAB_PITCH, TAB_Y, 0.0F};
        platform::Button& tab = CaptionButton(scene, std::string(TEST_KIND_NAMES[kind].prefix) + "Tab", &menu,
                                              at, TAB_SIZE, kind == 0 ? MENU_BUTTON_SELECTED : MENU_BUTTON,
                                              kind == 0 ? MENU_LIGHT_INK : MENU_INK, 26.0F,
                                              TEST_KIND_NAMES[kind].japanese, TEST_KIND_NAMES[kind].english);
        tabs[static_cast<std::size_t>(kind)] = tab.gameObject().GetComponent<platform::Image>();
    }
    for (int kind = 0; kind < TEST_KIND_COUNT; ++kind) {
        GameObject& tab = tabs[static_cast<std::size_t>(kind)]->gameObject();
        tab.GetComponent<platform::Button>()->onClick.AddListener(
            [windows = made.settingWindows, tabs, kind] {
                for (int other = 0; other < TEST_KIND_COUNT; ++other) {
                    const bool chosen = other == kind;
                    platform::Image* face = tabs[static_cast<std::size_t>(other)];
                    face->SetColor((chosen ? MENU_BUTTON_SELECTED : MENU_BUTTON).ToColor());
                    // The label is expected to be the button's first child. If there is no Text on
                    // it, only the face changes colour.
                    if (auto* ink = face->gameObject()
                                        .transform()
                                        .GetChild(0)
                                        ->gameObject()
                                        .GetComponent<platform::Text>()) {
                        ink->SetColor((chosen ? MENU_LIGHT_INK : MENU_INK).ToColor());
                    }
                    // The other windows are told that they lost the choice inside the loop, and
                    // the chosen one is told after it, so by the time it is selected the others
                    // have all been deselected. A click on the tab already chosen runs the same
                    // steps.
                    if (!chosen) {
                        windows[static_cast<std::size_t>(other)]->OnDeselectedWindow();
                    }
                }
                windows[static_cast<std::size_t>(kind)]->OnSelectedWindow();
            });
    }

    const SettingsMenuObjects settings = BuildSettingsMenu(scene, mainButtons);
    made.settingButton = &settings.settingButton->gameObject();
    // Kept as one function so that the close button and other callers do exactly the same: first
    // fold the menu, then tell all three setting windows, not just the one on show.
    made.closeSettings = [fold = settings.fold, windows = made.settingWindows] {
        fold();
        for (SettingWindow* window : windows) {
            window->OnClickSettingMenuCloseButton();
        }
    };
    settings.closeButton->onClick.AddListener(made.closeSettings);

    // The settings button is locked while a test runs.
    for (TestRun* run : runs.byKind()) {
        if (run != nullptr) {
            run->SettingButton = made.settingButton;
        }
    }
    // Closing a result window ends its test screen first; then the menu comes back with the kind's
    // current grade and stars brought up to date.
    for (std::size_t kind = 0; kind < TEST_KIND_COUNT; ++kind) {
        GameObject* close = runs.closeButtons[kind];
        auto* button = platform::ComponentOf<platform::Button>(close);
        // A kind with no Button to listen to is skipped, and the menu is then not brought back
        // from its results here.
        if (button != nullptr) {
            SettingWindow* window = made.settingWindows[kind];
            auto* selectMenu = menu.GetComponent<SelectMenuWindow>();
            button->onClick.AddListener([selectMenu, window] {
                // The setting window is a child of the menu, so the menu is opened first.
                selectMenu->OpenWindow();
                window->OpenWindow();
            });
        }
    }

    // A test left half-way has closed its screen when the event comes: the menu comes back as after
    // its results, with the kind's grade and stars as they were.
    if (runs.quitTest != nullptr) {
        // Copied because `runs` is only a reference parameter and may be gone by the time the
        // event comes.
        const std::array<TestRun*, TEST_KIND_COUNT> kinds = runs.byKind();
        auto* selectMenu = menu.GetComponent<SelectMenuWindow>();
        runs.quitTest->onQuitTestEvent().AddListener(
            [selectMenu, kinds, windows = made.settingWindows](TestRun& run) {
                selectMenu->OpenWindow();
                for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
                    // The event names the run and not its kind, so the kind is found by comparing
                    // addresses. An absent run is null and cannot match; if nothing matches, the
                    // menu opens without a window being refreshed.
                    if (kinds[kind] == &run) {
                        windows[kind]->OpenWindow();
                    }
                }
            });
    }

    // The notice covers the whole screen while open: it is made after everything it must cover.
    GameObject& notice = BuildRewardNotice(scene);
    // One notice serves all three kinds. It can be handed out only now, since it is made last.
    for (SettingWindow* window : made.settingWindows) {
        window->RewardNoticeWindow = &notice;
    }
    made.rewardNotice = &notice;
    return made;
}

} // namespace app
