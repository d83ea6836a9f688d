/*
 * Fills the mistake notebook by taking tests with chosen wrong answers, then practises its entries
 * from the notebook page by taps and keys. TakeTest leaves the menu open, where Practise begins;
 * Practise answers in whichever question window has the current entry and moves on through the
 * feedback panel. The tests check the days counted for each entry, the history lines, and that the
 * other record files stay as they were. Moving the fake clock by a day is what lets a second right
 * answer count.
 */
#include "grading/MistakeNotebook.h"
#include "grading/NotebookPractice.h"
#include "grading/RightAnswer.h"
#include "grading/TestHistory.h"
#include "platform/GameObject.h"
#include "platform/Key.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "questions/AddSubQuestionsWindow.h"
#include "questions/MultiQuestionsWindow.h"
#include "storage/SelectMenuWindow.h"
#include "tests/app/AppSceneFixture.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using AddSubQuestions::AddSubQuestionsWindow;
using MultiQuestions::MultiQuestionsWindow;
using platform::DateTime;
using platform::DateTimeKind;

/// The app scene, a test taken with wrong answers, and the notebook's page reached from the menu.
class NotebookPracticeFlowTest : public testing_support::AppSceneFixture {
protected:
    // The date is set before the build and stays under the test's control, since progress in the
    // notebook is counted by day.
    NotebookPracticeFlowTest() {
        services.clock.now = DateTime::FromCivil(2026, 4, 1, 16, 0, 0, 0, DateTimeKind::Local);
        StartApp(scene);
        addSub = Component<AddSubQuestionsWindow>("AddSubQuestionsWindow");
        multi = Component<MultiQuestionsWindow>("MultiQuestionsWindow");
        notebook = Component<MistakeNotebook>("MistakeNotebook");
        history = Component<TestHistory>("TestHistory");
        practice = Component<NotebookPractice>("NotebookPractice");
    }

    // A function that returns a value cannot use ASSERT, so a missing object is reported by name
    // and null is returned. Callers that use the result at once need the name to exist.
    template <typename T> T* Component(const char* name) const {
        platform::GameObject* object = scene.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // Reads the alpha of the object's own group, so the name must be that of an object with a
    // UIGroup.
    float AlphaOf(const char* name) const { return Component<platform::UIGroup>(name)->alpha(); }
    std::string TextOf(const char* name) const { return Component<platform::Text>(name)->text(); }

    /// Takes a test of `run`'s kind at grade 10 from the menu's start, wrong where `wrong` says, and
    /// closes its results, which brings the menu back.
    template <typename Run> void TakeTest(Run& run, int kind, const std::vector<int>& wrong) {
        scene.Find("SelectMenuWindow")->GetComponent<SelectMenuWindow>()->CloseWindow();
        // The two windows take different arguments to start. With a plain `if` both calls would
        // have to compile for both types.
        if constexpr (std::is_same_v<Run, AddSubQuestionsWindow>) {
            ASSERT_TRUE(run.StartQuestion(10));
        } else {
            ASSERT_TRUE(run.StartQuestion(10, false));
        }
        runner.RunFor(3.1F);
        for (std::size_t i = 0; i < run.doQuestionList().size(); ++i) {
            // `kind` must match the window passed in: 0 for add/subtract, 1 for multiplication.
            // The result is used without a check, so there must be a right answer for the
            // question.
            const int right = *RightAnswer(kind, run.doQuestionList()[i].question);
            const bool isWrong = std::find(wrong.begin(), wrong.end(), static_cast<int>(i)) != wrong.end();
            run.OnClickAnswerText(isWrong ? right + 1 : right);
        }
        // The result pop-up opens and checks its rows before its close button is tapped.
        runner.RunFor(6.5F);
        const std::string prefix = kind == 0 ? "AddSub" : "Multi";
        ASSERT_TRUE(runner.Tap(prefix + "ResultCloseButton"));
        runner.RunFor(1.0F);
    }

    /// Every record file but the notebook and the history, with its content.
    std::map<std::string, std::string> OtherRecords() const {
        // A map sorts by name, as the directory's own order is not fixed. Comparing two of them
        // catches files that were added or removed as well as changed content.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(DataDir())) {
            const std::string name = entry.path().filename().string();
            if (name != "MistakeNotebook.xml" && name != "TestHistory.xml") {
                files[name] = Read(entry.path());
            }
        }
        return files;
    }

