/*
 * Carries a test, a practice question or a retry from opening to closing. A start calls OpenRun,
 * which resets the flags, then BeginQuestions or BeginPractice, which fills _doQuestionList and
 * puts _nowQuestionIndex at 0. In a test the count-down leads to OnFinishedWaitReady and the
 * clock; OnClickAnswerText then stores answers and moves the index on until it equals the list's
 * size, which opens the results. OnTimeout marks the open questions and lets Update wait out a
 * pause before the same results. _isPractice and _isRetry select what an answer leads to.
 */
#include "questions/TestRun.h"

#include "abacus/Soroban.h"
#include "ads/AdmobMng.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "questions/AnswerArea.h"
#include "questions/IResultPreview.h"
#include "questions/Timer.h"
#include "questions/WaitReadyWindow.h"
#include "ui/BuildTargetManager.h"
#include "ui/Misc.h"
#include "ui/SetShownIfPresent.h"

#include <algorithm>
#include <string>

namespace {

using platform::ComponentOf;

} // namespace

void TestRun::Awake() {
    _buildTarget = BuildTargetManager::Find(*this);
}

void TestRun::Start() {
    Misc::SetObjectDisable(gameObject());
}

// Does its work during the pause after a timeout: it adds up frame times until TIMEOUT_WAIT is
// passed, then takes the timeout notice off the answer area and opens the results.
void TestRun::Update() {
    if (!_isTimeoutWait) {
        return;
    }
    _time += DeltaTime();
    if (_time <= TIMEOUT_WAIT) {
        return;
    }
    if (::AnswerArea* area = AnswerAreaComponent()) {
        area->ResetTimeout();
    }
    ShowResults();
    _isTimeoutWait = false;
    _time = 0.0F;
}

// The first question was already written by BeginQuestions while its window was hidden, so showing
// the window and starting the clock is enough here.
void TestRun::OnFinishedWaitReady() {
    if (::Timer* timer = TimerComponent()) {
        timer->SetCountDownTimer(TestTimeMs());
        timer->StartCountDownTimer();
    }
    SetShownIfPresent(Timer, true);
    SetShownIfPresent(QuestionWindow, true);
    DebugAutoInput();
    ClearTypedAnswer();
}

void TestRun::OnClickAnswerText(int ansval) {
    const int count = static_cast<int>(_doQuestionList.size());
    // An index equal to the count means that the last answer is in, so a late tap changes nothing;
    // answers during the timeout pause are refused too.
    if (_isTimeoutWait || _nowQuestionIndex < 0 || _nowQuestionIndex >= count) {
        return;
    }
    _doQuestionList[static_cast<std::size_t>(_nowQuestionIndex)].answer = ansval;
    if (::Soroban* soroban = SorobanComponent()) {
        soroban->ResetSoroban();
    }
    ClearTypedAnswer();
    if (_isPractice) {
        // One answer per question: the next comes with the next StartPracticeQuestion.
        _nowQuestionIndex = count;
        // Comes last so that a listener may start the next practice question from inside the
        // event: BeginPractice puts the index back to 0, and nothing after this line overwrites
        // it.
        _onAnsweredPracticeEvent.Invoke(ansval);
        return;
    }
    // A retry replaces this one answer in the finished test's list and leaves the index where it
    // is; ShowResults is not called, so the grade's outcome is not recorded again.
    if (_isRetry) {
        if (IResultPreview* results = ResultPreview()) {
            results->PreviewRetryResults(_doQuestionList, _nowQuestionIndex);
        }
        _isShowingResults = true;
        ShowBanner();
        _onAnsweredRetryEvent.Invoke(_doQuestionList[static_cast<std::size_t>(_nowQuestionIndex)]);
        return;
    }
    _nowQuestionIndex += 1;
    // With ten questions, the answer to index 9 moves the index to 10, which ends the test.
    if (_nowQuestionIndex == count) {
        ShowResults();
        return;
    }
    ShowQuestion(_nowQuestionIndex);
    DebugAutoInput();
    ShowQuestionNumber(_nowQuestionIndex);
}

