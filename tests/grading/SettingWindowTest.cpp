/*
 * Drives the add/subtract, multiplication and division setting windows through their click and
 * selection handlers and checks texts, warnings, stars, the start button and the run that gets
 * started. The fixture builds one scene in which the three windows share the same grade buttons,
 * star records, quota, notice, menu and abacus panel, while each has its own labels and its own
 * run. A test makes any early changes, calls StartIn to bring the scene up in one language, then
 * taps grades and reads the results back. Records and rod counts changed later show up only
 * through a handler that checks them again.
 */
#include "abacus/IAbacusDisplay.h"
#include "ads/RewardData.h"
#include "ads/RewardNoticeWindow.h"
#include "app/GradeTables.h"
#include "grading/AddSubSettingWindow.h"
#include "grading/DivSettingWindow.h"
#include "grading/GradeData.h"
#include "grading/GradeExplainText.h"
#include "grading/GradeText.h"
#include "grading/MultiSettingWindow.h"
#include "grading/SelectGrade.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIGroup.h"
#include "storage/RecordDirFixture.h"
#include "storage/SelectMenuWindow.h"
#include "ui/LocalityController.h"
#include "ui/PopupWindow.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::GameObject;

/// An abacus panel that shows a chosen number of rods from the ones place.
class FakeAbacusPanel : public platform::Component, public IAbacusDisplay {
public:
    // The default covers the digit counts these tests ask for, so a rod warning appears only where
    // a test lowers this number.
    int shownRods = 13;
    // The limit is inclusive: with 2 rods shown, a request for 2 digits passes and one for 3
    // fails.
    bool IsAbacusDisplayed(int digits) const override { return digits <= shownRods; }
};

/// A setting window of each kind as the scene lays one out, with the records, the quota, the test
/// menu, the notice window and the three test runs it starts.
class SettingWindowTest : public testing_support::RecordDirFixture {
protected:
    // The objects of one window that the tests look at. The scene owns them; Window fills the
    // pointers in, and stars keeps the order in which the window receives its star images.
    struct Parts {
        GameObject* window = nullptr;
        GameObject* caption = nullptr;
        GameObject* explain = nullptr;
        GameObject* warning = nullptr;
        GameObject* passScore = nullptr;
        GameObject* start = nullptr;
        std::vector<GameObject*> stars;
    };

    // Creates and wires the objects without stepping the runner, so a test can still alter a table
    // or add a switch before StartIn. The shared objects and the runs come first because the
    // Window calls and the assignments after them dereference those pointers.
    SettingWindowTest() {
        locality = &scene.CreateObject("LocalityController").AddComponent<LocalityController>();
        records = &scene.CreateObject("GradeData").AddComponent<GradeData>();
        quota = &scene.CreateObject("RewardData").AddComponent<RewardData>();
        menu = &Grouped("SelectMenuWindow", nullptr);
        menu->AddComponent<SelectMenuWindow>();
        GameObject& noticeObject = Grouped("RewardNoticeWindow", nullptr);
        // The popup component is kept, not the notice component, because the quota test reads
        // whether the popup is open.
        notice = &noticeObject.AddComponent<PopupWindow>();
        noticeObject.AddComponent<RewardNoticeWindow>();
        panel = &scene.CreateObject("SorobanArea").AddComponent<FakeAbacusPanel>();
        buttons = &scene.CreateObject("SelectGrade").AddComponent<SelectGrade>();
        // The arrays start at zero and grades at one, so index 0 holds the object named Grade1 and
        // index 9 the one named Grade10.
        for (std::size_t i = 0; i < SelectGrade::GRADE_COUNT; ++i) {
            buttons->GradeButton[i] = &scene.CreateObject("Grade" + std::to_string(i + 1));
            buttons->SelectedGradeButton[i] = &scene.CreateObject("SelectedGrade" + std::to_string(i + 1));
        }

        addSubRun = &scene.CreateObject("AddSubQuestionsWindow")
                         .AddComponent<AddSubQuestions::AddSubQuestionsWindow>();
        // Each run gets its own question list, indexed by grade minus one, which a test may edit:
        // entry 9 belongs to grade 10.
        addSubRun->AddSubQuestionList = app::AddSubGradeTable();
        multiRun =
            &scene.CreateObject("MultiQuestionsWindow").AddComponent<MultiQuestions::MultiQuestionsWindow>();
        multiRun->QuestionList = app::MultiGradeTable();
        // The keypad needs a UIGroup, since the input choice is read back from that group's
        // interactable flag.
        multiRun->InputAnswerPanel = &Grouped("MultiKeypad", nullptr);
        divRun = &scene.CreateObject("DivQuestionWindow").AddComponent<DivQuestions::DivQuestionWindow>();
        divRun->QuestionList = app::DivGradeTable();
        divRun->InputAnswerPanel = &Grouped("DivKeypad", nullptr);

        addSub = &Window<AddSubSettingWindow>("AddSubSettingWindow", addSubParts);
        addSub->AddSubQuestionsWindow = &addSubRun->gameObject();
        addSub->SorobanAreaWindow = &panel->gameObject();
        addSub->AddSubWarningText = addSubParts.warning;
        multi = &Window<MultiSettingWindow>("MultiSettingWindow", multiParts);
        multi->QuestionsWindow = &multiRun->gameObject();
        multi->SorobanArea = &panel->gameObject();
        multi->WarningText = multiParts.warning;
        div = &Window<DivSettingWindow>("DivSettingWindow", divParts);
        div->QuestionsWindow = &divRun->gameObject();
        div->SorobanArea = &panel->gameObject();
        div->WarningText = divParts.warning;
    }

