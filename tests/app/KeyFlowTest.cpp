#include "abacus/Soroban.h"
#include "app/AppScene.h"
#include "frontend/headless/HeadlessRunner.h"
#include "frontend/headless/ScreenScript.h"
#include "grading/SelectGrade.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "questions/DoQuestionList.h"
#include "questions/InputAnswerPanel.h"
#include "questions/TestRun.h"
#include "storage/ApolicationData.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using headless::ScreenScript;
using headless::ScreenStep;
using platform::Key;

/// One start of the app on a screen of its own, with records in a fresh directory and services of its
/// own (the same random questions as every other start).
struct App {
    App() {
        services.device.applicationDataPath = directory.path();
        ApolicationData::ResetBasePathForTesting();
        app::BuildAppScene(scene);
        runner.Step();
    }
    ~App() { ApolicationData::ResetBasePathForTesting(); }

    platform::FakeServices services;
    testing_support::TemporaryDirectory directory{"soroban-keys"};
    platform::Scene scene;
    headless::HeadlessRunner runner{scene};
};

constexpr const char* KINDS[] = {"AddSub", "Multi", "Div"};
constexpr const char* KEY_NAMES[] = {"0",      "1",     "2",     "3",    "4",         "5",
                                     "6",      "7",     "8",     "9",    "Backspace", "Delete",
                                     "Escape", "Enter", "Space", "Left", "Right"};
/// What a user sees of each menu, window and pop-up: shown or not, and how far faded in.
constexpr const char* SHOWN[] = {
    "SelectMenuWindow",    "AddSubQuestionWindow", "MultiQuestionWindow", "DivQuestionWindow",
    "AddSubResultContent", "MultiResultContent",   "DivResultContent",    "SettingMenuButtons",
    "ColorSettingMenu",    "SoundSettingMenu",     "LayoutSettingMenu",   "RewardNoticeBackGround",
    "RatingBackGround",    "QuitTestBackGround",   "AdFullScreen",        "AddSubWaitReady",
};

/// Everything a key or a tap may change, written out so that a difference names itself.
std::string StateOf(platform::Scene& scene) {
    std::string state;
    const auto add = [&](const std::string& name, const std::string& value) {
        state += name + "=" + value + "\n";
    };
    for (const std::string kind : KINDS) {
        if (auto* select = scene.Find(kind + "SelectGrade")->GetComponent<SelectGrade>()) {
            add(kind + " grade", std::to_string(select->selectedGrade()));
        }
        if (auto* run = scene.Find(kind + "QuestionsWindow")->GetComponent<TestRun>()) {
            std::string answers;
            for (const DoQuestionList& asked : run->doQuestionList()) {
                answers += std::to_string(asked.answer) + " ";
            }
            add(kind + " question",
                std::to_string(run->nowQuestionIndex()) + (run->isRetry() ? " retried" : ""));
            add(kind + " answers", answers);
        }
        add(kind + " result",
            scene.Find(kind + "ResultTestResultText")->GetComponent<platform::Text>()->text());
        add(kind + " answer", scene.Find(kind + "AnswerText")->GetComponent<platform::Text>()->text());
        if (platform::GameObject* keypad = scene.Find(kind + "InputAnswerPanel")) {
            add(kind + " typed", std::to_string(keypad->GetComponent<InputAnswerPanel>()->GetValue()));
        }
    }
    for (const char* name : SHOWN) {
        const platform::GameObject* object = scene.Find(name);
        add(name, object == nullptr ? "missing"
                  : !object->activeInHierarchy()
                      ? "hidden"
                      : std::to_string(platform::UIGroup::EffectiveAlpha(*object)));
    }
    add("abacus", std::to_string(scene.Find("Soroban")->GetComponent<Soroban>()->GetValue()));
    return state;
}

