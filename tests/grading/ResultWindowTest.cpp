/*
 * Takes the result windows of the three question kinds from a finished test to the closed pop-up,
 * with a fake advert network and the real grade records. ResultScene builds a window with its rows
 * and wiring. PreviewResults judges the answers and records the star at once; the pop-up then
 * opens over some frames, and its opened event starts the check run, which marks one row after
 * another. Taps and the close button have no effect until that run is over. A tap on a wrong row
 * then asks SpyRun for a retry, and PreviewRetryResults shows the new answer without changing
 * score or stars.
 */
#include "grading/ResultWindow.h"

#include "ads/AdmobMng.h"
#include "grading/AddSubResultItem.h"
#include "grading/AddSubResultWindow.h"
#include "grading/DivResultItem.h"
#include "grading/DivResultWindow.h"
#include "grading/GradeData.h"
#include "grading/MultiResultItem.h"
#include "grading/MultiResultWindow.h"
#include "grading/ResultRows.h"
#include "platform/ReferenceScreen.h"
#include "platform/fakes/FakeAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIGroup.h"
#include "questions/IRetryQuestion.h"
#include "storage/RecordDirFixture.h"
#include "ui/LocalityController.h"
#include "ui/PopupWindow.h"

#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using platform::AdFormat;
using platform::UIGroup;
using testing_support::FillOf;
using testing_support::MakeResultRow;
using testing_support::TextOf;

/// Stands in for a test run: records the questions it is asked to retry.
class SpyRun : public platform::Component, public IRetryQuestion {
public:
    // Indexes in the order they were asked for; an empty list shows that a tap had no effect.
    std::vector<int> retries;
    void StartRetryQuestion(int questionindex) override { retries.push_back(questionindex); }
};

/// A result window as the scene lays it out: the window object holds no group of its own, so the
/// pop-up's background, table and button area show through their own groups.
template <typename Window, typename Item> struct ResultScene {
    // These point to objects that belong to the scene, so they must not be used once the scene is
    // gone.
    Window* window = nullptr;
    PopupWindow* popup = nullptr;
    std::vector<Item*> rows;
    platform::Button* close = nullptr;
    SpyRun* run = nullptr;

    ResultScene(platform::Scene& scene, platform::GameObject& admob, platform::GameObject& grades,
                const std::string& name, int rowCount = 10) {
        platform::GameObject& root = scene.CreateObject(name);
        popup = &root.AddComponent<PopupWindow>();
        window = &root.AddComponent<Window>();

        // Makes a child of the window object with a group of its own, so each part can be shown
        // and hidden apart from the others.
        auto group = [&](const std::string& part) -> platform::GameObject& {
            platform::GameObject& object = scene.CreateObject(part, &root);
            object.AddComponent<UIGroup>();
            return object;
        };
        platform::GameObject& background = group("Background");
        background.AddComponent<platform::UIRect>().SetSize(platform::REFERENCE_SCREEN);
        platform::GameObject& table = group("Table");
        platform::GameObject& buttons = group("Buttons");
        popup->BackGround = &background;
        popup->Contents = {&table};
        popup->ButtonContent = &buttons;

        for (int i = 0; i < rowCount; ++i) {
            // Rows are named by index alone. With two windows in one scene the names occur twice,
            // so a tap by name is only clear while there is one.
            Item& row = MakeResultRow<Item>(scene, i, &table);
            rows.push_back(&row);
            // The position in ResultItems must match the row's index: question i is shown in item
            // i, and a tap on that row hands i back to the window.
            window->ResultItems.push_back(&row.gameObject());
            // The window pointer is captured by value. The listener thus does not refer to this
            // struct, which may go out of scope while the scene still runs.
            row.onClickQuestionResultItemEvent().AddListener(
                [w = window](int index) { w->OnClickRetryItem(index); });
        }
        platform::GameObject& closeObject = scene.CreateObject("CloseButton", &buttons);
        closeObject.transform().SetLocalPosition({0.0F, -560.0F, 0.0F});
        // The rectangle gives a tap an area to hit.
        closeObject.AddComponent<platform::UIRect>().SetSize({300.0F, 80.0F});
        close = &closeObject.AddComponent<platform::Button>();
        close->onClick.AddListener([w = window] { w->OnCloseWindow(); });
        // The check run starts from this event; without the listener the pop-up would open and no
        // row would be marked.
        popup->onOpenedWindowEvent().AddListener([w = window] { w->OnOpenedPopUpWindow(); });

        window->CloseButton = &closeObject;
        window->AdmobMng = &admob;
        window->GradeData = &grades;
        window->ResultTitleText = &group("ResultTitleText");
        platform::GameObject& commentArea = group("CommentArea");
        window->CommentArea = &commentArea;
        window->CommentsText = &scene.CreateObject("CommentsText", &commentArea);
        // The type of window depends on the template parameter, so the word template is needed for
        // the compiler to read the angle bracket as the start of an argument list.
        window->CommentsText->template AddComponent<platform::Text>();
        window->TestResultText = &scene.CreateObject("TestResultText", &commentArea);
        window->TestResultText->template AddComponent<platform::Text>();

        platform::GameObject& runObject = scene.CreateObject(name + "Run");
        run = &runObject.AddComponent<SpyRun>();
        // The windows name this member differently. With if constexpr the branch not taken is
        // dropped for the given Window; a plain if would have to compile both and fail on the
        // missing member.
        if constexpr (std::is_same_v<Window, AddSubResultWindow>) {
            window->AddSubQuestionsWindow = &runObject;
        } else {
            window->QuestionsWindow = &runObject;
        }
    }
};

