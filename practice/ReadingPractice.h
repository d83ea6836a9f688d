#pragma once

#include "platform/Component.h"
#include "practice/ReadingRound.h"

#include <string>

namespace platform {
class GameObject;
class Text;
} // namespace platform
class InputAnswerPanel;
class ReadingRecordData;
class Soroban;

/// The bead-reading practice: rounds of ten numbers, either read off the abacus (the controller's
/// automatic moves set each number, which shows for the chosen time and is then cleared, and the
/// learner types it) or set on it (the number is shown and the learner sets it on the abacus and
/// hands it in as a test answer). Keeps the best score per setting; no grade record.
class ReadingPractice : public platform::Component {
public:
    platform::GameObject* SettingWindow = nullptr;
    /// The item in play: its count, what to do, and in Set the number to set with the hand-in button.
    platform::GameObject* ItemWindow = nullptr;
    platform::GameObject* HandInPanel = nullptr;
    platform::GameObject* AnswerWindow = nullptr;
    platform::GameObject* ResultWindow = nullptr;

    platform::Text* ModeText = nullptr;
    platform::Text* DigitsText = nullptr;
    platform::Text* TimeText = nullptr;
    platform::Text* BestText = nullptr;
    platform::Text* CounterText = nullptr;
    platform::Text* PromptText = nullptr;
    platform::Text* TargetText = nullptr;
    platform::Text* AnswerText = nullptr;
    platform::Text* ScoreText = nullptr;
    platform::Text* ItemsText = nullptr;
    platform::Text* ResultBestText = nullptr;

    Soroban* Abacus = nullptr;
    InputAnswerPanel* Keypad = nullptr;
    ReadingRecordData* Record = nullptr;

    /// Seconds each rod's beads take to move while a number is set on the abacus.
    float BEAD_MOVE_TIME = 0.05F;

    void Start() override;
    void Update() override;
    /// At rest but while a number stands on the abacus or a typed digit waits to be shown.
    bool AtRest() const override;

    void OpenWindow();
    void CloseWindow();
    void BackToSetting();

    void ToggleMode();
    void StepDigits(int step);
    /// `step` steps of ReadingSetting::TENTHS_STEP.
    void StepTime(int step);

    void StartRound();
    /// In Read the typed number, in Set the abacus's value, as the current item's answer.
    void HandIn();

    const ReadingSetting& setting() const { return _setting; }
    const ReadingRound& round() const { return _round; }
    /// In Read, whether the abacus shows the number (moving to it or holding it).
    bool isShowing() const { return _phase == Phase::Showing; }
    bool isAnswering() const { return _phase == Phase::Answer || _phase == Phase::Setting; }

private:
    enum class Phase { Closed, Choosing, Showing, Answer, Setting, Result };

    void Show(Phase phase);
    void SetSetting(const ReadingSetting& setting);
    void ShowSetting();
    void NextItem();
    void ShowResult();
    bool Japanese() const;

    Phase _phase = Phase::Closed;
    ReadingSetting _setting;
    ReadingRound _round;
    /// Seconds the number has stood on the abacus once its beads arrived.
    float _held = 0.0F;
    int _shownAnswer = -1;
};
