#pragma once

#include "platform/Component.h"
#include "questions/AddSubQuestionsWindow.h"
#include "ui/MenuFade.h"

#include <string>
#include <vector>

namespace platform {
class GameObject;
class Text;
class UIGroup;
} // namespace platform
class InputAnswerPanel;
class Soroban;

/// Beads in the mind: the add/subtract questions of a chosen grade worked without the abacus, whose
/// panel is hidden for the run and shown again after, each answer typed on the keypad. No clock, no
/// grade record, no quota: a score at the end and nothing kept.
class AnzanPractice : public platform::Component {
public:
    static constexpr int LOWEST_GRADE = 10;
    static constexpr int HIGHEST_GRADE = 1;

    /// The grades' parameters, record 0 for grade 1, as the add/subtract test run holds them.
    std::vector<AddSubQuestions::QuestionList> AddSubQuestionList;
    /// The group over the abacus's drawing, faded out while a run is under way.
    platform::UIGroup* AbacusGroup = nullptr;
    /// Locked while hidden, so that no finger moves beads it cannot see.
    Soroban* Abacus = nullptr;
    /// Seconds of the abacus's fade either way.
    float FADE_TIME = 0.3F;

    platform::GameObject* SettingWindow = nullptr;
    platform::GameObject* QuestionWindow = nullptr;
    platform::GameObject* ResultWindow = nullptr;
    /// The keypad's own panel, in the abacus's place: shown with the question.
    platform::GameObject* KeypadPanel = nullptr;

    platform::Text* GradeText = nullptr;
    platform::Text* ExplainText = nullptr;
    platform::Text* CounterText = nullptr;
    platform::Text* LinesText = nullptr;
    platform::Text* AnswerText = nullptr;
    platform::Text* ScoreText = nullptr;
    platform::Text* ItemsText = nullptr;
    InputAnswerPanel* Keypad = nullptr;

    void Start() override;
    void Update() override;
    /// At rest but while the abacus fades or a typed digit waits to be shown.
    bool AtRest() const override;

    void OpenWindow();
    /// Hides every panel; a run under way ends and the abacus comes back.
    void CloseWindow();
    void BackToSetting();
    /// Towards grade 1 for a negative `step`, as the grades count.
    void StepGrade(int step);

    /// Makes the grade's questions and starts with the first; the abacus panel hides.
    void StartRun();
    /// Takes the typed answer to the question shown and moves on; after the last, the abacus comes
    /// back and the score shows.
    void HandIn();

    int grade() const { return _grade; }
    const std::vector<std::vector<int>>& questions() const { return _questions; }
    const std::vector<int>& answers() const { return _answers; }
    bool isRunning() const { return _phase == Phase::Question; }
    int Score() const;

private:
    enum class Phase { Closed, Choosing, Question, Result };

    void Show(Phase phase);
    void ShowSetting();
    void ShowQuestion();
    void ShowResult();
    void SetAbacusShown(bool shown);
    const AddSubQuestions::QuestionList* GradeParameters() const;
    bool Japanese() const;

    Phase _phase = Phase::Closed;
    int _grade = LOWEST_GRADE;
    std::vector<std::vector<int>> _questions;
    std::vector<int> _answers;
    bool _abacusHidden = false;
    MenuFade _abacusFade;
    int _shownAnswer = -1;
};
