/*
 * Plays named screens: each is a list of steps that a runner carries out on a scene to bring it to
 * one state, by tapping objects by name, waiting in scene time or calling a component directly.
 * Table holds the screens, and All, Find and Names read it. Run takes a step list, runs a frame
 * before each step and passes the step to RunStep, which picks the helper for its action. A helper
 * that cannot do its part returns false, and Run stops there. Steps build on what earlier ones
 * left open, so their order matters.
 */
#include "frontend/headless/ScreenScript.h"

#include "abacus/Soroban.h"
#include "ads/RewardData.h"
#include "grading/GradeData.h"
#include "grading/TestHistory.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "practice/CarryPractice.h"
#include "practice/FlashNumbers.h"
#include "practice/FlashPractice.h"
#include "practice/ReadingPractice.h"
#include "questions/AnswerArea.h"
#include "questions/TestRun.h"
#include "ui/PopupWindow.h"

#include <numeric>

namespace headless {
namespace {

using Step = ScreenStep;

/// Past the ready count-down and the abacus's clearing: the first question is up.
constexpr float FIRST_QUESTION_SECONDS = 3.2F;
/// The time limit of a grade 10 multiplication test, and the pause after it runs out.
constexpr float MULTI_GRADE_TEN_SECONDS = 300.0F;
// "results-timeout" answers nothing and waits 3.2 + 300 + 2.5 + 7 = 312.7 s in one step, which is
// 18762 frames of 1/60 s.
constexpr float TIME_OUT_PAUSE_SECONDS = 2.5F;
/// Long enough for a result window to open and mark all ten rows, half a second each.
constexpr float MARKED_SECONDS = 7.0F;
/// Frames for the abacus's automatic arithmetic to settle: it moves one rod per frame at most.
constexpr int ABACUS_SETTLE_FRAMES = 200;
/// Long enough for the local rewarded advert's count-down to end, so that it offers its reward.
constexpr float REWARD_READY_SECONDS = 6.0F;
/// The grade a first start offers, of the add/subtract kind, and the stars it takes to pass one.
constexpr int LOWEST_GRADE = 10;
constexpr int ADD_SUB_KIND = 0;
// "passed" and "progress" give one fewer, 3 - 1 = 2, before they tap anything.
constexpr int STARS_TO_PASS = 3;
/// A run of the flash practice's first level: the count-down and three numbers in five seconds.
constexpr float FLASH_READY_SECONDS = 3.0F;
// Waited for together with the count-down, 3 + 5 = 8 s, since the answer step fails while the run
// is not yet waiting for its answer.
constexpr float FLASH_LEVEL_ONE_SECONDS = 5.0F;
/// With the tap's settling frames and a screenshot's second of frames after the steps: past the
/// start number's second and the five-bead's move, before the one-bead's.
constexpr float COMPLEMENT_MOVE_HALFWAY_SECONDS = 0.35F;
/// Tests counted against the daily quota: more than any day allows.
constexpr int QUOTA_TESTS = 10;
/// Answers given wrong in the scripted results: the third and the seventh.
constexpr int WRONG_ANSWERS = (1 << 2) | (1 << 6);

// `kind` is the prefix of the test's object names, so "AddSub" leads to "AddSubQuestionsWindow"
// and "AddSubAnswerArea". `wrong` is a bit mask by question index: 1 spoils the first question,
// and WRONG_ANSWERS = 4 + 64 = 68 the third and the seventh.
Step Answer(std::string kind, int wrong) {
    return Step::Make(Step::Action::Answer, std::move(kind), 0.0F, wrong);
}

// `kind` is the prefix of the keypad's key names. The value is typed but not handed in, so the
// digits can be seen on the keypad's panel.
Step Type(std::string kind, int value) {
    return Step::Make(Step::Action::Type, std::move(kind), 0.0F, value);
}

// For actions that need no object, time or value; RunStep does not read those fields for them.
Step Do(Step::Action action) {
    return Step::Make(action, {}, 0.0F, 0);
}

// The tap needs AddSubStartButton to be active, so the lists put this first or after a step that
// taps nothing.
std::vector<Step> StartAddSub() {
    return {Step::Tap("AddSubStartButton"), Step::Wait(FIRST_QUESTION_SECONDS)};
}

// Ten rows at half a second take 5 s of the 7 s waited, which leaves 2 s for the window to open.
// Parts joined after this can then tap in a result window that is fully marked.
std::vector<Step> AddSubResults() {
    auto steps = StartAddSub();
    steps.push_back(Answer("AddSub", WRONG_ANSWERS));
    steps.push_back(Step::Wait(MARKED_SECONDS));
    return steps;
}

/// From a result window to the mistake notebook's page.
std::vector<Step> NotebookPage() {
    // Belongs after AddSubResults: the result window has to be open for its close button to be
    // tapped, and it is closed before the notebook is opened.
    return {Step::Tap("AddSubResultCloseButton"), Step::Tap("NotebookButton")};
}

// The comma fold appends the parts from left to right, so the steps run in the order the arguments
// are written: Join(AddSubResults(), NotebookPage()) gives 4 + 2 = 6 steps.
template <typename... Parts> std::vector<Step> Join(Parts... parts) {
    std::vector<Step> steps;
    (steps.insert(steps.end(), parts.begin(), parts.end()), ...);
    return steps;
}

// Leaves the page open without starting a run, so that each list adds its own start tap and wait.
std::vector<Step> OpenFlash() {
    return {Step::Tap("PracticeButton"), Step::Tap("PracticeFlashButton")};
}

// Leaves the mode as it is. Lists that set beads tap ReadingMode before the start, as
// SetReadingAnswers refuses a round without setMode.
std::vector<Step> OpenReading() {
    return {Step::Tap("PracticeButton"), Step::Tap("PracticeReadingButton")};
}

/// A column of two-digit lines of the 10-complements.
std::vector<Step> CarryColumn() {
    // The mode and the digits are set before the start; a CarryAnswer step after this needs the
    // column to be under way.
    return {Step::Tap("PracticeButton"), Step::Tap("PracticeCarryButton"), Step::Tap("CarryMode2"),
            Step::Tap("CarryDigitsUp"), Step::Tap("CarryStartButton")};
}

// Built once, at the first call, and kept until the program ends, so the span from All and the
// pointers from Find stay valid. Find takes the first match, so a name used twice would hide the
// later entry. The quota, stars and past tests that a screen needs are put in by its own first
// steps.
const std::vector<ScreenScript>& Table() {
    // Several entries lean on WRONG_ANSWERS: bit 2 makes AddSubResultItem2 the wrong row that
    // "retry" taps, and bit 6 goes with MultiResultItem6Batsu. A change of the mask has to be
    // followed here.
    static const std::vector<ScreenScript> screens = {
        {"menu", {}, "AddSubStartButton"},
        {"setting-mul", {Step::Tap("MultiTab")}, "MultiAutoInputSwitch"},
        {"setting-div", {Step::Tap("DivTab")}, "DivStartButton"},
        {"ready", {Step::Tap("AddSubStartButton"), Step::Wait(0.2F)}, "AddSubWaitReady"},
        {"question", Join(StartAddSub(), std::vector{Step::Tap("AddSubQuestionArea")}), "AddSubQuestionWindow"},
        {"quit", Join(StartAddSub(), std::vector{Step::Tap("AddSubQuitButton")}), "QuitTestConfirmButton"},
        {"question-mul",
         {Step::Tap("MultiTab"), Step::Tap("MultiAutoInputSwitch"), Step::Tap("MultiStartButton"),
          Step::Wait(FIRST_QUESTION_SECONDS)},
         "MultiQuestionWindow"},
        {"keypad",
         {Step::Tap("DivTab"), Step::Tap("DivStartButton"), Step::Wait(FIRST_QUESTION_SECONDS), Type("Div", 42)},
         "DivInputAnswerPanel"},
        {"results", AddSubResults(), "AddSubResultItem2Batsu"},
        {"results-mul",
         {Step::Tap("MultiTab"), Step::Tap("MultiStartButton"), Step::Wait(FIRST_QUESTION_SECONDS),
          Answer("Multi", WRONG_ANSWERS), Step::Wait(MARKED_SECONDS)},
         "MultiResultItem6Batsu"},
        {"results-timeout",
         {Step::Tap("MultiTab"), Step::Tap("MultiStartButton"),
          Step::Wait(FIRST_QUESTION_SECONDS + MULTI_GRADE_TEN_SECONDS + TIME_OUT_PAUSE_SECONDS + MARKED_SECONDS)},
         "MultiResultItem0Batsu"},
        {"retry", Join(AddSubResults(), std::vector{Step::Tap("AddSubResultItem2")}), "AddSubQuestionWindow"},
        {"passed",
         Join(std::vector{Step::Make(Step::Action::GiveStars, {}, 0.0F, STARS_TO_PASS - 1)}, AddSubResults()),
         "AddSubResultPassedBanner"},
        {"settings", {Step::Tap("SettingButton")}, "SettingMenuButtons"},
        {"layout", {Step::Tap("SettingButton"), Step::Tap("LayoutMenuButton")}, "LayoutCloseButton"},
        {"colour", {Step::Tap("SettingButton"), Step::Tap("ColorMenuButton")}, "ColorButton1"},
        {"colour-sliders", {Step::Tap("SettingButton"), Step::Tap("ColorMenuButton"), Step::Tap("ColorButton3")},
         "ColorSliderValueRed"},
        {"sound", {Step::Tap("SettingButton"), Step::Tap("SoundMenuButton")}, "SoundSwitch"},
        {"notice",
         {Do(Step::Action::UseUpQuota), Step::Tap("AddSubGradeButton8"), Step::Tap("AddSubStartButton")},
         "RewardNoticeBackGround"},
        {"advert",
         {Do(Step::Action::UseUpQuota), Step::Tap("AddSubGradeButton8"), Step::Tap("AddSubStartButton"),
          Step::Tap("RewardShowButton"), Step::Wait(1.0F)},
         "AdFullScreen"},
        {"advert-ready",
         {Do(Step::Action::UseUpQuota), Step::Tap("AddSubGradeButton8"), Step::Tap("AddSubStartButton"),
          Step::Tap("RewardShowButton"), Step::Wait(REWARD_READY_SECONDS)},
         "AdFullScreen"},
        {"rating", {Do(Step::Action::OpenRating), Step::Wait(1.0F)}, "RatingBackGround"},
        {"flash", OpenFlash(), "FlashStartButton"},
        // The tap's settling frames run into the count-down; the first number shows for 1.4 s.
        {"flash-run", Join(OpenFlash(), std::vector{Step::Tap("FlashStartButton"), Step::Wait(2.6F)}), "FlashNumber"},
        {"flash-result",
         Join(OpenFlash(), std::vector{Step::Tap("FlashStartButton"),
                                       Step::Wait(FLASH_READY_SECONDS + FLASH_LEVEL_ONE_SECONDS),
                                       Do(Step::Action::FlashAnswer), Step::Wait(0.5F)}),
         "FlashMark"},
        // The tap's settling frames set the number on the abacus; it stands there for two seconds.
        {"reading", Join(OpenReading(), std::vector{Step::Tap("ReadingStartButton")}), "ReadingCounter"},
        {"reading-set", Join(OpenReading(), std::vector{Step::Tap("ReadingMode"), Step::Tap("ReadingStartButton")}),
         "ReadingTarget"},
        {"reading-result",
         Join(OpenReading(), std::vector{Step::Tap("ReadingMode"), Step::Tap("ReadingStartButton"),
                                         Step::Make(Step::Action::ReadingAnswers, {}, 0.0F, WRONG_ANSWERS)}),
         "ReadingScore"},
        // Past the abacus's fade: a question of grade 10 with the abacus hidden.
        {"anzan",
         {Step::Tap("PracticeButton"), Step::Tap("PracticeAnzanButton"), Step::Tap("AnzanStartButton")},
         "AnzanLines"},
        {"practice-carry-setting",
         {Step::Tap("PracticeButton"), Step::Tap("PracticeCarryButton"), Step::Tap("CarryMode1")},
         "CarryStartButton"},
        {"practice-carry", CarryColumn(), "CarryLines"},
        {"practice-carry-right",
         Join(CarryColumn(), std::vector{Step::Make(Step::Action::CarryAnswer, {}, 0.0F, 0)}), "CarryMark"},
        {"practice-carry-wrong",
         Join(CarryColumn(), std::vector{Step::Make(Step::Action::CarryAnswer, {}, 0.0F, 1)}), "CarryMark"},
        {"lessons", {Step::Tap("PracticeButton"), Step::Tap("PracticeLessonsButton")}, "LessonBeadsButton"},
        {"lesson-beads",
         {Step::Tap("PracticeButton"), Step::Tap("PracticeLessonsButton"), Step::Tap("LessonBeadsButton"),
          Step::Tap("LessonNextButton"), Step::Tap("LessonNextButton"), Step::Tap("LessonNextButton"),
          Step::Tap("LessonHandInButton")},
         "LessonFeedback"},
        // The first shown move of "Fives: adding" halfway, in a screenshot: 3 stood for a second, then
        // the five-bead came down; the one-bead is still to go.
        {"lesson-complement",
         {Step::Tap("PracticeButton"), Step::Tap("PracticeLessonsButton"), Step::Tap("LessonFivesAddingButton"),
          Step::Wait(COMPLEMENT_MOVE_HALFWAY_SECONDS)},
         "LessonComplementStep"},
        {"progress",
         {Do(Step::Action::PastTests), Step::Make(Step::Action::GiveStars, {}, 0.0F, STARS_TO_PASS - 1),
          Step::Tap("ProgressButton")},
         "ProgressBar29"},
        {"notebook", Join(AddSubResults(), NotebookPage()), "NotebookRow1"},
        {"notebook-practice",
         Join(AddSubResults(), NotebookPage(),
              std::vector{Step::Tap("NotebookPractiseButton"), Step::Wait(1.0F), Answer("AddSub", 1)}),
         "NotebookFeedbackText"},
    };
    return screens;
}

// Callers test the result for null and turn it into an error text, so a scene without the object
// ends the script with a reason.
template <typename T> T* ComponentOf(platform::Scene& scene, const std::string& name) {
    platform::GameObject* object = scene.Find(name);
    return platform::ComponentOf<T>(object);
}

// Takes two frames, press and release, and adds no settling time: RunStep does that for a Tap
// step, and the answering helpers step their own few frames. A missing object costs no frame.
bool Tap(HeadlessRunner& runner, const std::string& object, std::string& error) {
    if (!runner.Tap(object)) {
        error = "no object " + object + " to tap";
        return false;
    }
    return true;
}

// Taps the keypad digit by digit, highest place first: for kind "Div" and 42, the 4 is DivKey3 and
// the 2 is DivKey7. Digits typed before a missing key stay typed.
bool TypeDigits(HeadlessRunner& runner, const std::string& kind, int value, std::string& error) {
    // Keys 0-8 hold 7 8 9 / 4 5 6 / 1 2 3; key 10 holds 0.
    static constexpr int KEY_OF_DIGIT[10] = {10, 6, 7, 8, 3, 4, 5, 0, 1, 2};
    for (const char digit : std::to_string(value)) {
        // A minus sign has no key, so a negative value ends here before any tap. The test also
        // keeps the index into KEY_OF_DIGIT within 0 to 9.
        if (digit < '0' || digit > '9' ||
            !Tap(runner, kind + "Key" + std::to_string(KEY_OF_DIGIT[digit - '0']), error)) {
            return false;
        }
        // One frame more than the two of the tap: three frames a digit, six for 42.
        runner.Step();
    }
    return true;
}

/// The correct answer of a question: the column's sum, the product or the quotient.
int CorrectAnswer(const std::string& kind, const std::vector<int>& question) {
    // Lines are added as they stand, so only a negative one subtracts; an empty column gives 0.
    if (kind == "AddSub") {
        return std::accumulate(question.begin(), question.end(), 0);
    }
    // Both operands are read below, so a shorter list gives 0 rather than a read past its end.
    if (question.size() < 2) {
        return 0;
    }
    if (kind == "Multi") {
        return question[0] * question[1];
    }
    // Whole-number division: 85 by 5 gives 17, and a remainder is dropped. A divisor of 0 gives 0.
    return question[1] != 0 ? question[0] / question[1] : 0;
}

// Answers the questions left in a started test, by abacus or keypad, whichever the answer area
// takes at that question. Each answer is entered, handed in by a tap on the answer area and given
// a frame before the next one. The bits of step.value choose the wrong ones.
bool AnswerAll(HeadlessRunner& runner, const Step& step, std::string& error) {
    platform::Scene& scene = runner.scene();
    auto* run = ComponentOf<TestRun>(scene, step.object + "QuestionsWindow");
    auto* area = ComponentOf<AnswerArea>(scene, step.object + "AnswerArea");
    auto* soroban = ComponentOf<Soroban>(scene, "Soroban");
    // The abacus must exist even for a test that is answered on the keypad.
    if (run == nullptr || area == nullptr || soroban == nullptr) {
        error = "no test run of kind " + step.object;
        return false;
    }
    // Without this check the loop below would run zero times and the step would count as done.
    if (run->doQuestionList().empty()) {
        error = "no " + step.object + " test has been started";
        return false;
    }
    const int count = static_cast<int>(run->doQuestionList().size());
    // Starts at the current question, so a test already partly answered is carried on; the mask's
    // bits still count from the test's first question.
    for (int index = run->nowQuestionIndex(); index < count; ++index) {
        const int right = CorrectAnswer(step.object, run->doQuestionList()[static_cast<std::size_t>(index)].question);
        // The bound keeps the shift within an int's value bits, so questions from index 31 on are
        // answered right. With the mask 68, index 2 gives 68 & 4 = 4 and is wrong, while index 3
        // gives 68 & 8 = 0 and is right.
        const bool wrong = index < 31 && (step.value & (1 << index)) != 0;
        // A wrong answer is 10 too high, 52 for 42, so a number that can be typed stays one that
        // can be typed.
        const int answer = wrong ? right + 10 : right;
        if (area->isSorobanInput()) {
            soroban->AddValue(answer, 0.0F);
            // Handing in while the beads still move could give a half-set number. The cap of 200
            // frames keeps the script from waiting forever.
            for (int frame = 0; frame < ABACUS_SETTLE_FRAMES && (soroban->isAutoAddProc || soroban->isAutoSubProc);
                 ++frame) {
                runner.Step();
            }
        } else if (!TypeDigits(runner, step.object, answer, error)) {
            return false;
        }
        runner.Step();
        if (!Tap(runner, step.object + "AnswerArea", error)) {
            return false;
        }
        runner.Step();
    }
    return true;
}

// Looks at the lock before each count, so it stops as soon as the quota locks, adds nothing when
// it is locked already, and adds ten at most.
bool UseUpQuota(platform::Scene& scene, std::string& error) {
    auto* quota = ComponentOf<RewardData>(scene, "RewardData");
    if (quota == nullptr) {
        error = "no RewardData";
        return false;
    }
    for (int i = 0; i < QUOTA_TESTS && !quota->IsContentsLocked(); ++i) {
        quota->AddContentsLockCount();
    }
    return true;
}

// Opens the window through its component, with no tap and no frame; the Wait step that follows in
// the table gives it time.
bool OpenRating(platform::Scene& scene, std::string& error) {
    auto* popup = ComponentOf<PopupWindow>(scene, "RatingWindow");
    if (popup == nullptr) {
        error = "no RatingWindow";
        return false;
    }
    popup->OpenWindow();
    return true;
}

/// Tests finished on ten of the last 30 days, and a practice round three days ago: a streak of six.
bool AddPastTests(platform::Scene& scene, std::string& error) {
    auto* history = ComponentOf<TestHistory>(scene, "TestHistory");
    if (history == nullptr) {
        error = "no TestHistory";
        return false;
    }
    struct Day {
        int ago;
        int tests;
    };
    // `ago` counts days back from today; the tests add up to 19. Days 5, 4, 2, 1 and 0 have tests
    // and the practice round fills day 3, which makes six days in a row. Days 7 and 6 are left
    // empty, so the streak starts at day 5.
    static constexpr Day DAYS[] = {{27, 2}, {20, 1}, {13, 2}, {12, 1}, {8, 4},
                                   {5, 2},  {4, 1},  {2, 3},  {1, 1},  {0, 2}};
    // Read once, so that all entries count back from the same moment, even if midnight passes
    // meanwhile.
    const platform::DateTime now = platform::Engine().clock->Now();
    for (const Day& day : DAYS) {
        for (int test = 0; test < day.tests; ++test) {
            // The kinds go round by test number: a day with four tests gets 0, 1, 2 and 0.
            history->Add({.date = now.AddDays(-day.ago), .kind = test % 3, .grade = LOWEST_GRADE, .score = 8,
                          .seconds = 300, .practice = false});
        }
        // Added right after day 4's test, which keeps the entries in order from oldest to newest.
        if (day.ago == 4) {
            history->Add(
                {.date = now.AddDays(-3), .kind = -1, .grade = 0, .score = 2, .seconds = 0, .practice = true});
        }
    }
    return true;
}

// The stars go to the grade a first start offers, so that a test started by later steps is of the
// same grade.
bool GiveStars(platform::Scene& scene, int stars, std::string& error) {
    auto* records = ComponentOf<GradeData>(scene, "GradeData");
    if (records == nullptr) {
        error = "no GradeData";
        return false;
    }
    for (int i = 0; i < stars; ++i) {
        records->AddGradeStar(ADD_SUB_KIND, LOWEST_GRADE);
    }
    return true;
}

bool AnswerFlash(HeadlessRunner& runner, std::string& error) {
    auto* flash = ComponentOf<FlashPractice>(runner.scene(), "FlashPractice");
    if (flash == nullptr || !flash->isAnswering()) {
        error = "no flash run waiting for its answer";
        return false;
    }
    // The right answer is the total of the run's numbers. Enter is tapped only when every digit
    // was typed.
    return TypeDigits(runner, "Flash", FlashNumbers::Total(flash->numbers()), error) &&
           Tap(runner, "FlashKeyEnter", error);
}

// Sets each number of a round on the abacus and hands it in, until the round is over. `wrong` is a
// bit mask as in AnswerAll, but by the count of numbers answered so far.
bool SetReadingAnswers(HeadlessRunner& runner, int wrong, std::string& error) {
    platform::Scene& scene = runner.scene();
    auto* reading = ComponentOf<ReadingPractice>(scene, "ReadingPractice");
    auto* soroban = ComponentOf<Soroban>(scene, "Soroban");
    // The null tests come first, as the later ones read through `reading`. A round in the other
    // mode is refused.
    if (reading == nullptr || soroban == nullptr || !reading->setting().setMode || !reading->isAnswering()) {
        error = "no bead-setting round under way";
        return false;
    }
    // Only the round ends this loop, so it relies on each hand-in moving the round on.
    while (reading->isAnswering()) {
        const int index = reading->round().Answered();
        const bool wrongOne = index < 31 && (wrong & (1 << index)) != 0;
        // One too many makes a wrong answer: 37 is set as 38.
        soroban->AddValue(reading->round().Current() + (wrongOne ? 1 : 0), 0.0F);
        for (int frame = 0; frame < ABACUS_SETTLE_FRAMES && (soroban->isAutoAddProc || soroban->isAutoSubProc);
             ++frame) {
            runner.Step();
        }
        if (!Tap(runner, "ReadingHandIn", error)) {
            return false;
        }
        // Frames for the round to take the answer before isAnswering and Answered are read again.
        runner.Step(2);
    }
    return true;
}

// Sets the column's total on the abacus, or one more when `wrong`, and hands it in. It answers one
// column only, so the mark for it is what the screen is left with.
bool AnswerCarry(HeadlessRunner& runner, bool wrong, std::string& error) {
    platform::Scene& scene = runner.scene();
    auto* carry = ComponentOf<CarryPractice>(scene, "CarryPractice");
    auto* soroban = ComponentOf<Soroban>(scene, "Soroban");
    if (carry == nullptr || soroban == nullptr || !carry->isWorking()) {
        error = "no carrying column waiting for its answer";
        return false;
    }
    soroban->AddValue(carry->Total() + (wrong ? 1 : 0), 0.0F);
    // The same capped wait as in AnswerAll: the beads should be still before the hand-in.
    for (int frame = 0; frame < ABACUS_SETTLE_FRAMES && (soroban->isAutoAddProc || soroban->isAutoSubProc);
         ++frame) {
        runner.Step();
    }
    if (!Tap(runner, "CarryHandIn", error)) {
        return false;
    }
    runner.Step(2);
    return true;
}

bool RunStep(HeadlessRunner& runner, const Step& step, std::string& error) {
    switch (step.action) {
    case Step::Action::Tap:
        if (!Tap(runner, step.object, error)) {
            return false;
        }
        // Only a Tap step gets this pause. After the other actions the lists add a Wait where one
        // is needed, or the helper steps its own frames.
        runner.Step(ScreenScript::TAP_SETTLE_FRAMES);
        return true;
    case Step::Action::Wait:
        // 0.2 s is 12 frames; even 0 s runs one.
        runner.RunFor(step.seconds);
        return true;
    case Step::Action::Answer:
        return AnswerAll(runner, step, error);
    case Step::Action::Type:
        return TypeDigits(runner, step.object, step.value, error);
    case Step::Action::UseUpQuota:
        return UseUpQuota(runner.scene(), error);
    case Step::Action::OpenRating:
        return OpenRating(runner.scene(), error);
    case Step::Action::GiveStars:
        return GiveStars(runner.scene(), step.value, error);
    case Step::Action::FlashAnswer:
        return AnswerFlash(runner, error);
    case Step::Action::ReadingAnswers:
        return SetReadingAnswers(runner, step.value, error);
    case Step::Action::CarryAnswer:
        // Any value but 0 asks for a wrong answer.
        return AnswerCarry(runner, step.value != 0, error);
    case Step::Action::PastTests:
        return AddPastTests(runner.scene(), error);
    }
    // Reached only by a value that is none of the actions above.
    return true;
}

} // namespace

std::span<const ScreenScript> ScreenScript::All() {
    return Table();
}

// Compares whole names, so "results" does not find "results-mul"; an unknown name gives null.
const ScreenScript* ScreenScript::Find(std::string_view name) {
    for (const ScreenScript& screen : Table()) {
        if (screen.name == name) {
            return &screen;
        }
    }
    return nullptr;
}

std::string ScreenScript::Names() {
    std::string names;
    for (const ScreenScript& screen : Table()) {
        // The bar goes between names only: the text starts "menu|setting-mul|setting-div".
        if (!names.empty()) {
            names += '|';
        }
        names += screen.name;
    }
    return names;
}

// An empty list, as for "menu", succeeds without running a frame. After a failed step the later
// ones are not run, and the scene stays as that step left it.
bool ScreenScript::Run(HeadlessRunner& runner, std::span<const ScreenStep> steps, std::string& error) {
    for (const ScreenStep& step : steps) {
        // Every step starts on a frame that has run, so that a fresh scene is started first.
        runner.Step();
        if (!RunStep(runner, step, error)) {
            return false;
        }
    }
    return true;
}

} // namespace headless