    // Shown reads the alpha of a UIGroup, so whatever a test asks Shown about has to be made here
    // or through Label.
    GameObject& Grouped(const std::string& name, GameObject* parent) {
        GameObject& object = scene.CreateObject(name, parent);
        object.AddComponent<platform::UIGroup>();
        return object;
    }
    GameObject& Label(const std::string& name, GameObject* parent) {
        GameObject& object = Grouped(name, parent);
        object.AddComponent<platform::Text>();
        return object;
    }

    // Builds one setting window with its children, then adds the component W and wires it. It
    // works for the three kinds because they name these fields alike; the fields whose names
    // differ, such as the run and the warning text, are set by the constructor afterwards.
    template <typename W> W& Window(const std::string& name, Parts& parts) {
        parts.window = &Grouped(name, nullptr);
        parts.caption = &Label(name + "GradeText", parts.window);
        parts.caption->AddComponent<GradeText>();
        parts.explain = &Label(name + "GradeExplainText", parts.window);
        parts.explain->AddComponent<GradeExplainText>();
        parts.warning = &Label(name + "WarningText", parts.window);
        parts.passScore = &Label(name + "PassTestScoreText", parts.window);
        parts.start = &Grouped(name + "StartButton", parts.window);
        parts.start->AddComponent<platform::Button>();
        for (int i = 0; i < 3; ++i) {
            GameObject& star = scene.CreateObject(name + "Star" + std::to_string(i), parts.window);
            // The tests judge a star by its fill amount, from 0 for empty to 1 for full.
            star.AddComponent<platform::Image>().SetFilled(true);
            parts.stars.push_back(&star);
        }
        W& window = parts.window->AddComponent<W>();
        window.GradeText = parts.caption;
        window.GradeExplainText = parts.explain;
        // From here on the windows get the same shared objects, which is why tests started from
        // one window use up the quota of the others.
        window.SelectGrade = &buttons->gameObject();
        window.PassTestScoreText = parts.passScore;
        window.GradeData = &records->gameObject();
        window.StartButton = parts.start;
        window.StarImg = parts.stars;
        window.RewardData = &quota->gameObject();
        window.RewardNoticeWindow = &notice->gameObject();
        window.SelectMenuWindow = menu;
        return window;
    }

    // The language has to be set before the step, because the windows write their first texts
    // while it runs.
    void StartIn(platform::SystemLanguage language) {
        services.device.language = language;
        runner.Step();
    }

