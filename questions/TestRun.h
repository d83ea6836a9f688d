#pragma once

#include "platform/Component.h"
#include "platform/EventSink.h"
#include "questions/DoQuestionList.h"
#include "questions/IRetryQuestion.h"

#include <vector>

namespace platform {
class GameObject;
}
class AnswerArea;
class BuildTargetManager;
class IResultPreview;
class Soroban;
class Timer;

/// What the three test runs share: the ready count-down, one question at a time answered through the
/// answer area, a two-second pause after a time-out with the rest of the questions answered -1, the
/// result window with its banner, and single questions retried without a clock. The kinds differ in
/// how they make and show their questions, in where their time limit comes from and in what they do
/// with the abacus (the hooks below).
///
/// States: Closed -> Ready (StartQuestion) -> Answering (OnFinishedWaitReady) -> Results (last answer)
/// or Time-out pause (OnTimeout) -> Results (2 s later); Results -> Retry (StartRetryQuestion) ->
/// Results (its answer); Results -> Closed (CloseWindow). A learner may also leave a test from Ready,
/// Answering or Retry (CloseWindow again), which records nothing. Apart from the tests, Closed or any
/// state -> Practice (StartPracticeQuestion of a kind): one given question, shown at once, with no
/// clock, no result window and no banner; its answer goes out through onAnsweredPracticeEvent and
/// the run stays on it until the next practice question or CloseWindow.
class TestRun : public platform::Component, public IRetryQuestion {
public:
    /// Carries the WaitReadyWindow.
    platform::GameObject* WaitReady = nullptr;
    /// The question panel: lines or digits, number and answer area.
    platform::GameObject* QuestionWindow = nullptr;
    /// Buttons of the main screen, locked (their Button not interactable) during the test.
    platform::GameObject* InfoButton = nullptr;
    platform::GameObject* SettingButton = nullptr;
    /// Carries the Soroban.
    platform::GameObject* Soroban = nullptr;
    /// Carries the kind's result window, which implements IResultPreview.
    platform::GameObject* ResultWindow = nullptr;
    /// Carries the advert manager.
    platform::GameObject* AdmobMng = nullptr;
    /// Carries the Timer; shown while the clock runs.
    platform::GameObject* Timer = nullptr;
    /// Carries the label with "Q1", "Q2"...
    platform::GameObject* QuestionNoText = nullptr;
    /// Milliseconds; the limit of every add/subtract test.
    float TESTTIME = 600'000.0F;

    /// Seconds a time-out shows "Time is up!" before the results open.
    static constexpr float TIMEOUT_WAIT = 2.0F;

    void Awake() override;
    void Start() override;
    /// The time-out pause.
    void Update() override;
    bool AtRest() const override { return !_isTimeoutWait; }

    /// Starts the clock and shows the question panel.
    void OnFinishedWaitReady();
    /// Stores the answer of the current question and moves on; ignored once every question has one.
    void OnClickAnswerText(int ansval);
    /// The clock ran out: the current and every later question get -1, the results follow 2 s later.
    void OnTimeout();
    /// Asks question `index` (0-based) again without a clock; an index outside the test is ignored.
    void StartRetryQuestion(int index) override;
    /// Asks one given question of grade 1..10 for practice (see the states above); `number` and
    /// `count` make the progress label ("Q3 / 10"). False, with nothing changed, when the kind has no
    /// layout for the grade; a run that lays out no practice (the base) asks none.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the kinds' overrides keep the question.
    virtual bool StartPracticeQuestion(int /*grade*/, std::vector<int> /*question*/, int /*number*/,
                                       int /*count*/) {
        return false;
    }
    /// Ends the test screen: hides it, frees the main-screen buttons and the abacus, and stops what
    /// would go on without it (the ready count-down, the clock, the time-out pause).
    void CloseWindow();
    /// Whether the learner may leave the test now: its screen is up and no result window is, or will
    /// be without a tap (the time-out pause).
    bool CanQuit() const { return _isOpen && !_isShowingResults && !_isTimeoutWait; }

