#pragma once

#include "grading/NotebookEntry.h"
#include "platform/Component.h"
#include "platform/EventSink.h"

#include <array>
#include <vector>

namespace platform {
class GameObject;
}
class MistakeNotebook;
class TestHistory;
class TestRun;

/// A practice round of the mistake notebook: up to ten entries, oldest first, each asked in its
/// kind's question window (add/subtract on the abacus, multiplication and division on the keypad)
/// without a clock, a result window or an advert, and without the daily quota or any grade record.
/// After each answer the feedback panel says at once whether it was right and, if not, what was;
/// "Next" goes on. A right answer counts for its entry (MistakeNotebook::RecordAnswerAgain); a round
/// asked to its end is a practice line of the history. A round left through a run's quit control
/// ends there: its right answers have counted for their entries, but like a test left early it is
/// no line of the history.
class NotebookPractice : public platform::Component {
public:
    static constexpr std::size_t ROUND_SIZE = 10;

    /// The test runs by kind (0 add/subtract, 1 multiplication, 2 division).
    std::array<TestRun*, 3> Runs{};
    MistakeNotebook* Notebook = nullptr;
    TestHistory* History = nullptr;
    /// Shown after each answer, over the question window; carries the verdict label and "Next".
    platform::GameObject* Feedback = nullptr;
    platform::GameObject* FeedbackText = nullptr;

    void Start() override;

    /// Starts a round; false when the notebook is empty or a round is under way.
    bool StartPractice();
    /// The kind's run handed in `answer` for the current entry.
    void OnAnsweredPractice(int testKind, int answer);
    /// Asks the next entry, or ends the round after the last.
    void OnClickNext();
    /// A run closed: when it was not the round that closed it (a quit), the round ends.
    void OnClosedRun();

    bool isPractising() const { return _isPractising; }
    /// Of the round under way or the last one.
    int rightCount() const { return _rightCount; }
    int askedCount() const { return static_cast<int>(_round.size()); }
    int index() const { return _index; }

    /// Raised when a round ends, with the right answers and the entries asked.
    platform::EventSink<int, int> onFinishedPracticeEvent() {
        return platform::EventSink{_onFinishedPracticeEvent};
    }

private:
    /// Asks entry `_index`; skips entries whose kind cannot lay them out.
    void AskCurrent();
    enum class Ending { Completed, Quit };
    void Finish(Ending ending);
    TestRun* RunOf(int testKind) const;

    std::vector<NotebookEntry> _round;
    int _index = 0;
    int _rightCount = 0;
    bool _isPractising = false;
    bool _isAnswered = false;
    /// Set while the round itself closes a run, so that its close is not taken for a quit.
    bool _isClosingRun = false;
    TestRun* _openRun = nullptr;
    platform::Event<int, int> _onFinishedPracticeEvent;
};
