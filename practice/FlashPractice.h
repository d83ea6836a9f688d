#pragma once

#include "platform/Component.h"
#include "practice/FlashSetting.h"

#include <string>
#include <vector>

namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform
class FlashPlayer;
class FlashRecordData;
class InputAnswerPanel;
class WaitReadyWindow;

/// The flash practice's screens: the settings (a level of the ladder, or digits, count, time and
/// subtraction chosen freely), the run (the ready count-down, then the numbers one at a time with
/// a tick each), the answer on the keypad and the result with its mark, the right answer and the
/// numbers shown. It keeps no grade record: only the flash record's highest level passed.
class FlashPractice : public platform::Component {
public:
    // The panels, shown and hidden through their groups.
    platform::GameObject* SettingWindow = nullptr;
    platform::GameObject* RunWindow = nullptr;
    platform::GameObject* AnswerWindow = nullptr;
    platform::GameObject* ResultWindow = nullptr;

    platform::Text* LevelText = nullptr;
    platform::Text* PassedText = nullptr;
    platform::Text* DigitsText = nullptr;
    platform::Text* CountText = nullptr;
    platform::Text* TimeText = nullptr;
    platform::Text* SubtractionText = nullptr;
    platform::Text* NumberText = nullptr;
    platform::Text* AnswerText = nullptr;
    platform::Image* Mark = nullptr;
    platform::Text* RightAnswerText = nullptr;
    platform::Text* NumbersText = nullptr;

    WaitReadyWindow* WaitReady = nullptr;
    FlashPlayer* Player = nullptr;
    InputAnswerPanel* Keypad = nullptr;
    FlashRecordData* Record = nullptr;

    /// The bead click: a short knock with each number.
    static constexpr int TICK_SOUND = 0;

    void Start() override;
    void Update() override;
    /// At rest but while a typed digit waits to be shown.
    bool AtRest() const override;

    /// Shows the settings, at the level after the highest passed.
    void OpenWindow();
    /// Back to the settings as they were.
    void BackToSetting() { Show(Phase::Setting); }
    /// Hides every panel and stops a run under way.
    void CloseWindow();

    void StepLevel(int step);
    void StepDigits(int step);
    void StepCount(int step);
    /// `step` tenths of a second.
    void StepTime(int step);
    void ToggleSubtraction();

    /// New numbers for the current setting, then the count-down.
    void StartRun();
    /// The numbers of the last run again.
    void Replay();
    /// Marks the typed answer and shows the result.
    void HandIn();

    const FlashSetting& setting() const { return _setting; }
    /// The ladder's level of the setting, or 0 for a setting of one's own.
    int level() const { return _level; }
    const std::vector<int>& numbers() const { return _numbers; }
    bool isRunning() const { return _phase == Phase::Ready || _phase == Phase::Flashing; }
    bool isAnswering() const { return _phase == Phase::Answer; }
    /// Whether the last answer handed in was right.
    bool lastCorrect() const { return _lastCorrect; }

private:
    enum class Phase { Closed, Setting, Ready, Flashing, Answer, Result };

    void Show(Phase phase);
    void SetSetting(const FlashSetting& setting);
    void ShowSetting();
    void BeginCountDown();
    void OnShow(int index);
    void ShowResult();
    bool Japanese() const;

    Phase _phase = Phase::Closed;
    FlashSetting _setting;
    int _level = 1;
    std::vector<int> _numbers;
    int _shownAnswer = -1;
    bool _lastCorrect = false;
};