/// Ten add/subtract questions (i + 1) + 10; the first `correct` answered right, the rest wrong.
std::vector<DoQuestionList> AddSubList(int correct) {
    std::vector<DoQuestionList> list;
    for (int i = 0; i < 10; ++i) {
        const int sum = i + 11;
        // With correct = 8, the first eight questions get their sums 11 to 18, and the ninth, 9 +
        // 10, is answered 20 instead of 19.
        list.push_back({{i + 1, 10}, i < correct ? sum : sum + 1});
    }
    return list;
}

class ResultWindowTest : public testing_support::RecordDirFixture {
protected:
    ResultWindowTest() {
        // The fake network is installed before AdmobMng is added, so the component has it from its
        // first use.
        platform::Engine().ads = &network;
        locality = &scene.CreateObject("LocalityController").AddComponent<LocalityController>();
        gradesObject = &scene.CreateObject("GradeData");
        grades = &gradesObject->AddComponent<GradeData>();
        admobObject = &scene.CreateObject("AdmobMng");
        admob = &admobObject->AddComponent<AdmobControl::AdmobMng>();
        admob->AndroidBannerUnitIDs = {"banner"};
        admob->AndroidRewardedAdUnitIDs = {"reward"};
    }

    // Reads the star from the file and not from GradeData, to show that it has reached the disk.
    // The kinds are 0 for add/subtract, 1 for multiplication and 2 for division. Grade 1 is at
    // index 0, and at() throws for a grade the file does not hold.
    int StoredStars(int kind, int grade) const {
        const char* files[] = {"/AddSubGrade.xml", "/MulGrade.xml", "/DivGrade.xml"};
        const auto list =
            ApolicationData::Deserialize<std::vector<GradeData::AddSubGrade>>(PathOf(files[kind]));
        return list.at(static_cast<std::size_t>(grade - 1)).starcount;
    }

    /// Steps until the pop-up has raised its opened event.
    template <typename Result> void RunUntilOpened(Result& result) {
        // The bound of 120 frames turns a pop-up that never opens into a failed test instead of an
        // endless loop.
        for (int frame = 0; frame < 120 && result.popup->IsOpening; ++frame) {
            runner.Step();
        }
        // A failed ASSERT leaves this helper only; the test that called it goes on.
        ASSERT_FALSE(result.popup->IsOpening);
    }

    /// Steps until the check run is over; returns the seconds it took.
    template <typename Result> float RunUntilChecked(Result& result) {
        // Counts whole frames, so the result can lie above the true length by part of a frame.
        float seconds = 0.0F;
        for (int frame = 0; frame < 1200 && result.window->isChecking(); ++frame) {
            runner.Step();
            seconds += headless::HeadlessRunner::FRAME_TIME;
        }
        // An ASSERT returns without a value and so does not compile in a function that returns
        // float; hence EXPECT.
        EXPECT_FALSE(result.window->isChecking());
        return seconds;
    }

    static float Alpha(const platform::GameObject* object) { return UIGroup::EffectiveAlpha(*object); }

    // After the fixture's scene, so it goes first; adverts still held then are detached.
    platform::FakeAdNetwork network;
    LocalityController* locality = nullptr;
    platform::GameObject* gradesObject = nullptr;
    GradeData* grades = nullptr;
    platform::GameObject* admobObject = nullptr;
    AdmobControl::AdmobMng* admob = nullptr;
};

