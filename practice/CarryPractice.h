#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "practice/CarrySetting.h"

#include <array>
#include <vector>

namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform
class Soroban;

/// Free practice of add/subtract columns whose steps need only the moves of a chosen mode: no
/// complement, the five-bead's complements, the next rod's, or any. Each column is worked on the
/// abacus and handed in as its value; the answer is marked at once, with the right total beside a
/// wrong one, and "Next" clears the abacus for a new column. A tally of the columns since the start
/// shows; nothing is recorded, and the setting lasts until the app ends.
class CarryPractice : public platform::Component {
public:
    platform::GameObject* SettingWindow = nullptr;
    platform::GameObject* ColumnWindow = nullptr;
    /// In the column's window: the hand-in button while the column is worked, "Next" once marked.
    platform::GameObject* HandInButton = nullptr;
    platform::GameObject* NextButton = nullptr;

    /// The mode buttons' faces, in CarryMode's order; the chosen one is drawn in ChosenFace.
    std::array<platform::Image*, CARRY_MODE_COUNT> ModeFaces{};
    std::array<platform::Text*, CARRY_MODE_COUNT> ModeTexts{};
    platform::Color32 ChosenFace{58, 34, 18, 255};
    platform::Color32 ChosenInk{242, 234, 216, 255};
    platform::Color32 OpenFace{226, 210, 180, 255};
    platform::Color32 OpenInk{58, 34, 18, 255};

    platform::Text* ExplainText = nullptr;
    platform::Text* DigitsText = nullptr;
    platform::Text* LinesText = nullptr;
    platform::Text* SummaryText = nullptr;
    platform::Text* TallyText = nullptr;
    platform::Text* ColumnText = nullptr;
    /// What to do while the column is worked; then whether it was right, and the total if not.
    platform::Text* FeedbackText = nullptr;
    /// The mark beside the feedback, in a panel hidden while the column is worked.
    platform::GameObject* MarkPanel = nullptr;
    platform::Image* Mark = nullptr;

    Soroban* Abacus = nullptr;

    /// The mode's name as its button and the column's summary give it.
    static const char* ModeName(CarryMode mode, bool japanese);

    void Start() override;

    void OpenWindow();
    void CloseWindow();
    void BackToSetting();

    void ChooseMode(CarryMode mode);
    void StepDigits(int step);
    void StepLines(int step);

    /// The first column of the setting, the tally from zero.
    void StartColumns();
    /// Takes the abacus's value as the column's answer and marks it; ignored once marked.
    void HandIn();
    /// A new column on a cleared abacus, once the one before is marked.
    void NextColumn();

    const CarrySetting& setting() const { return _setting; }
    const std::vector<int>& column() const { return _column; }
    /// The column's sum, the right answer.
    int Total() const;
    bool isWorking() const { return _phase == Phase::Working; }
    bool isMarked() const { return _phase == Phase::Marked; }
    bool lastCorrect() const { return _lastCorrect; }
    int answered() const { return _answered; }
    int right() const { return _right; }

private:
    enum class Phase { Closed, Choosing, Working, Marked };

    void Show(Phase phase);
    void SetSetting(const CarrySetting& setting);
    void ShowSetting();
    void ShowColumn();
    void ShowFeedback(int answer);
    void ShowTally();
    bool Japanese() const;

    Phase _phase = Phase::Closed;
    CarrySetting _setting;
    std::vector<int> _column;
    bool _lastCorrect = false;
    int _answered = 0;
    int _right = 0;
};