/// The steps to a screen by its name, with more steps of a case's own after them.
std::vector<ScreenStep> StepsTo(std::string_view screen, std::vector<ScreenStep> more = {}) {
    const ScreenScript* script = ScreenScript::Find(screen);
    std::vector<ScreenStep> steps = script != nullptr ? script->steps : std::vector<ScreenStep>{};
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

enum class Effect {
    /// The key changes what the user sees, as the tap does.
    AsTheTap,
    /// The tap is refused, and so is the key.
    NoneAsTheTap,
    /// A pop-up opens or closes: the key does nothing, whatever the tap would do.
    NoneWhileAPopUpMoves,
};
constexpr Effect TAPS = Effect::AsTheTap;
constexpr Effect REFUSED = Effect::NoneAsTheTap;
constexpr Effect WAITS = Effect::NoneWhileAPopUpMoves;

struct Case {
    const char* screen;
    std::vector<ScreenStep> steps;
    Key key;
    /// What a tap at that moment would be on; none where there is nothing to tap for the key.
    std::optional<std::string> tap;
    Effect effect;
    /// A last step of the case's own, on the app the steps brought to the screen.
    void (*prepare)(App&) = nullptr;
};

/// Taps the quit control: the next frames are the pop-up's opening.
void OpenQuitPopup(App& app) {
    ASSERT_TRUE(app.runner.Tap("AddSubQuitButton"));
}

/// Puts a value on the abacus and starts its clearing, which the next frames are still in.
void ClearAbacus(App& app) {
    auto* soroban = app.scene.Find("Soroban")->GetComponent<Soroban>();
    soroban->AddValue(5, 0.0F);
    app.runner.Step(10);
    ASSERT_TRUE(app.runner.Tap("ResetSorobanButton"));
    ASSERT_TRUE(soroban->isGohasanPlaying());
}

class KeyFlowTest : public ::testing::Test {
protected:
    /// The state a fresh app shows after the case's steps and then `act`, once what it started
    /// has settled.
    template <typename Act> std::string After(const Case& c, Act act) {
        App app;
        std::string error;
        EXPECT_TRUE(ScreenScript::Run(app.runner, c.steps, error)) << c.screen << ": " << error;
        if (c.prepare != nullptr) {
            c.prepare(app);
        }
        act(app);
        app.runner.RunFor(SETTLE_SECONDS);
        return StateOf(app.scene);
    }

    static constexpr float SETTLE_SECONDS = 1.0F;
};

TEST_F(KeyFlowTest, AKeyDoesWhatItsTapDoesOnEachScreenAndNothingWhereTheTapIsRefusedOrAPopUpMoves) {
    const auto wait = [](float seconds) {
        return ScreenStep::Wait(seconds);
    };
    const Case cases[] = {
        // The test menu: the arrows move the grade along the buttons, Enter starts.
        {"menu", StepsTo("menu"), Key::Right, "AddSubGradeButton9", TAPS},
        {"menu at grade 10", StepsTo("menu"), Key::Left, std::nullopt, REFUSED},
        {"menu at grade 9", StepsTo("menu", {ScreenStep::Tap("AddSubGradeButton9")}), Key::Left,
         "AddSubGradeButton10", TAPS},
        {"menu", StepsTo("menu"), Key::Enter, "AddSubStartButton", TAPS},
        {"menu", StepsTo("menu"), Key::Digit4, std::nullopt, REFUSED},
        {"menu", StepsTo("menu"), Key::Escape, std::nullopt, REFUSED},
        {"menu at a locked grade", StepsTo("menu", {ScreenStep::Tap("AddSubGradeButton4")}), Key::Enter,
         "AddSubStartButton", REFUSED},
        {"setting-mul", StepsTo("setting-mul"), Key::Right, "MultiGradeButton9", TAPS},
        // The count-down: the answer area takes nothing before the clock is reset.
        {"ready", StepsTo("ready"), Key::Enter, "AddSubAnswerArea", REFUSED},
        // A question on the abacus: Enter or Space hands in the abacus value.
        {"question", StepsTo("question"), Key::Enter, "AddSubAnswerArea", TAPS},
        {"question", StepsTo("question"), Key::Space, "AddSubAnswerArea", TAPS},
        {"question", StepsTo("question"), Key::Escape, std::nullopt, REFUSED},
        {"question", StepsTo("question"), Key::Right, std::nullopt, REFUSED},
        {"question while the abacus clears", StepsTo("question"), Key::Enter, "AddSubAnswerArea", REFUSED,
         ClearAbacus},
        // Multiplication answered from the abacus: its keypad takes no digits.
        {"question-mul", StepsTo("question-mul"), Key::Digit4, "MultiKey3", REFUSED},
        {"question-mul", StepsTo("question-mul"), Key::Enter, "MultiAnswerArea", TAPS},
        // The keypad of a division question, holding 42.
        {"keypad", StepsTo("keypad"), Key::Digit7, "DivKey0", TAPS},
        {"keypad", StepsTo("keypad"), Key::Digit0, "DivKey10", TAPS},
        {"keypad", StepsTo("keypad"), Key::Backspace, "DivKey11", TAPS},
        {"keypad", StepsTo("keypad"), Key::Delete, "DivKey9", TAPS},
        {"keypad", StepsTo("keypad"), Key::Escape, "DivKey9", TAPS},
        {"keypad", StepsTo("keypad"), Key::Enter, "DivAnswerArea", TAPS},
        // The result window: Escape closes it once its close button works, and covers the rest.
        {"results", StepsTo("results"), Key::Escape, "AddSubResultCloseButton", TAPS},
        {"results", StepsTo("results"), Key::Enter, "AddSubAnswerArea", REFUSED},
        {"results while the rows are checked",
         {ScreenStep::Tap("AddSubStartButton"), wait(3.2F),
          ScreenStep::Make(ScreenStep::Action::Answer, "AddSub", 0, 0), wait(1.0F)},
         Key::Escape,
         "AddSubResultCloseButton",
         REFUSED},
        {"retry", StepsTo("retry"), Key::Enter, "AddSubAnswerArea", TAPS},
        // The quit pop-up over a question: Escape goes back to the test, Enter quits it.
        {"quit", StepsTo("quit"), Key::Escape, "QuitTestCloseButton", TAPS},
        {"quit", StepsTo("quit"), Key::Enter, "QuitTestConfirmButton", TAPS},
        {"quit", StepsTo("quit"), Key::Space, "AddSubAnswerArea", REFUSED},
        // A tap goes through a pop-up's background while it fades in; a key waits.
        {"quit while its pop-up opens", StepsTo("question"), Key::Enter, "QuitTestConfirmButton", WAITS,
         OpenQuitPopup},
        // Menus and pop-ups close where their close buttons would.
        {"settings", StepsTo("settings"), Key::Escape, "SettingMenuCloseButton", TAPS},
        {"colour", StepsTo("colour"), Key::Escape, "ColorSettingMenuCloseButton", TAPS},
        {"sound", StepsTo("sound"), Key::Escape, "SoundSettingMenuCloseButton", TAPS},
        {"layout", StepsTo("layout"), Key::Escape, "LayoutCloseButton", TAPS},
        {"notice", StepsTo("notice"), Key::Escape, "RewardNoticeCloseButton", TAPS},
        {"notice", StepsTo("notice"), Key::Enter, "AddSubStartButton", REFUSED},
        {"notice", StepsTo("notice"), Key::Right, "AddSubGradeButton7", REFUSED},
        {"rating", StepsTo("rating"), Key::Escape, "RatingLaterButton", TAPS},
        {"advert", StepsTo("advert"), Key::Escape, "AdClose", TAPS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + ", key " + KEY_NAMES[static_cast<std::size_t>(c.key)]);
        const std::string before = After(c, [](App&) {});
        const std::string keyed = After(c, [&](App& app) {
            app.runner.PressKey(c.key);
            app.runner.Step();
        });
        const std::string tapped = After(c, [&](App& app) {
            if (c.tap) {
                EXPECT_TRUE(app.runner.Tap(*c.tap)) << *c.tap;
            }
        });
        if (c.effect == WAITS) {
            EXPECT_EQ(keyed, before);
            EXPECT_NE(tapped, before) << "the case is one where the tap goes through";
        } else {
            EXPECT_EQ(keyed, tapped);
            EXPECT_EQ(keyed != before, c.effect == TAPS) << keyed;
        }
    }
}

} // namespace