using AddSubScene = ResultScene<AddSubResultWindow, AddSubResultItem>;

TEST_F(ResultWindowTest, EightCorrectAddsAStarBeforeAnyMarkShows) {
    AddSubScene result(scene, *admobObject, *gradesObject, "AddSubResultWindow");
    runner.Step();

    result.window->PreviewResults(5, AddSubList(8));
    admob->ShowAd(0);

    // No frame has run since PreviewResults, so the score, the star, the texts and the locked
    // button below are all its direct work.
    EXPECT_EQ(result.window->okCount(), 8);
    EXPECT_EQ(grades->GetGradeStar(0, 5), 1);
    EXPECT_EQ(StoredStars(0, 5), 1) << "recorded at once";
    EXPECT_EQ(TextOf(result.window->TestResultText), "Pass!(8/10)");
    EXPECT_EQ(TextOf(result.window->CommentsText),
              "You can try again by tapping the wrong question in the table.");
    // During the check the title shows and the comment is hidden, as the comment would give the
    // result away; the two change places at the end.
    EXPECT_EQ(Alpha(result.window->ResultTitleText), 1.0F);
    EXPECT_EQ(Alpha(result.window->CommentArea), 0.0F);
    EXPECT_FALSE(result.close->interactable);
    EXPECT_TRUE(result.popup->IsOpening);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // The two wrong rows have their retry enabled already here, although the window turns
        // retries down until the check is over.
        EXPECT_EQ(result.rows[i]->retryEnabled(), i >= 8);
        EXPECT_EQ(result.rows[i]->BatsuImage->GetComponent<platform::Image>()->color(),
                  (platform::Color{1.0F, 0.0F, 0.0F, 1.0F}));
        EXPECT_FALSE(result.rows[i]->IsPlaying()) << "no mark before the pop-up has opened";
    }

    RunUntilOpened(result);
    EXPECT_TRUE(result.window->isChecking());
    const float seconds = RunUntilChecked(result);
    // Ten rows at half a second each are 5 s; the upper bound allows two frames more for each row.
    EXPECT_GT(seconds, 5.0F);
    EXPECT_LT(seconds, 5.0F + 20 * headless::HeadlessRunner::FRAME_TIME)
        << "each row its half second and a frame";
    EXPECT_TRUE(result.close->interactable);
    EXPECT_EQ(Alpha(result.window->ResultTitleText), 0.0F);
    EXPECT_EQ(Alpha(result.window->CommentArea), 1.0F);
    EXPECT_FLOAT_EQ(FillOf(result.rows[0]->CheckImage), 1.0F);
    EXPECT_FLOAT_EQ(FillOf(result.rows[9]->NgLineImage), 1.0F);
    EXPECT_EQ(grades->GetGradeStar(0, 5), 1) << "the check run records nothing more";
}

TEST_F(ResultWindowTest, TheThirdStarInARowRaisesTheGradePassedOnceItsCheckRunIsOver) {
    AddSubScene result(scene, *admobObject, *gradesObject, "AddSubResultWindow");
    std::vector<int> passed;
    result.window->onGradePassedEvent().AddListener([&](int grade) { passed.push_back(grade); });
    runner.Step();
    struct Case {
        int correct;
        std::vector<int> passedAfter;
    };
    // The scores 9, 8 and 10 are each a pass and bring the stars to 1, 2 and 3, and the third
    // raises the event. The list passed is never cleared, so the last case still expects a single
    // 6, not two.
    const Case cases[] = {
        {9, {}}, {8, {}},   // two stars
        {10, {6}},          // the third passes grade 6
        {10, {6}},          // a passed grade is passed no more
    };
    for (const Case& c : cases) {
        const std::size_t before = passed.size();
        result.window->PreviewResults(6, AddSubList(c.correct));
        RunUntilOpened(result);
        EXPECT_EQ(passed.size(), before) << "nothing is raised while the rows are under check";
        RunUntilChecked(result);
        EXPECT_EQ(passed, c.passedAfter) << c.correct;
    }
    // A retry of a row never passes a grade.
    result.window->PreviewRetryResults(AddSubList(10), 9);
    RunUntilOpened(result);
    RunUntilChecked(result);
    EXPECT_EQ(passed, std::vector<int>{6});
}