    static const std::string& TextOf(const GameObject* object) {
        return object->GetComponent<platform::Text>()->text();
    }
    // Hidden means an alpha of zero; the object itself stays in the scene and its texts can still
    // be read.
    static bool Shown(const GameObject* object) {
        return object->GetComponent<platform::UIGroup>()->alpha() > 0.0F;
    }
    static bool StartEnabled(const Parts& parts) {
        return parts.start->GetComponent<platform::Button>()->interactable;
    }
    // Copies the fills of the moment, in star order, so it has to be called again after each step.
    static std::vector<float> Fills(const Parts& parts) {
        std::vector<float> fills;
        for (const GameObject* star : parts.stars) {
            fills.push_back(star->GetComponent<platform::Image>()->fillAmount());
        }
        return fills;
    }
    // Gives a grade just the number of stars that counts as a pass. In the calls below, kind 0 is
    // add/subtract and kind 1 is multiplication. Windows do not react by themselves: a tap or a
    // selection must follow.
    void PassGrade(int kind, int grade) {
        for (int i = 0; i < GradeData::STARS_TO_PASS; ++i) {
            records->AddGradeStar(kind, grade);
        }
    }
    /// The window reads as refusing its grade: the grade-lock warning, no start, no stars.
    static void ExpectRefused(const Parts& parts, const std::string& warning) {
        // The warning takes the place of the pass score, so one has to be visible and the other
        // hidden.
        EXPECT_TRUE(Shown(parts.warning));
        EXPECT_FALSE(Shown(parts.passScore));
        EXPECT_FALSE(StartEnabled(parts));
        EXPECT_EQ(TextOf(parts.warning), warning);
        EXPECT_EQ(Fills(parts), (std::vector<float>{0.0F, 0.0F, 0.0F}));
    }

    // The scene owns what these point to; the fixture only borrows it for the length of a test.
    LocalityController* locality = nullptr;
    GradeData* records = nullptr;
    RewardData* quota = nullptr;
    GameObject* menu = nullptr;
    PopupWindow* notice = nullptr;
    FakeAbacusPanel* panel = nullptr;
    SelectGrade* buttons = nullptr;
    AddSubQuestions::AddSubQuestionsWindow* addSubRun = nullptr;
    MultiQuestions::MultiQuestionsWindow* multiRun = nullptr;
    DivQuestions::DivQuestionWindow* divRun = nullptr;
    Parts addSubParts, multiParts, divParts;
    AddSubSettingWindow* addSub = nullptr;
    MultiSettingWindow* multi = nullptr;
    DivSettingWindow* div = nullptr;
};

TEST_F(SettingWindowTest, AFirstStartShowsGradeTenOfAddSubtractWithNoGradeAndNoStars) {
    StartIn(platform::SystemLanguage::English);
    EXPECT_TRUE(Shown(addSubParts.window));
    EXPECT_FALSE(Shown(multiParts.window));
    EXPECT_FALSE(Shown(divParts.window));
    EXPECT_EQ(buttons->selectedGrade(), 10);
    // The two hidden windows have started as well, so their texts and buttons must already be
    // right before they are first shown.
    for (const Parts* parts : {&addSubParts, &multiParts, &divParts}) {
        EXPECT_EQ(TextOf(parts->caption), "You have no grade yet");
        EXPECT_TRUE(Shown(parts->passScore));
        EXPECT_FALSE(Shown(parts->warning));
        EXPECT_TRUE(StartEnabled(*parts));
        EXPECT_EQ(Fills(*parts), (std::vector<float>{0.0F, 0.0F, 0.0F}));
    }
    EXPECT_EQ(TextOf(addSubParts.explain), "1 Digit  8 Lines ×  10 Questions  in  10 min");
    EXPECT_EQ(TextOf(multiParts.explain), "The answer is 3 digits × 10 Questions  in  5 min");
    EXPECT_EQ(TextOf(divParts.explain), "The dividend is MAX 4 digits × 10 Questions  in  5 min");
}

// Texts are compared exactly, including the doubled spaces and the \r\n line breaks, so a change
// of spacing in a translation fails here.
TEST_F(SettingWindowTest, TheTextsFollowTheLanguage) {
    StartIn(platform::SystemLanguage::Japanese);
    EXPECT_EQ(TextOf(addSubParts.caption), "あなたは級未取得です");
    EXPECT_EQ(TextOf(addSubParts.explain), "1桁 8行 × 10問 10  分");
    EXPECT_EQ(TextOf(divParts.explain), "割られる数が最大4桁 × 10問   5 分");
    addSub->OnClickSelectGradeButton(4);
    ExpectRefused(addSubParts,
                  "4級以上は飛び級することはできません。\r\n4級を受けるためには5級の合格が必要です。");

    // Grade 9 is free of the grade lock, so the warning can only come from the rods: 3 digits are
    // needed and 2 are shown.
    panel->shownRods = 2;
    multi->OnClickSelectGradeButton(9);
    EXPECT_EQ(TextOf(multiParts.warning), "そろばんからの自動入力を使用する場合は\r\n一の位から3桁表示される"
                                          "よう\r\nそろばんの位置を調整してください。");
    EXPECT_EQ(TextOf(multiParts.explain), "答えの桁数3桁 × 10問   5 分");
}