    /// Raised when a start opens the test screen, and when CloseWindow closes it.
    platform::EventSink<> onOpenedRunEvent() { return platform::EventSink{_onOpenedRunEvent}; }
    platform::EventSink<> onClosedRunEvent() { return platform::EventSink{_onClosedRunEvent}; }
    /// Raised when a test's results are handed to its window (never for a retry or a test left
    /// early): the grade, the asked questions with their answers, and the whole seconds from the
    /// first question to the results.
    platform::EventSink<int, const std::vector<DoQuestionList>&, int> onShowedResultsEvent() {
        return platform::EventSink{_onShowedResultsEvent};
    }
    /// Raised when a retried question is answered, with the question and its new answer.
    platform::EventSink<const DoQuestionList&> onAnsweredRetryEvent() {
        return platform::EventSink{_onAnsweredRetryEvent};
    }
    /// Raised when a practice question is answered, with the answer.
    platform::EventSink<int> onAnsweredPracticeEvent() {
        return platform::EventSink{_onAnsweredPracticeEvent};
    }

    const std::vector<DoQuestionList>& doQuestionList() const { return _doQuestionList; }
    int nowQuestionIndex() const { return _nowQuestionIndex; }
    int grade() const { return _grade; }
    bool isRetry() const { return _isRetry; }
    bool isTimeoutWait() const { return _isTimeoutWait; }
    bool isOpen() const { return _isOpen; }
    bool isPractice() const { return _isPractice; }

protected:
    TestRun() = default;

    /// The object carrying the AnswerArea.
    virtual platform::GameObject* AnswerAreaObject() const = 0;
    /// Writes question `index` into the question panel.
    virtual void ShowQuestion(int index) = 0;
    /// The answer that the debug automatic input puts on the abacus for this question.
    virtual int AutoInputValue(const std::vector<int>& question) const = 0;
    /// Milliseconds of the running test's limit.
    virtual float TestTimeMs() const = 0;
    /// Undoes at the close what the start did to the abacus rods.
    virtual void ReleaseAbacus();
    /// Called after each stored answer, at the clock's start and at a retry: the keypad back to 0.
    virtual void ClearTypedAnswer() {}

    /// The first steps of a start: the run shows, its question panel hides, the main-screen buttons
    /// lock, the retry flag clears and the answer area takes input again.
    void OpenRun(int grade);
    /// The last steps of a start: the list of asked questions, question 0 and the ready count-down.
    void BeginQuestions(std::vector<std::vector<int>> questions);
    /// The last step of a practice start: the one question, shown at once, with its progress label.
    void BeginPractice(std::vector<int> question, int number, int count);
    /// Writes the progress: "Q", the 1-based number of question `index`, and out of how many ("Q3 / 10").
    void ShowQuestionNumber(int index);
    void ShowProgress(int number, int count);
    /// Puts the current question's answer on the abacus when the build asks for it.
    void DebugAutoInput();
    /// Logs one line saying why a test could not start.
    void LogRefusedStart(const char* kind, int grade, const char* why) const;

    ::Soroban* SorobanComponent() const;
    ::AnswerArea* AnswerAreaComponent() const;

    int _nowQuestionIndex = 0;
    bool _isRetry = false;
    int _grade = 0;
    bool _isTimeoutWait = false;
    /// Seconds spent in the time-out pause.
    float _time = 0.0F;
    std::vector<DoQuestionList> _doQuestionList;
    BuildTargetManager* _buildTarget = nullptr;

private:
    ::Timer* TimerComponent() const;
    IResultPreview* ResultPreview() const;
    void SetMainButtonsInteractable(bool interactable);
    /// Hands the whole test to the result window, asks for the banner and stops the clock.
    void ShowResults();
    void ShowBanner();

    bool _isOpen = false;
    /// A result window holds the test: from the last answer (or the pause's end) to a retry.
    bool _isShowingResults = false;
    platform::Event<> _onOpenedRunEvent;
    platform::Event<> _onClosedRunEvent;
    platform::Event<int, const std::vector<DoQuestionList>&, int> _onShowedResultsEvent;
    platform::Event<const DoQuestionList&> _onAnsweredRetryEvent;
    platform::Event<int> _onAnsweredPracticeEvent;
    bool _isPractice = false;
};
