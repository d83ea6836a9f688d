/*
 * Drives the flash practice, in which numbers appear one after another and the learner types their
 * total. A round goes from the settings through a count-down and the numbers to the keypad and
 * then the result, from where it can be replayed or drawn afresh. The tests steer it by taps or
 * keys, step frames until the keypad is reached, and check texts, tick sounds and records. Where
 * exact numbers matter, a scripted random source has to be installed before the round starts.
 */
#include "app/AppScene.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/GameObject.h"
#include "platform/Key.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "practice/FlashPractice.h"
#include "questions/ScriptedRandom.h"
#include "storage/SoundEffectMng.h"
#include "tests/app/AppFlowFixture.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using testing_support::ScriptedRandom;
using testing_support::WithRandom;

class FlashPracticeFlowTest : public testing_support::AppFlowFixture {
protected:
    void OpenFlash() {
        Tap("PracticeButton");
        Tap("PracticeFlashButton");
    }
    /// Runs the count-down and the numbers, and gives every text the number board showed, in order,
    /// with the ticks heard meanwhile.
    std::vector<std::string> WatchRun() {
        std::vector<std::string> seen;
        std::string last;
        // The cap of 1200 frames ends the wait for a run that never reaches its keypad; the caller
        // then sees it in the list or in the checks that follow.
        for (int frame = 0; frame < 60 * 20 && !flash().isAnswering(); ++frame) {
            runner().Step();
            const std::string now = TextOf("FlashNumber");
            // Only a change to a non-empty text is recorded, so a number that stays up for many
            // frames counts once. The blank is remembered in last too: 4, blank, 4 gives two
            // entries.
            if (now != last && !now.empty()) {
                seen.push_back(now);
            }
            last = now;
        }
        return seen;
    }
    // Counts over the whole list of played sounds, so the result adds up across runs until a test
    // clears that list.
    long Ticks() const {
        return std::count(services.audio.played.begin(), services.audio.played.end(),
                          FlashPractice::TICK_SOUND);
    }
    void TypeAndHandIn(int value) {
        // Indexed by digit, giving the number in the key's name: 12 taps FlashKey6, then
        // FlashKey7. The value must not be negative, as a minus sign has no entry here.
        static constexpr int KEY_OF_DIGIT[10] = {10, 6, 7, 8, 3, 4, 5, 0, 1, 2};
        for (const char digit : std::to_string(value)) {
            Tap("FlashKey" + std::to_string(KEY_OF_DIGIT[digit - '0']));
        }
        Tap("FlashKeyEnter");
    }
    FlashPractice& flash() const { return *Object("FlashPractice").GetComponent<FlashPractice>(); }
    std::map<std::string, std::string> OtherRecords() const { return Records("FlashRecord.xml"); }
};

TEST_F(FlashPracticeFlowTest, ARoundFlashesItsNumbersWithTicksMarksTheAnswerAndReplaysOrDrawsAgain) {
    const std::map<std::string, std::string> before = OtherRecords();
    OpenFlash();
    EXPECT_TRUE(Shown("FlashSettingWindow"));
    EXPECT_TRUE(scene().AtRest()) << "the settings wait for a tap";
    EXPECT_EQ(TextOf("FlashLevelValue"), "Level 1");
    EXPECT_EQ(TextOf("FlashCountValue"), "3 numbers");

    // 4, then 1 of the eight values other than 4, then 6 of those other than 1: 7.
    ScriptedRandom random({4, 1, 6, 2, 2, 2});
    // The first three draws serve the first run and the last three the new numbers. The replay
    // draws nothing, otherwise the later numbers would shift.
    WithRandom installed(random);
    services.audio.played.clear();
    Tap("FlashStartButton");
    EXPECT_TRUE(Shown("FlashWaitReady"));
    EXPECT_FALSE(scene().AtRest());
    EXPECT_EQ(WatchRun(), (std::vector<std::string>{"4", "1", "7"}));
    EXPECT_EQ(Ticks(), 3);
    ASSERT_TRUE(Shown("FlashAnswerWindow"));
    runner().Step();
    EXPECT_TRUE(scene().AtRest()) << "the keypad waits for a digit";

    TypeAndHandIn(12);
    EXPECT_TRUE(Shown("FlashResultWindow"));
    EXPECT_EQ(Object("FlashMark").GetComponent<platform::Image>()->sprite(), platform::Sprite::Check);
    EXPECT_EQ(TextOf("FlashRightAnswer"), "Right answer 12\nYour answer 12");
    EXPECT_EQ(TextOf("FlashNumbers"), "4 + 1 + 7");
    // 4 + 1 + 7 = 12 was handed in at level 1, so the pass must already be on disk while the
    // result is still shown.
    EXPECT_NE(Read(DataDir() / "FlashRecord.xml").find("<passedlevel>1</passedlevel>"), std::string::npos);

    Tap("FlashReplayButton");
    EXPECT_EQ(WatchRun(), (std::vector<std::string>{"4", "1", "7"}));
    TypeAndHandIn(13);
    EXPECT_EQ(Object("FlashMark").GetComponent<platform::Image>()->sprite(), platform::Sprite::Cross);

    // New numbers: 2, then 2 of the values other than 2 (3), then 2 of those other than 3.
    Tap("FlashAgainButton");
    EXPECT_EQ(WatchRun(), (std::vector<std::string>{"2", "3", "2"}));
    // Three runs of three ticks each, since the list was last cleared before the first.
    EXPECT_EQ(Ticks(), 9);
    EXPECT_EQ(OtherRecords(), before) << "the grade, quota and rating records are left as they were";
}

