#pragma once

#include "platform/Component.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"

#include <string>
#include <string_view>
#include <vector>

class GradeData;
class GradeExplainText;

/// The test setting window of one test kind: the user's current grade, the chosen grade's
/// description and stars (filled one after another), and either the pass-score caption or a
/// warning. Grades 1 to 4 are refused until the next lower grade is passed; a warning tells when the
/// abacus panel shows too few rods for the grade, without blocking the start. The start button
/// applies the daily quota to grades 1 to 8, hides the test menu and starts the kind's test run.
///
/// The kinds differ in their kind index, the test run and its per-grade list, the rods a grade
/// needs, the description and the abacus warning; the named fields for the run, the abacus panel
/// and the warning label live on the kind's class.
class SettingWindow : public platform::Component {
public:
    /// Holds a GradeText.
    platform::GameObject* GradeText = nullptr;
    /// Holds a GradeExplainText.
    platform::GameObject* GradeExplainText = nullptr;
    /// Holds a SelectGrade.
    platform::GameObject* SelectGrade = nullptr;
    /// Initialised when the window starts; holds the layout menu.
    platform::GameObject* LayoutSettingMenu = nullptr;
    /// Shown in place of the warning; its content comes from the scene.
    platform::GameObject* PassTestScoreText = nullptr;
    platform::GameObject* GradeData = nullptr;
    /// Holds a platform::Button; not interactable while the chosen grade is refused.
    platform::GameObject* StartButton = nullptr;
    /// The stars of the chosen grade in display order, each with a platform::Image.
    std::vector<platform::GameObject*> StarImg;
    platform::GameObject* RewardData = nullptr;
    platform::GameObject* RewardNoticeWindow = nullptr;
    platform::GameObject* SelectMenuWindow = nullptr;

private:
    int _grade = 10;
    bool isStarAnimating = false;
    /// Seconds spent on the star being filled.
    float _time = 0.0F;
    /// Seconds to fill one star.
    float _starDispTime = 0.2F;
    int starNum = 0;
    int starIndex = 0;

public:
    static constexpr int LOWEST_GRADE = 10;
    /// Grades up to this one need the next lower grade passed.
    static constexpr int LOCKED_FROM_GRADE = 4;
    /// Grades up to this one count against the daily quota.
    static constexpr int RATIONED_FROM_GRADE = 8;

    void Start() override;
    /// The star animation.
    void Update() override;
    bool AtRest() const override { return !isStarAnimating; }

    /// A tap on grade button `grade` (1..10), also on the grade already chosen.
    void OnClickSelectGradeButton(int grade);
    void OnClickStartButton();
    /// The settings menu has closed: the abacus may have moved.
    void OnClickSettingMenuCloseButton();
    /// The screen turned and the abacus moved with it: the warning is measured again.
    void OnScreenArranged();
    /// This test kind was chosen in the test menu: show the window and re-run the checks.
    void OnSelectedWindow();
    /// Another test kind was chosen.
    void OnDeselectedWindow();
    /// The window comes back after a test: refreshes the current grade and the stars.
    void OpenWindow();
    /// Restarts the star display with `num` stars to fill.
    void setStar(int num);
    /// Writes the abacus warning for `digit` rods.
    void setWaningText(int digit);
    /// Writes the warning that `grade` needs the next lower grade passed.
    void setWaningLowGradeText(int grade);
    static std::string getGradeTextE(int grade);

    int grade() const { return _grade; }
    bool IsStarAnimating() const { return isStarAnimating; }

    static std::string AbacusWarningText(bool japanese, bool automaticInput, int digit);
    static std::string LowGradeWarningText(bool japanese, int grade);

protected:
    explicit SettingWindow(int testKind) : _testKind(testKind) {}

    /// Whether the window shows itself at start; the add/subtract window is the one shown first.
    virtual bool ShownAtStart() const = 0;
    /// Takes the kind's per-grade list from its test run.
    virtual void TakeQuestionList() = 0;
    /// Writes the description of `grade` with the kind's routine; nothing for a grade the list lacks.
    virtual void WriteExplain(int grade) = 0;
    /// Rods `grade` needs on the abacus panel; 0 for a grade the list lacks.
    virtual int NeedDigits(int grade) const = 0;
    /// Whether the abacus warning speaks of automatic input.
    virtual bool WarnsOfAutomaticInput() const = 0;
    /// Starts the kind's test run with `grade`; false when the run refused it or is missing.
    virtual bool StartQuestion(int grade) = 0;
    /// The object holding the abacus panel.
    virtual platform::GameObject* AbacusPanelObject() const = 0;
    /// The object holding the warning label.
    virtual platform::GameObject* WarningTextObject() const = 0;

    ::GradeExplainText* ExplainLabel() const;
    template <typename Run> static Run* RunOf(platform::GameObject* holder) {
        return platform::ComponentOf<Run>(holder);
    }
    /// Entry g - 1 of a per-grade list, or null when the list lacks it.
    template <typename Entry> static const Entry* EntryOf(const std::vector<Entry>& list, int grade) {
        return grade >= 1 && static_cast<std::size_t>(grade) <= list.size()
                   ? &list[static_cast<std::size_t>(grade - 1)]
                   : nullptr;
    }

private:
    /// Refuses a grade from 4 up whose next lower grade is not passed; true when refused.
    bool ApplyGradeLock();
    void CheckAbacus();
    bool IsAbacusDisplayed(int digits) const;
    void ShowWarning(bool warning);
    void SetStartInteractable(bool interactable);
    void WriteWarning(std::string_view text);
    ::GradeData* Records() const;

    const int _testKind;
};