TEST_F(ResultWindowTest, SevenCorrectFailsAndClearsTheGradesStars) {
    AddSubScene result(scene, *admobObject, *gradesObject, "AddSubResultWindow");
    runner.Step();
    // Two stars leave the grade one short of passed, and a single failure must take both, not just
    // one.
    grades->AddGradeStar(0, 5);
    grades->AddGradeStar(0, 5);

    // Seven is the highest score that fails; the test with eight above shows the lowest that
    // passes.
    result.window->PreviewResults(5, AddSubList(7));

    EXPECT_EQ(TextOf(result.window->TestResultText), "Failure!(7/10)");
    EXPECT_EQ(grades->GetGradeStar(0, 5), 0);
    EXPECT_EQ(StoredStars(0, 5), 0);
}

TEST_F(ResultWindowTest, CommentAndResultLineFollowScoreAndLanguage) {
    struct Case {
        bool japanese;
        int score;
        const char* comment;
        const char* result;
    };
    // The comment depends on whether all ten are right and the result line on whether at least
    // eight are, so a 7 and a 9 share one comment but not one result.
    const Case cases[] = {
        {false, 10, "All questions correct!", "Pass!(10/10)"},
        {true, 10, "全問正解！", "合格！(10/10)"},
        {false, 9, "You can try again by tapping the wrong question in the table.", "Pass!(9/10)"},
        {true, 8, "表の間違えた問題をタップすれば、もう一度やり直すことができます。", "合格！(8/10)"},
        {false, 7, "You can try again by tapping the wrong question in the table.", "Failure!(7/10)"},
        {true, 0, "表の間違えた問題をタップすれば、もう一度やり直すことができます。", "不合格！(0/10)"},
    };
    AddSubScene result(scene, *admobObject, *gradesObject, "AddSubResultWindow");
    runner.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // The flag changes while the scene runs, so setComment has to ask for the language at each
        // call and not keep the one from the start.
        locality->IsJapanese = c.japanese;
        result.window->setComment(c.score);
        EXPECT_EQ(TextOf(result.window->CommentsText), c.comment);
        EXPECT_EQ(TextOf(result.window->TestResultText), c.result);
    }
}

TEST_F(ResultWindowTest, AllTimedOutShowsCrossesAndEveryRowTakesARetryAfterTheCheck) {
    AddSubScene result(scene, *admobObject, *gradesObject, "AddSubResultWindow");
    runner.Step();
    std::vector<DoQuestionList> list = AddSubList(10);
    for (DoQuestionList& asked : list) {
        // The questions stay as they were and only the answers are removed, so each row has a
        // right answer that was never given.
        asked.answer = -1;
    }
    result.window->PreviewResults(10, list);
    admob->ShowAd(0);
    EXPECT_EQ(TextOf(result.window->TestResultText), "Failure!(0/10)");
    RunUntilOpened(result);

    ASSERT_TRUE(runner.Tap("Row3"));
    EXPECT_TRUE(result.run->retries.empty()) << "taps are ignored during the check";
    // Calls the window directly, past the row and its button, to show that the window itself
    // refuses a retry during the check.
    result.window->OnClickRetryItem(3);
    EXPECT_TRUE(result.run->retries.empty());

    RunUntilChecked(result);
    for (const AddSubResultItem* row : result.rows) {
        EXPECT_EQ(TextOf(row->AnswerText), "Time is up!");
        EXPECT_FLOAT_EQ(FillOf(row->BatsuImage), 1.0F);
        EXPECT_FLOAT_EQ(FillOf(row->NgLineImage), 0.0F);
        EXPECT_TRUE(row->retryEnabled());
    }
    // The banner from ShowAd is still live here; otherwise the count of 0 after the tap would
    // prove nothing.
    ASSERT_EQ(network.LiveCount(AdFormat::Banner), 1);
    ASSERT_TRUE(runner.Tap("Row3"));
    EXPECT_EQ(result.run->retries, std::vector<int>{3});
    EXPECT_EQ(network.LiveCount(AdFormat::Banner), 0) << "the banner goes with the retry";
    EXPECT_TRUE(result.popup->IsClosing);
}