    /// Practises from the menu; each entry answered right or wrong as `rightOnes` says, in order.
    void Practise(const std::vector<bool>& rightOnes) {
        // Has to begin with the menu in reach, so a test closes the notebook page before
        // practising again. Giving fewer answers than there are entries leaves the round open on
        // the next one.
        ASSERT_TRUE(runner.Tap("NotebookButton"));
        runner.Step();
        ASSERT_TRUE(runner.Tap("NotebookPractiseButton"));
        for (const bool right : rightOnes) {
            runner.RunFor(1.0F); // the abacus clears
            ASSERT_TRUE(practice->isPractising());
            // Entries of both kinds can follow each other, so the window is looked up anew for
            // each. The casts give both choices one type, and the assertion after them confirms
            // that the chosen window is practising.
            const int kind = multi->isPractice() ? 1 : 0;
            TestRun* run = kind == 1 ? static_cast<TestRun*>(multi) : static_cast<TestRun*>(addSub);
            ASSERT_TRUE(run->isPractice());
            // The entry being practised is the first question of the run.
            const int answer = *RightAnswer(kind, run->doQuestionList()[0].question);
            run->OnClickAnswerText(right ? answer : answer + 1);
            runner.Step();
            EXPECT_EQ(AlphaOf("NotebookFeedback"), 1.0F);
            const std::string verdict = TextOf("NotebookFeedbackText");
            // One comparison covers both cases: a right answer must begin with "Right!" and a
            // wrong one must not.
            EXPECT_EQ(verdict.starts_with("Right!"), right) << verdict;
            if (!right) {
                // After a wrong answer the feedback has to name the right number.
                EXPECT_NE(verdict.find(std::to_string(answer)), std::string::npos) << verdict;
            }
            ASSERT_TRUE(runner.Tap("NotebookNextButton"));
        }
        runner.Step();
    }

    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
    AddSubQuestionsWindow* addSub = nullptr;
    MultiQuestionsWindow* multi = nullptr;
    MistakeNotebook* notebook = nullptr;
    TestHistory* history = nullptr;
    NotebookPractice* practice = nullptr;
};

TEST_F(NotebookPracticeFlowTest, PracticeOnTwoDaysClearsAnEntryAndLeavesEveryOtherRecordAsItWas) {
    TakeTest(*addSub, 0, {2, 6});
    ASSERT_EQ(notebook->Entries().size(), 2U);
    const std::vector<int> first = notebook->Entries()[0].question;
    const std::vector<int> second = notebook->Entries()[1].question;
    // Taken after the test, so the records the test itself wrote are already part of the
    // comparison.
    const auto before = OtherRecords();

    Practise({true, false});
    EXPECT_FALSE(practice->isPractising());
    EXPECT_EQ(AlphaOf("NotebookWindow"), 1.0F);
    EXPECT_EQ(TextOf("NotebookSummaryText"), "1 of 2 right");
    ASSERT_EQ(notebook->Entries().size(), 2U);
    EXPECT_EQ(notebook->Entries()[0].rightDays, 1);
    EXPECT_EQ(notebook->Entries()[1].rightDays, 0);
    EXPECT_FALSE(Component<platform::LocalAdNetwork>("AdNetwork")->IsBannerShown());
    ASSERT_TRUE(runner.Tap("NotebookCloseButton"));
    runner.Step();

    // The same day again counts for nothing more; the next day the first entry leaves.
    Practise({true, true});
    EXPECT_EQ(notebook->Entries()[0].rightDays, 1);
    EXPECT_EQ(notebook->Entries()[1].rightDays, 1);
    ASSERT_TRUE(runner.Tap("NotebookCloseButton"));
    services.clock.now = services.clock.now.AddDays(1);
    // The first entry gets its second right day and leaves. The other is answered wrong, keeps its
    // one day and moves up to index 0.
    Practise({true, false});
    ASSERT_EQ(notebook->Entries().size(), 1U);
    EXPECT_EQ(notebook->Entries()[0].question, second);
    EXPECT_EQ(notebook->Entries()[0].rightDays, 1);
    EXPECT_NE(notebook->Entries()[0].question, first);

    EXPECT_EQ(OtherRecords(), before) << "no grade record, quota or other record is written by practice";
    ASSERT_EQ(history->Lines().size(), 4U);
    EXPECT_TRUE(history->Lines()[1].practice);
    EXPECT_EQ(history->Lines()[1].score, 1);
}

