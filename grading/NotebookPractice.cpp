/*
 * Runs a practice round as a small state machine. StartPractice copies the entries, AskCurrent
 * puts the one at `_index` to its kind's run, OnAnsweredPractice judges the answer and shows the
 * feedback, and OnClickNext moves on until Finish closes the window and raises the event.
 * `_isPractising` and `_isAnswered` decide which calls take effect, so an answer or a click out of
 * turn is dropped. `_openRun` is the run whose window the round has open.
 */
#include "grading/NotebookPractice.h"

#include "grading/MistakeNotebook.h"
#include "grading/TestHistory.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "questions/TestRun.h"
#include "ui/LocalityController.h"
#include "ui/Misc.h"
#include "ui/NumberFormat.h"

#include <algorithm>

void NotebookPractice::Start() {
    if (Feedback != nullptr) {
        Misc::SetObjectDisable(*Feedback);
    }
}

bool NotebookPractice::StartPractice() {
    if (_isPractising || Notebook == nullptr || Notebook->Entries().empty()) {
        return false;
    }
    // Copied: entries answered right on their second day leave the notebook during the round.
    const auto& entries = Notebook->Entries();
    // Takes from the front of the list: of 14 entries the first 10, of 6 all 6.
    _round.assign(entries.begin(),
                  entries.begin() + static_cast<std::ptrdiff_t>(std::min(entries.size(), ROUND_SIZE)));
    _index = 0;
    _rightCount = 0;
    _isPractising = true;
    AskCurrent();
    return true;
}

void NotebookPractice::AskCurrent() {
    if (Feedback != nullptr) {
        Misc::SetObjectDisable(*Feedback);
    }
    const int count = static_cast<int>(_round.size());
    // An entry that cannot be asked keeps its place in the numbering: if the second of 6 is
    // skipped, the next is asked as 3 of 6.
    for (; _index < count; ++_index) {
        const NotebookEntry& entry = _round[static_cast<std::size_t>(_index)];
        TestRun* run = RunOf(entry.kind);
        if (run == nullptr) {
            continue;
        }
        // Each kind has its own run, so a change of kind closes the old window first. The flag
        // makes OnClosedRun ignore that close; without it the round would end as a quit. A run of
        // the same kind stays open and takes the next question.
        if (_openRun != nullptr && _openRun != run) {
            _isClosingRun = true;
            _openRun->CloseWindow();
            _isClosingRun = false;
        }
        if (run->StartPracticeQuestion(entry.grade, entry.question, _index + 1, count)) {
            _openRun = run;
            _isAnswered = false;
            return;
        }
    }
    Finish(Ending::Completed);
}

void NotebookPractice::OnAnsweredPractice(int testKind, int answer) {
    // `_isAnswered` holds until the next question is laid out, so one question adds at most one to
    // `_rightCount`.
    if (!_isPractising || _isAnswered || _index >= static_cast<int>(_round.size())) {
        return;
    }
    const NotebookEntry& entry = _round[static_cast<std::size_t>(_index)];
    if (entry.kind != testKind) {
        return;
    }
    _isAnswered = true;
    // The notebook both judges the answer and counts it for the entry. `entry` lies in the round's
    // own copy, so it can still be read below if this call removes the notebook's entry.
    const bool right = Notebook != nullptr ? Notebook->RecordAnswerAgain(entry.kind, entry.question, answer)
                                           : answer == entry.rightAnswer;
    _rightCount += right ? 1 : 0;
    if (auto* label = platform::ComponentOf<platform::Text>(FeedbackText)) {
        const bool japanese = LocalityController::IsJapaneseFor(*this);
        const std::string rightAnswer = FormatGrouped(entry.rightAnswer);
        if (right) {
            label->SetText(japanese ? "正解！" : "Right!");
        } else {
            label->SetText(japanese ? "ざんねん！　答えは " + rightAnswer
                                    : "Not quite: the answer is " + rightAnswer);
        }
    }
    if (Feedback != nullptr) {
        Misc::SetObjectEnable(*Feedback);
    }
}

void NotebookPractice::OnClickNext() {
    if (!_isPractising || !_isAnswered) {
        return;
    }
    ++_index;
    AskCurrent();
}

void NotebookPractice::OnClosedRun() {
    if (_isClosingRun || !_isPractising) {
        return;
    }
    // This run has closed already; forgetting it keeps Finish from closing it a second time.
    _openRun = nullptr;
    Finish(Ending::Quit);
}

void NotebookPractice::Finish(Ending ending) {
    if (_openRun != nullptr) {
        _isClosingRun = true;
        _openRun->CloseWindow();
        _isClosingRun = false;
        _openRun = nullptr;
    }
    if (Feedback != nullptr) {
        Misc::SetObjectDisable(*Feedback);
    }
    // Cleared before the event is raised, so a listener finds the round over. `_round` and
    // `_rightCount` stay as they are for the accessors until the next round starts.
    _isPractising = false;
    if (History != nullptr && ending == Ending::Completed) {
        History->RecordPractice(_rightCount);
    }
    _onFinishedPracticeEvent.Invoke(_rightCount, static_cast<int>(_round.size()));
}

// Null for a kind outside the array as well as for an unset slot; AskCurrent skips the entry in
// both cases.
TestRun* NotebookPractice::RunOf(int testKind) const {
    return testKind >= 0 && testKind < static_cast<int>(Runs.size())
               ? Runs[static_cast<std::size_t>(testKind)]
               : nullptr;
}