TEST_F(FlashPracticeFlowTest, WithTheSoundOffNoTickIsHeardAndClosingStopsTheRun) {
    Object("SoundEffectMng").GetComponent<SoundEffectMng>()->SetSE(false);
    OpenFlash();
    Tap("FlashStartButton");
    runner().RunFor(4.0F);
    EXPECT_TRUE(flash().isRunning());
    EXPECT_EQ(Ticks(), 0);
    Tap("PracticeCloseButton");
    EXPECT_FALSE(flash().isRunning());
    EXPECT_FALSE(Shown("PracticeWindow"));
    // Long enough for a run still going behind the closed window to reach its keypad, which would
    // show in isAnswering.
    runner().RunFor(8.0F);
    EXPECT_FALSE(flash().isAnswering());
    Tap("PracticeButton");
    EXPECT_TRUE(Shown("PracticeMenu"));
}

TEST_F(FlashPracticeFlowTest, ThePracticeButtonIsRefusedWhileTheSettingsAreOpenAndDuringATest) {
    const auto pressable = [this] {
        return Object("PracticeButton").GetComponent<platform::Button>()->IsInteractable();
    };
    EXPECT_TRUE(pressable());
    Tap("SettingButton");
    EXPECT_FALSE(pressable());
    Tap("PracticeButton");
    EXPECT_FALSE(Shown("PracticeWindow"));
    Tap("SettingMenuCloseButton");
    EXPECT_TRUE(pressable());
    Tap("AddSubStartButton");
    EXPECT_FALSE(pressable());
    EXPECT_FALSE(Shown("PracticeButton"));
}

TEST_F(FlashPracticeFlowTest, KeysTypeTheTotalEnterHandsItInAndEscapeClosesTheWindow) {
    OpenFlash();
    ScriptedRandom random({4, 1, 6});
    WithRandom installed(random);
    runner().PressKey(platform::Key::Enter);
    runner().Step();
    EXPECT_TRUE(flash().isRunning());
    // The numbers seen are not needed here; the call only brings the round to its keypad.
    WatchRun();
    // The typed value goes 1, 13, 1, 12, and 12 is the total of the scripted 4, 1 and 7. The round
    // is right only if Backspace removes just the last digit.
    for (const platform::Key key : {platform::DigitKey(1), platform::DigitKey(3), platform::Key::Backspace,
                                    platform::DigitKey(2), platform::Key::Enter}) {
        runner().PressKey(key);
        runner().Step(2);
    }
    EXPECT_TRUE(Shown("FlashResultWindow"));
    EXPECT_TRUE(flash().lastCorrect());
    runner().PressKey(platform::Key::Escape);
    runner().Step(2);
    EXPECT_FALSE(Shown("PracticeWindow"));
}

TEST_F(FlashPracticeFlowTest, TheSettingsStepWithinTheirRangesAndAPassedLevelOpensTheNextOne) {
    OpenFlash();
    // Five taps overshoot the ranges: digits rise from 1 and stop at 4, and the count falls from 3
    // and stops at 2.
    for (int i = 0; i < 5; ++i) {
        Tap("FlashDigitsUp");
        Tap("FlashTimeDownMore");
        Tap("FlashCountDown");
    }
    EXPECT_EQ(TextOf("FlashDigitsValue"), "4 digits");
    EXPECT_EQ(TextOf("FlashTimeValue"), "1.0 s");
    EXPECT_EQ(TextOf("FlashCountValue"), "2 numbers");
    EXPECT_EQ(TextOf("FlashLevelValue"), "Your own");
    Tap("FlashTimeUp");
    EXPECT_EQ(TextOf("FlashTimeValue"), "1.1 s");
    Tap("FlashSubtraction");
    EXPECT_EQ(TextOf("FlashSubtractionText"), "Subtraction on");
    // Choosing a level replaces the whole setting, so the digits, time, count and subtraction
    // changed by hand are gone, as the comparison below confirms.
    Tap("FlashLevelUp");
    EXPECT_EQ(TextOf("FlashLevelValue"), "Level 2");
    EXPECT_EQ(flash().setting(), (FlashSetting{1, 3, 30, false}));

    ScriptedRandom random({5, 5});
    WithRandom installed(random);
    Tap("FlashStartButton");
    WatchRun();
    // The total is taken from the numbers actually drawn, so the answer is right whatever they
    // are. Passing level 2 then makes level 3 the one offered on reopening.
    TypeAndHandIn(flash().numbers()[0] + flash().numbers()[1] + flash().numbers()[2]);
    Tap("PracticeCloseButton");
    OpenFlash();
    EXPECT_EQ(TextOf("FlashLevelValue"), "Level 3");
    EXPECT_EQ(TextOf("FlashPassed"), "Highest level passed: 2");
}

} // namespace