TEST_F(ResultWindowTest, TheCloseButtonIsLockedUntilTheLastRowIsChecked) {
    AddSubScene result(scene, *admobObject, *gradesObject, "AddSubResultWindow");
    runner.Step();
    result.window->PreviewResults(3, AddSubList(10));
    admob->ShowAd(0);
    RunUntilOpened(result);

    // Waits for the last row to begin its check. The lock must hold until that row is finished,
    // not just until its turn comes.
    while (result.window->playingIndex() < 9) {
        runner.Step();
    }
    ASSERT_TRUE(result.window->isChecking());
    ASSERT_TRUE(runner.Tap("CloseButton"));
    EXPECT_FALSE(result.popup->IsClosing);
    EXPECT_EQ(network.LiveCount(AdFormat::Banner), 1);

    RunUntilChecked(result);
    EXPECT_FALSE(result.rows[9]->IsPlaying());
    ASSERT_TRUE(runner.Tap("CloseButton"));
    EXPECT_TRUE(result.popup->IsClosing);
    EXPECT_EQ(network.LiveCount(AdFormat::Banner), 0);
}

TEST_F(ResultWindowTest, ACorrectRetryShowsCyanAndChangesNoScore) {
    AddSubScene result(scene, *admobObject, *gradesObject, "AddSubResultWindow");
    runner.Step();
    // Seven right answers leave rows 7, 8 and 9 wrong: row 8 is retried, while 7 and 9 show what
    // must not change.
    std::vector<DoQuestionList> list = AddSubList(7);
    result.window->PreviewResults(4, list);
    RunUntilOpened(result);
    RunUntilChecked(result);
    ASSERT_TRUE(runner.Tap("Row8"));
    ASSERT_EQ(result.run->retries, std::vector<int>{8});
    // Gives the pop-up, which closes on the retry, time to finish before it is opened again.
    runner.RunFor(1.0F);

    // Row 8 asks 9 + 10, so 19 is now right; the list has eight right answers, yet the score must
    // stay at 7 and the failure must stand.
    list[8].answer = 19;
    result.window->PreviewRetryResults(list, 8);
    EXPECT_FALSE(result.close->interactable);
    // A retried row is painted cyan, which sets it apart from the red of the first check that row
    // 7 still has.
    EXPECT_EQ(result.rows[8]->CheckImage->GetComponent<platform::Image>()->color(),
              (platform::Color{0.0F, 1.0F, 1.0F, 1.0F}));
    EXPECT_EQ(result.rows[7]->CheckImage->GetComponent<platform::Image>()->color(),
              (platform::Color{1.0F, 0.0F, 0.0F, 1.0F}));
    RunUntilOpened(result);
    // The run starts at the retried row itself, without passing over the eight rows before it.
    EXPECT_TRUE(result.rows[8]->okResultPlaying());
    const float seconds = RunUntilChecked(result);
    EXPECT_LT(seconds, 0.6F) << "one row only";

    EXPECT_FLOAT_EQ(FillOf(result.rows[8]->CheckImage), 1.0F);
    // The row is right now and needs no further retry, while row 9, still wrong, can be tapped as
    // before.
    EXPECT_FALSE(result.rows[8]->retryEnabled());
    EXPECT_TRUE(result.rows[9]->retryEnabled());
    EXPECT_FLOAT_EQ(FillOf(result.rows[9]->NgLineImage), 1.0F) << "the other rows keep their marks";
    EXPECT_TRUE(result.close->interactable);
    EXPECT_EQ(TextOf(result.window->TestResultText), "Failure!(7/10)");
    EXPECT_EQ(result.window->okCount(), 7);
    EXPECT_EQ(grades->GetGradeStar(0, 4), 0);
    EXPECT_EQ(Alpha(result.window->ResultTitleText), 0.0F);
    EXPECT_EQ(Alpha(result.window->CommentArea), 1.0F);
}

TEST_F(ResultWindowTest, TheRecordStaysWhenTheWindowIsLeftDuringTheCheck) {
    {
        AddSubScene result(scene, *admobObject, *gradesObject, "AddSubResultWindow");
        runner.Step();
        result.window->PreviewResults(6, AddSubList(9));
        RunUntilOpened(result);
        // One second is enough for about two of the ten rows, so the window is left in the middle
        // of the check.
        runner.RunFor(1.0F);
        ASSERT_TRUE(result.window->isChecking());
        result.window->OnCloseWindow();
        runner.RunFor(1.0F);
    }
    // A new scene with its own GradeData can know the star only from the file. It is there because
    // PreviewResults records it before the check begins.
    platform::Scene next;
    next.CreateObject("GradeData").AddComponent<GradeData>();
    next.Start();
    EXPECT_EQ(next.Find("GradeData")->GetComponent<GradeData>()->GetGradeStar(0, 6), 1);
}

