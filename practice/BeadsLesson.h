#pragma once

#include "platform/Component.h"

#include <vector>

namespace platform {
class GameObject;
class Text;
} // namespace platform
class LessonRecordData;
class Soroban;

/// The first lesson, "The beads": steps that explain the beads and the ones rod, each gone on from
/// with "Next", then numbers the learner sets on the abacus and hands in. A right number goes on to
/// the next step; a wrong one stays, naming and marking the highest rod that is wrong. The last right number
/// finishes the lesson, which the record keeps.
class BeadsLesson : public platform::Component {
public:
    platform::GameObject* Panel = nullptr;
    platform::Text* CounterText = nullptr;
    platform::Text* StepText = nullptr;
    platform::Text* FeedbackText = nullptr;
    platform::GameObject* NextButton = nullptr;
    platform::GameObject* HandInButton = nullptr;
    /// One hidden mark per rod, index 0 the rightmost, shown under the rod a wrong number is wrong on.
    std::vector<platform::GameObject*> WrongRodMarks;
    /// In the lessons list, beside the lesson's button: whether it is done.
    platform::Text* DoneText = nullptr;
    Soroban* Abacus = nullptr;
    LessonRecordData* Record = nullptr;

    /// From the first step, on a cleared abacus.
    void OpenWindow();
    void CloseWindow();
    /// Writes the list's mark from the record.
    void ShowProgress();
    /// Goes on from a step that only explains.
    void Next();
    /// Checks the abacus against the step's number.
    void HandIn();

    int step() const { return _step; }
    bool isFinished() const { return _finished; }

private:
    void ShowStep();
    /// Shows the mark of rod `rod` alone; -1 hides them all.
    void MarkRod(int rod);
    bool Japanese() const;

    int _step = 0;
    bool _finished = false;
};