TEST_F(SettingWindowTest, GradesOneToFourNeedTheNextLowerGradePassed) {
    StartIn(platform::SystemLanguage::English);
    addSub->OnClickSelectGradeButton(4);
    ExpectRefused(addSubParts, "4th Grade and above cannot be skipped.\r\nTo take the 4th grade,\r\nyou need "
                               "to pass the 5th grade.");
    EXPECT_EQ(TextOf(addSubParts.explain),
              "5 Digits  10 Lines ×  10 Questions  in  10 min"); // The description follows every tap.

    // Grade 5 is the first one without a condition, so it opens although nothing has been passed,
    // and the warning left by grade 4 must go.
    addSub->OnClickSelectGradeButton(5);
    EXPECT_TRUE(StartEnabled(addSubParts));
    EXPECT_TRUE(Shown(addSubParts.passScore));
    EXPECT_FALSE(Shown(addSubParts.warning));

    // Passing grade 5 opens grade 4 but not grade 3, which asks for grade 4. The lock looks at the
    // grade directly below, not at any pass further down.
    PassGrade(0, 5);
    addSub->OnClickSelectGradeButton(4);
    EXPECT_TRUE(StartEnabled(addSubParts));
    EXPECT_TRUE(Shown(addSubParts.passScore));
    addSub->OnClickSelectGradeButton(3);
    ExpectRefused(addSubParts, "4th Grade and above cannot be skipped.\r\nTo take the 3rd grade,\r\nyou need "
                               "to pass the 4th grade.");
    EXPECT_TRUE(multi->grade() == 10); // The kinds keep their own grade and records.
    // Add/subtract has grade 5 passed by now, yet multiplication still refuses grade 4, because a
    // pass counts only for its own kind.
    multi->OnClickSelectGradeButton(4);
    EXPECT_FALSE(StartEnabled(multiParts));
}

// Nothing is passed in this test, so the two loops meet at the border of the lock: 5 is accepted
// and 4 refused. The grade is streamed into each check to name the one that fails.
TEST_F(SettingWindowTest, GradesFiveToTenAreNeverRefused) {
    StartIn(platform::SystemLanguage::English);
    for (int grade = 10; grade >= 5; --grade) {
        div->OnClickSelectGradeButton(grade);
        EXPECT_TRUE(StartEnabled(divParts)) << grade;
        EXPECT_FALSE(Shown(divParts.warning)) << grade;
    }
    for (int grade = 4; grade >= 1; --grade) {
        div->OnClickSelectGradeButton(grade);
        EXPECT_FALSE(StartEnabled(divParts)) << grade;
    }
}

TEST_F(SettingWindowTest, StarsFillOneAfterAnotherAndReselectingRestartsThem) {
    StartIn(platform::SystemLanguage::English);
    // Two stars are recorded, so the first two images have to fill and the third has to stay empty
    // to the end.
    records->AddGradeStar(0, 7);
    records->AddGradeStar(0, 7);
    addSub->OnClickSelectGradeButton(7);
    EXPECT_TRUE(addSub->IsStarAnimating());
    constexpr float FRAME = 0.01F;
    // Ten frames of 0.01 s make 0.1 s and half a star, so a whole star takes 0.2 s. The second
    // must not have begun.
    runner.Step(10, FRAME);
    EXPECT_NEAR(Fills(addSubParts)[0], 0.5F, 0.02F);
    EXPECT_FLOAT_EQ(Fills(addSubParts)[1], 0.0F);
    // At 0.3 s the second star is 0.1 s into its own 0.2 s. One frame is worth 0.05 of a fill, so
    // the tolerance of 0.06 lets it begin one frame off.
    runner.Step(20, FRAME);
    EXPECT_FLOAT_EQ(Fills(addSubParts)[0], 1.0F);
    EXPECT_NEAR(Fills(addSubParts)[1], 0.5F, 0.06F);
    // The total is now 0.45 s, past the 0.4 s that two stars need, so the animation must have
    // ended.
    runner.Step(15, FRAME);
    EXPECT_EQ(Fills(addSubParts), (std::vector<float>{1.0F, 1.0F, 0.0F}));
    EXPECT_FALSE(addSub->IsStarAnimating());

    // Clearing the list makes the last check speak of the second tap alone: it empties the stars
    // at once and plays nothing before a frame has run.
    services.audio.played.clear();
    addSub->OnClickSelectGradeButton(7);
    EXPECT_EQ(Fills(addSubParts), (std::vector<float>{0.0F, 0.0F, 0.0F}));
    EXPECT_TRUE(addSub->IsStarAnimating());
    EXPECT_TRUE(services.audio.played.empty());
}

