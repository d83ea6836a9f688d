/*
 * Checks the answer area, which shows the value on the abacus or the keypad and submits it when
 * pressed. The fixture wires the area to both inputs and collects each submitted value. The tests
 * move through its states: silent until ResetTimeout, following its input while a run is on, deaf
 * to presses while the abacus clears, and holding the time-up text after SetTimeout. Text that
 * follows an input is read only after the runner has stepped.
 */
#include "questions/AnswerArea.h"

#include "abacus/AbacusFixture.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "questions/InputAnswerPanel.h"
#include "ui/LocalityController.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

/// An answer area over a five-rod abacus and a keypad, with a listener that keeps what it submits.
class AnswerAreaTest : public abacus_test::AbacusFixture {
protected:
    AnswerAreaTest() {
        auto& object = scene.CreateObject("answer");
        object.AddComponent<platform::UIRect>().SetSize({300.0F, 100.0F});
        object.transform().SetLocalPosition({0.0F, 400.0F, 0.0F});
        area = &object.AddComponent<AnswerArea>();
        auto& label = scene.CreateObject("answerText", &object);
        // The label is a child of the area and must not catch the tap meant for it.
        label.AddComponent<platform::UIRect>().SetRaycastTarget(false);
        text = &label.AddComponent<platform::Text>();
        area->AnswerText = &label;
        keypad = &scene.CreateObject("keypad").AddComponent<InputAnswerPanel>();
        area->InputAnswerPanel = &keypad->gameObject();
        area->onClickAnswerButtonEvent().AddListener([this](int value) { submitted.push_back(value); });
        BuildAbacus(5);
        // Set after BuildAbacus, which makes the abacus that root stands for.
        area->Soroban = root;
    }

    // The tap itself is asserted, so a test expecting no submission can't pass merely because the
    // tap missed.
    void Press() { ASSERT_TRUE(runner.Tap("answer")); }

    AnswerArea* area = nullptr;
    platform::Text* text = nullptr;
    InputAnswerPanel* keypad = nullptr;
    std::vector<int> submitted;
};

TEST_F(AnswerAreaTest, ShowsAndTakesNothingUntilARunResetsTheTimeout) {
    soroban->AddValue(12, 0.0F);
    runner.Step(10);
    Press();
    EXPECT_EQ(text->text(), "");
    EXPECT_TRUE(submitted.empty());

    area->ResetTimeout();
    // ResetTimeout leaves the text alone; the value appears with the next frame.
    EXPECT_EQ(text->text(), "");
    runner.Step();
    EXPECT_EQ(text->text(), "12");
    Press();
    EXPECT_EQ(submitted, std::vector<int>{12});
}

TEST_F(AnswerAreaTest, FollowsTheAbacusInGroupsOfThreeAndSubmitsWhatItShows) {
    area->ResetTimeout();
    soroban->AddValue(12345, 0.0F);
    runner.Step(20);
    EXPECT_EQ(text->text(), "12,345");
    Press();
    // The press came before this reset, so the submitted value is still 12345 although the text
    // now reads 0.
    soroban->ResetSoroban();
    runner.Step();
    EXPECT_EQ(text->text(), "0");
    EXPECT_EQ(submitted, std::vector<int>{12345});
}

TEST_F(AnswerAreaTest, IgnoresPressesWhileTheAbacusClearsAndAfterTheTimeRunsOut) {
    area->ResetTimeout();
    soroban->AddValue(40, 0.0F);
    runner.Step(10);
    soroban->GohasanSoroban();
    runner.Step();
    EXPECT_EQ(text->text(), "0"); // The value reads 0 while the abacus clears.
    Press();
    EXPECT_TRUE(submitted.empty());

    // This gives the abacus time to finish clearing, so that the press below is refused because
    // time is up and for no other reason.
    runner.RunFor(2.0F);
    area->SetTimeout();
    EXPECT_EQ(text->text(), AnswerArea::TIME_UP_TEXT);
    // A frame passes here to show that the abacus value does not overwrite the time-up text.
    runner.Step();
    Press();
    EXPECT_EQ(text->text(), AnswerArea::TIME_UP_TEXT);
    EXPECT_TRUE(submitted.empty());
}

TEST_F(AnswerAreaTest, TheTimeOutTextFollowsTheAppsLanguage) {
    // The language is set before the controller is created, and a frame runs before SetTimeout
    // picks its text.
    services.device.language = platform::SystemLanguage::Japanese;
    scene.CreateObject("LocalityController").AddComponent<LocalityController>();
    runner.Step();
    area->SetTimeout();
    EXPECT_EQ(text->text(), "時間切れ");
}

TEST_F(AnswerAreaTest, ReadsTheKeypadWhenTheAnswerIsTyped) {
    area->ResetTimeout();
    area->SetAutoInput(false);
    // The abacus holds a different value, so reading the wrong input would show 3 instead of
    // 1,234.
    soroban->AddValue(3, 0.0F);
    // Four digits are allowed so that all four presses below fit.
    keypad->SetMaxDigit(4);
    for (const int digit : {1, 2, 3, 4}) {
        keypad->OnClickButton(digit);
    }
    runner.Step(5);
    EXPECT_EQ(text->text(), "1,234");
    Press();
    EXPECT_EQ(submitted, std::vector<int>{1234});
    // ResetVal changes the text at once, with no frame in between.
    area->ResetVal();
    EXPECT_EQ(text->text(), "0");
}

} // namespace
