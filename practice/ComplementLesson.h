#pragma once

#include "platform/Component.h"
#include "practice/ComplementLessons.h"
#include "practice/ComplementSums.h"

#include <array>
#include <vector>

namespace platform {
class GameObject;
class Text;
} // namespace platform
class LessonRecordData;
class Soroban;

/// A complement lesson: first its moves, each shown on the locked abacus (the start number put at
/// once, then the move run slowly by the abacus's automatic moves, bead group after bead group, one
/// line of text naming it), "Next" going on once a move has run; then ten sums that need the move,
/// which the learner works on the free abacus: the start number set and handed in, then the result.
/// A wrong number stays, naming and marking the highest rod that is wrong. The tenth result finishes
/// the lesson, which the record keeps.
class ComplementLesson : public platform::Component {
public:
    platform::GameObject* Panel = nullptr;
    platform::Text* TitleText = nullptr;
    platform::Text* CounterText = nullptr;
    platform::Text* SumText = nullptr;
    platform::Text* StepText = nullptr;
    platform::Text* FeedbackText = nullptr;
    platform::GameObject* NextButton = nullptr;
    platform::GameObject* HandInButton = nullptr;
    /// One hidden mark per rod, index 0 the rightmost, shown under the rod a wrong number is wrong on.
    std::vector<platform::GameObject*> WrongRodMarks;
    /// In the lessons list, beside each lesson's button, in the order of ComplementLessons().
    std::array<platform::Text*, COMPLEMENT_LESSON_COUNT> DoneTexts{};
    Soroban* Abacus = nullptr;
    LessonRecordData* Record = nullptr;

    /// Seconds each group of beads takes to move in a shown move: slow enough to follow.
    float BEAD_MOVE_TIME = 0.8F;
    /// Seconds the start number stands before the move, and between two bead groups.
    float START_PAUSE = 1.0F;
    float PART_PAUSE = 0.5F;

    void Update() override;
    /// At rest but while a shown move runs or the abacus waits to be cleared after one.
    bool AtRest() const override;

    /// From the lesson's first shown move.
    void OpenWindow(ComplementLessonKind kind);
    /// Leaves the abacus cleared and free, once a move that is running has ended.
    void CloseWindow();
    /// Writes the list's marks from the record.
    void ShowProgress();
    /// Goes on from a shown move that has run.
    void Next();
    /// Checks the abacus against the sum's start number or its result.
    void HandIn();

    ComplementLessonKind kind() const { return _kind; }
    bool isWatching() const { return _phase == Phase::Watching; }
    /// In the shown moves, whether the current one is still running.
    bool isShowingMove() const { return _phase == Phase::Watching && _part >= 0; }
    int demoStep() const { return _demoStep; }
    /// In the sums, whether the learner is to set the start number (else the result).
    bool isSettingStart() const { return _phase == Phase::SettingStart; }
    int sumIndex() const { return _sum; }
    const std::vector<ComplementSum>& sums() const { return _sums; }
    bool isFinished() const { return _phase == Phase::Finished; }

private:
    enum class Phase { Closed, Watching, SettingStart, WorkingChange, Finished };

    /// The abacus runs automatic moves or its clearing.
    bool AbacusBusy() const;
    void ShowDemoStep();
    void StartSums();
    void ShowSum();
    /// Clears and frees the abacus left by a shown move, once its automatic moves have ended, unless
    /// another screen has locked it its own way meanwhile.
    void TidyWhenStill();
    /// The shown move's next group of beads, or its end.
    void StepMove();
    void MarkRod(int rod);
    bool Japanese() const;

    Phase _phase = Phase::Closed;
    ComplementLessonKind _kind = ComplementLessonKind::FivesAdding;
    int _demoStep = 0;
    /// In a shown move: -1 when it has run; 0 while its start number is to be put; then 1 + the
    /// index of the next group of beads to move.
    int _part = -1;
    float _wait = 0.0F;
    /// The abacus is to be cleared and freed as soon as its moves end (closed during a shown move).
    bool _tidy = false;
    std::vector<ComplementSum> _sums;
    int _sum = 0;
};