TEST_F(SettingWindowTest, TooFewRodsOnScreenWarnButNeverBlockTheStart) {
    StartIn(platform::SystemLanguage::English);
    panel->shownRods = 4;
    // With 5 digits needed and 4 rods shown the warning replaces the pass score, but unlike a
    // refused grade it leaves the start button enabled.
    addSub->OnClickSelectGradeButton(5); // Needs 5 rods.
    EXPECT_TRUE(Shown(addSubParts.warning));
    EXPECT_FALSE(Shown(addSubParts.passScore));
    EXPECT_EQ(TextOf(addSubParts.warning),
              "Adjust the position of the abacus so that\r\n5digits are displayed from the ones place.");
    EXPECT_TRUE(StartEnabled(addSubParts));

    panel->shownRods = 13; // The user moved the abacus in the settings menu.
    // Closing the settings menu runs the rod check again for the grade already selected, so no new
    // tap is needed to clear the warning.
    addSub->OnClickSettingMenuCloseButton();
    EXPECT_FALSE(Shown(addSubParts.warning));
    EXPECT_TRUE(Shown(addSubParts.passScore));

    // Two rods are the exact limit for grade 7, so no warning shows; grade 9 needs 3 and gets one.
    panel->shownRods = 2;
    div->OnClickSelectGradeButton(7); // Needs the quotient's 2 digits.
    EXPECT_FALSE(Shown(divParts.warning));
    div->OnClickSelectGradeButton(9);
    EXPECT_EQ(TextOf(divParts.warning),
              "When using automatic input from the abacus,\r\nadjust the position of the abacus so "
              "that\r\n3digits are displayed from the ones place.");
}

TEST_F(SettingWindowTest, ChoosingAKindShowsItsWindowAndRerunsItsChecks) {
    StartIn(platform::SystemLanguage::English);
    // The grade is tapped while this window is still hidden; it must be remembered and judged
    // again when the window is shown.
    multi->OnClickSelectGradeButton(2);
    multi->OnSelectedWindow();
    // Showing one window does not stand for hiding another: each window gets its own call.
    addSub->OnDeselectedWindow();
    EXPECT_TRUE(Shown(multiParts.window));
    EXPECT_FALSE(Shown(addSubParts.window));
    ExpectRefused(multiParts, "4th Grade and above cannot be skipped.\r\nTo take the 2nd grade,\r\nyou need "
                              "to pass the 3rd grade.");

    PassGrade(1, 3);
    // The pass was recorded behind the window's back, so it is hidden and shown again to make it
    // repeat the check.
    multi->OnDeselectedWindow();
    multi->OnSelectedWindow();
    // No longer refused: the warning goes, but the start button stays as it was until a grade is tapped.
    EXPECT_FALSE(Shown(multiParts.warning));
    EXPECT_FALSE(StartEnabled(multiParts));
    multi->OnClickSelectGradeButton(2);
    EXPECT_TRUE(StartEnabled(multiParts));
}

TEST_F(SettingWindowTest, OpenWindowRefreshesTheCurrentGradeAndTheStars) {
    StartIn(platform::SystemLanguage::English);
    addSub->OnClickSelectGradeButton(6);
    // One star is not a pass, so the caption must name grade 7 even though grade 6 is the one
    // selected.
    records->AddGradeStar(0, 6);
    PassGrade(0, 7);
    EXPECT_EQ(TextOf(addSubParts.caption), "You have no grade yet"); // Only start and OpenWindow write it.
    addSub->OpenWindow();
    EXPECT_EQ(TextOf(addSubParts.caption), "You are the 7th Grade");
    // Half a second is more than the 0.2 s one star takes, and only the single star of grade 6 may
    // be filled.
    runner.RunFor(0.5F);
    EXPECT_EQ(Fills(addSubParts), (std::vector<float>{1.0F, 0.0F, 0.0F}));
}