void TestRun::OnTimeout() {
    // Only a running clock times out; a retry has none, and a finished test has nothing left to mark.
    if (_isRetry || _isTimeoutWait || _nowQuestionIndex < 0 ||
        static_cast<std::size_t>(_nowQuestionIndex) >= _doQuestionList.size()) {
        return;
    }
    // If time runs out at index 7 of ten, answers 7, 8 and 9 become -1 while 0 to 6 keep what was
    // submitted.
    for (std::size_t i = static_cast<std::size_t>(std::max(_nowQuestionIndex, 0)); i < _doQuestionList.size();
         ++i) {
        _doQuestionList[i].answer = -1;
    }
    if (::Soroban* soroban = SorobanComponent()) {
        soroban->ResetSoroban();
    }
    _isTimeoutWait = true;
    _time = 0.0F;
    if (::AnswerArea* area = AnswerAreaComponent()) {
        area->SetTimeout();
    }
}

// Works on the list the last test left behind, so it needs no new questions. _isRetry stays set
// until the next OpenRun.
void TestRun::StartRetryQuestion(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _doQuestionList.size()) {
        return;
    }
    _isRetry = true;
    _isShowingResults = false;
    ShowQuestion(index);
    if (::Soroban* soroban = SorobanComponent()) {
        soroban->ResetSoroban();
    }
    _nowQuestionIndex = index;
    ShowQuestionNumber(index);
    if (::Timer* timer = TimerComponent()) {
        timer->StopCountDownTimer();
    }
    DebugAutoInput();
    ClearTypedAnswer();
}

void TestRun::CloseWindow() {
    // A test left before its end must not go on unseen: a count-down finishing later would start
    // the clock, and the clock or the pause would open the results of a test no longer shown.
    if (auto* ready = ComponentOf<WaitReadyWindow>(WaitReady)) {
        ready->StopWaitReady();
    }
    if (::Timer* timer = TimerComponent()) {
        timer->StopCountDownTimer();
    }
    SetShownIfPresent(Timer, false);
    _isTimeoutWait = false;
    _time = 0.0F;

    SetShownIfPresent(QuestionWindow, false);
    Misc::SetObjectDisable(gameObject());
    SetMainButtonsInteractable(true);
    ReleaseAbacus();
    // The event is raised just for a run that was open, so closing twice reports once. _isOpen is
    // cleared beforehand, so a listener finds the run already closed.
    const bool wasOpen = _isOpen;
    _isOpen = false;
    _isShowingResults = false;
    if (wasOpen) {
        _onClosedRunEvent.Invoke();
    }
}

void TestRun::ReleaseAbacus() {
    if (::Soroban* soroban = SorobanComponent()) {
        soroban->UnLockSoroban();
    }
}

// Has to run before BeginPractice, whose flag it clears. Opening a run that is still open restarts
// it without raising the opened event a second time.
void TestRun::OpenRun(int grade) {
    _grade = grade;
    Misc::SetObjectEnable(gameObject());
    SetShownIfPresent(QuestionWindow, false);
    SetMainButtonsInteractable(false);
    _isRetry = false;
    _isPractice = false;
    // A test started during an earlier one's pause must not have that pause end it.
    _isTimeoutWait = false;
    _time = 0.0F;
    if (::AnswerArea* area = AnswerAreaComponent()) {
        area->ResetTimeout();
    }
    _isShowingResults = false;
    const bool wasOpen = _isOpen;
    _isOpen = true;
    if (!wasOpen) {
        _onOpenedRunEvent.Invoke();
    }
}

void TestRun::BeginQuestions(std::vector<std::vector<int>> questions) {
    _doQuestionList.clear();
    _doQuestionList.reserve(questions.size());
    for (auto& question : questions) {
        _doQuestionList.push_back(DoQuestionList{std::move(question), 0});
    }
    _nowQuestionIndex = 0;
    ShowQuestion(0);
    if (auto* ready = ComponentOf<WaitReadyWindow>(WaitReady)) {
        ready->StartWaitReady();
    }
    ShowQuestionNumber(0);
}