TEST_F(ResultWindowTest, ListsThatDoNotFitTheRowsReadNothingOutOfRange) {
    AddSubScene result(scene, *admobObject, *gradesObject, "AddSubResultWindow");
    runner.Step();

    std::vector<DoQuestionList> longList = AddSubList(10);
    // Twelve questions for ten rows: the first extra one is right and would make the count 11 if
    // it were included, the second is wrong.
    longList.push_back({{1, 1}, 2});
    longList.push_back({{1, 1}, 3});
    result.window->PreviewResults(9, longList);
    EXPECT_EQ(result.window->okCount(), 10) << "questions beyond the rows are not shown";
    RunUntilOpened(result);
    RunUntilChecked(result);
    EXPECT_TRUE(result.close->interactable);

    std::vector<DoQuestionList> shortList = AddSubList(0);
    // Three wrong questions for ten rows. The result line still counts out of ten, and rows 3 to 9
    // have no question behind them.
    shortList.resize(3);
    result.window->PreviewResults(9, shortList);
    EXPECT_EQ(TextOf(result.window->TestResultText), "Failure!(0/10)");
    RunUntilOpened(result);
    RunUntilChecked(result);
    EXPECT_FALSE(result.rows[3]->retryEnabled()) << "a row the list does not reach takes no retry";
    // Row 5 exists but the list ends at index 2, so passing the request on would ask the test run
    // for a question that is not there.
    result.window->OnClickRetryItem(5);
    EXPECT_TRUE(result.run->retries.empty());

    // The values lie below zero, just past the short list, just past the ten rows, and beyond
    // both.
    for (int index : {-1, 3, 10, 12}) {
        SCOPED_TRACE(index);
        result.window->PreviewRetryResults(shortList, index);
        RunUntilOpened(result);
        EXPECT_FALSE(result.window->isChecking());
        // With no row to check there is no end of a run to unlock the button, so opening must do
        // it, or the window could not be left.
        EXPECT_TRUE(result.close->interactable) << "nothing to check: the window can be closed";
    }

    // An empty list has to end in the same state, with a result line and an unlocked button.
    result.window->PreviewResults(9, {});
    EXPECT_EQ(TextOf(result.window->TestResultText), "Failure!(0/10)");
    RunUntilOpened(result);
    EXPECT_FALSE(result.window->isChecking());
    EXPECT_TRUE(result.close->interactable);
}

TEST_F(ResultWindowTest, EachKindRecordsUnderItsOwnIndex) {
    ResultScene<MultiResultWindow, MultiResultItem> multi(scene, *admobObject, *gradesObject,
                                                          "MultiResultWindow");
    // Three rows are enough for the division part; its result line still counts out of ten.
    ResultScene<DivResultWindow, DivResultItem> div(scene, *admobObject, *gradesObject, "DivResultWindow", 3);
    runner.Step();

    std::vector<DoQuestionList> products;
    products.reserve(10);
    for (int i = 0; i < 10; ++i) {
        // The products 12×1 to 12×10 are all answered right, which earns a star for kind 1 and
        // must leave kind 0 alone.
        products.push_back({{12, i + 1}, 12 * (i + 1)});
    }
    multi.window->PreviewResults(2, products);
    EXPECT_EQ(TextOf(multi.rows[1]->QuestionText), "12×2＝");
    EXPECT_EQ(grades->GetGradeStar(1, 2), 1);
    EXPECT_EQ(StoredStars(1, 2), 1);
    EXPECT_EQ(grades->GetGradeStar(0, 2), 0);

    // A zero divisor counts as wrong without stopping the window.
    div.window->PreviewResults(2, {{{84, 4}, 21}, {{84, 0}, 0}, {{90, 9}, 10}});
    EXPECT_EQ(div.window->okCount(), 2);
    EXPECT_EQ(TextOf(div.window->TestResultText), "Failure!(2/10)");
    EXPECT_EQ(StoredStars(2, 2), 0);
    // The failed division test clears stars of its own kind only; the multiplication star of the
    // same grade stays.
    EXPECT_EQ(grades->GetGradeStar(1, 2), 1);
    RunUntilOpened(div);
    RunUntilChecked(div);
    // The line is drawn because 0 was given as an answer; a time-out would show the cross alone.
    EXPECT_FLOAT_EQ(FillOf(div.rows[1]->NgLineImage), 1.0F);
}

} // namespace