TEST_F(SettingWindowTest, TheQuotaAppliesToGradesOneToEightOnly) {
    StartIn(platform::SystemLanguage::English);
    addSub->OnClickSelectGradeButton(8);
    // The bound is inclusive: test number LOCK_COUNT still starts, and the one after it is the
    // first to be turned away.
    for (int test = 1; test <= RewardData::LOCK_COUNT; ++test) {
        // A successful start hides the menu, so it is opened again each round; otherwise the check
        // below would pass without a start.
        menu->GetComponent<SelectMenuWindow>()->OpenWindow();
        addSub->OnClickStartButton();
        EXPECT_FALSE(Shown(menu)) << test;
        EXPECT_EQ(addSubRun->grade(), 8);
        EXPECT_EQ(addSubRun->doQuestionList().size(), 10U);
    }

    menu->GetComponent<SelectMenuWindow>()->OpenWindow();
    addSubRun->CloseWindow();
    multi->OnClickSelectGradeButton(8);
    multi->OnClickStartButton(); // The quota is shared by the kinds.
    EXPECT_TRUE(Shown(menu));
    EXPECT_TRUE(notice->IsOpening);
    // A grade of 0 shows that the run was never set up, so the quota stopped the start before it
    // reached the run.
    EXPECT_EQ(multiRun->grade(), 0);

    div->OnClickSelectGradeButton(9); // Neither refused nor counted.
    div->OnClickStartButton();
    EXPECT_FALSE(Shown(menu));
    EXPECT_EQ(divRun->grade(), 9);
    // Starting grade 9 went past the lock without lifting it.
    EXPECT_TRUE(quota->IsContentsLocked());
}

TEST_F(SettingWindowTest, EachKindStartsItsRunWithItsInputChoice) {
    auto& toggle = scene.CreateObject("AutoInputSwitch").AddComponent<platform::Toggle>();
    multi->AutoInputSwitch = &toggle.gameObject();
    StartIn(platform::SystemLanguage::English);
    // Accepts the multiplication and the division run alike, and tells from the keypad's group
    // whether typed answers are taken.
    const auto keypadTakesInput = [](const DigitTestRun& run) {
        return run.InputAnswerPanel->GetComponent<platform::UIGroup>()->interactable;
    };
    multi->OnClickSelectGradeButton(10);
    multi->OnClickStartButton();
    EXPECT_EQ(multiRun->grade(), 10);
    EXPECT_TRUE(keypadTakesInput(*multiRun));
    // The time is in milliseconds: 5 minutes are 300,000, in line with the 5 min in the
    // explanation text.
    EXPECT_FLOAT_EQ(multiRun->testtime(), 5 * 60'000.0F);

    // The switch is turned without notifying listeners, so the window has to read its state when
    // the start button is clicked.
    toggle.SetIsOn(true, platform::Notify::No); // Answers from the abacus: the keypad is shut.
    multi->OnClickStartButton();
    EXPECT_FALSE(keypadTakesInput(*multiRun));

    multi->AutoInputSwitch = nullptr; // No switch in the scene: the keypad.
    multi->OnClickStartButton();
    EXPECT_TRUE(keypadTakesInput(*multiRun));

    // The keypad is shut beforehand so that finding it open proves the start opened it.
    divRun->InputAnswerPanel->GetComponent<platform::UIGroup>()->interactable = false;
    div->OnClickSelectGradeButton(7);
    div->OnClickStartButton();
    EXPECT_EQ(divRun->grade(), 7);
    EXPECT_TRUE(keypadTakesInput(*divRun)); // Division always types its answers.
}

TEST_F(SettingWindowTest, ARunThatRefusesTheGradeLeavesTheMenuOnScreen) {
    // Entry 9 is grade 10, the grade selected at start, so the start button can be clicked without
    // a tap first.
    addSubRun->AddSubQuestionList[9].line = 9; // No layout for nine lines.
    StartIn(platform::SystemLanguage::English);
    addSub->OnClickStartButton();
    // The menu may close only once the run has accepted the grade; otherwise the user would be
    // left without either.
    EXPECT_TRUE(Shown(menu));
    EXPECT_EQ(addSubRun->grade(), 0);
}

} // namespace