TEST_F(NotebookPracticeFlowTest, EachEntryIsAskedInItsKindsWindowAndALeftRoundIsNoHistoryLine) {
    TakeTest(*addSub, 0, {1});
    TakeTest(*multi, 1, {4});
    // One answer for two entries, so the round is still open when this returns.
    Practise({false});
    // The second entry, a multiplication, is up in its own window; the add/subtract one has closed.
    runner.RunFor(1.0F);
    EXPECT_TRUE(multi->isPractice());
    EXPECT_FALSE(addSub->isOpen());
    EXPECT_EQ(AlphaOf("MultiTimer"), 0.0F) << "no clock";
    EXPECT_EQ(TextOf("MultiQuestionNoText"), "Q2 / 2");

    // A round is left by the same button and confirmation as a test.
    ASSERT_TRUE(runner.Tap("MultiQuitButton"));
    runner.RunFor(0.6F);
    ASSERT_TRUE(runner.Tap("QuitTestConfirmButton"));
    runner.RunFor(1.0F);
    EXPECT_FALSE(practice->isPractising());
    EXPECT_FALSE(multi->isOpen());
    EXPECT_EQ(history->Lines().size(), 2U) << "the two tests only";
}

TEST_F(NotebookPracticeFlowTest, KeysAnswerOnTheKeypadGoOnWithEnterAndLeaveThePageWithEscape) {
    TakeTest(*multi, 1, {0, 1});
    ASSERT_TRUE(runner.Tap("NotebookButton"));
    runner.Step();
    ASSERT_TRUE(runner.Tap("NotebookPractiseButton"));
    runner.RunFor(3.0F); // the abacus clears, and the answer area takes nothing till then
    ASSERT_TRUE(multi->isPractice());
    const int right = *RightAnswer(1, multi->doQuestionList()[0].question);
    // Digits go in from the left, so 42 is typed as 4 and then 2. Each key gets a step of its own
    // before the next is pressed.
    for (const char digit : std::to_string(right)) {
        runner.PressKey(platform::DigitKey(digit - '0'));
        runner.Step();
    }
    runner.PressKey(platform::Key::Enter);
    runner.Step();
    EXPECT_EQ(TextOf("NotebookFeedbackText"), "Right!");
    // The first Enter handed in the answer; this one closes the feedback and brings up the second
    // entry.
    runner.PressKey(platform::Key::Enter);
    runner.RunFor(1.0F);
    EXPECT_EQ(TextOf("MultiQuestionNoText"), "Q2 / 2");
    EXPECT_EQ(AlphaOf("NotebookFeedback"), 0.0F);

    // Whether 0 is right does not matter here: Enter goes on from either verdict, and after the
    // last entry that ends the round.
    multi->OnClickAnswerText(0);
    runner.PressKey(platform::Key::Enter);
    runner.Step();
    ASSERT_FALSE(practice->isPractising());
    EXPECT_EQ(AlphaOf("NotebookWindow"), 1.0F);
    runner.PressKey(platform::Key::Escape);
    runner.Step();
    EXPECT_EQ(AlphaOf("NotebookWindow"), 0.0F);
    EXPECT_EQ(AlphaOf("SelectMenuWindow"), 1.0F);
}

TEST_F(NotebookPracticeFlowTest, AnEmptyNotebookSaysHowItFillsAndOffersNoPractice) {
    ASSERT_TRUE(runner.Tap("NotebookButton"));
    runner.Step();
    EXPECT_EQ(AlphaOf("NotebookWindow"), 1.0F);
    EXPECT_EQ(AlphaOf("NotebookEmptyText"), 1.0F);
    // The tap may miss or may hit a button that does nothing; both are accepted as long as no
    // round begins.
    EXPECT_FALSE(runner.Tap("NotebookPractiseButton") && practice->isPractising());
    EXPECT_FALSE(practice->isPractising());
}

} // namespace