// The list holds this single question, while `number` and `count` serve the progress label alone.
// No count-down or clock is started, so the window is shown at once.
void TestRun::BeginPractice(std::vector<int> question, int number, int count) {
    _isPractice = true;
    _doQuestionList.assign(1, DoQuestionList{std::move(question), 0});
    _nowQuestionIndex = 0;
    ShowQuestion(0);
    SetShownIfPresent(QuestionWindow, true);
    ShowProgress(number, count);
    DebugAutoInput();
    ClearTypedAnswer();
}

void TestRun::ShowQuestionNumber(int index) {
    // Index 0 of ten questions reads "Q1 / 10".
    ShowProgress(index + 1, static_cast<int>(_doQuestionList.size()));
}

void TestRun::ShowProgress(int number, int count) {
    if (auto* label = ComponentOf<platform::Text>(QuestionNoText)) {
        label->SetText("Q" + std::to_string(number) + " / " + std::to_string(count));
    }
}

// With the build target's switch on, puts the current question's AutoInputValue on the abacus. The
// index must already point at the new question, or the previous one's value would be entered.
void TestRun::DebugAutoInput() {
    if (_buildTarget == nullptr || !_buildTarget->DebugAutoInputAnswer) {
        return;
    }
    if (_nowQuestionIndex < 0 || static_cast<std::size_t>(_nowQuestionIndex) >= _doQuestionList.size()) {
        return;
    }
    if (::Soroban* soroban = SorobanComponent()) {
        soroban->AddValue(
            AutoInputValue(_doQuestionList[static_cast<std::size_t>(_nowQuestionIndex)].question), 0.0F);
    }
}

void TestRun::LogRefusedStart(const char* kind, int grade, const char* why) const {
    platform::Log(std::string("No ") + kind + " test of grade " + std::to_string(grade) + ": " + why);
}

::Soroban* TestRun::SorobanComponent() const {
    // The leading colons name the class, which the scene member of the same name hides inside this
    // type.
    return ComponentOf<::Soroban>(Soroban);
}

::AnswerArea* TestRun::AnswerAreaComponent() const {
    return ComponentOf<::AnswerArea>(AnswerAreaObject());
}

::Timer* TestRun::TimerComponent() const {
    return ComponentOf<::Timer>(Timer);
}

IResultPreview* TestRun::ResultPreview() const {
    return ComponentOf<IResultPreview>(ResultWindow);
}

void TestRun::SetMainButtonsInteractable(bool interactable) {
    for (platform::GameObject* object : {InfoButton, SettingButton}) {
        if (auto* button = ComponentOf<platform::Button>(object)) {
            button->interactable = interactable;
        }
    }
}

// Reached from the last answer or from the end of the timeout pause. The result window gets the
// list before the event is raised, so listeners run after the outcome is recorded.
void TestRun::ShowResults() {
    if (IResultPreview* results = ResultPreview()) {
        results->PreviewResults(_grade, _doQuestionList);
    }
    _isShowingResults = true;
    ShowBanner();
    float elapsedMs = 0.0F;
    if (::Timer* timer = TimerComponent()) {
        timer->StopCountDownTimer();
        // Time used is the limit less what is left: 300,000 ms with 180,000 remaining gives
        // 120,000, reported as 120 seconds. Without a timer it stays 0.
        elapsedMs = TestTimeMs() - timer->GetDownTimerRemaining();
    }
    SetShownIfPresent(Timer, false);
    // Written so that a NaN gives 0; a day bounds what a scene's limit could make of it.
    constexpr float DAY_MS = 86'400'000.0F;
    elapsedMs = elapsedMs > 0.0F ? std::min(elapsedMs, DAY_MS) : 0.0F;
    // The cast drops the fraction, so 61,900 ms is reported as 61 seconds.
    _onShowedResultsEvent.Invoke(_grade, _doQuestionList, static_cast<int>(elapsedMs / 1000.0F));
}

void TestRun::ShowBanner() {
    if (auto* adverts = ComponentOf<AdmobControl::AdmobMng>(AdmobMng)) {
        adverts->ShowAd(0);
    }
}
