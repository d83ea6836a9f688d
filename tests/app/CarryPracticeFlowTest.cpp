/*
 * Takes the carry practice through one long session: choose a setting, work two columns on the
 * abacus, hand them in, then leave and reopen. The abacus itself is the answer sheet, so a total
 * is set on it before each hand-in, and it has to be back at zero before the next column. The
 * practice moves from setting to working to marked, and the visible windows, mark and tally are
 * checked at each stage.
 */
#include "abacus/Soroban.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/GameObject.h"
#include "platform/Key.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "practice/CarryPractice.h"
#include "tests/app/AppFlowFixture.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

class CarryPracticeFlowTest : public testing_support::AppFlowFixture {
protected:
    CarryPractice& carry() const { return *Object("CarryPractice").GetComponent<CarryPractice>(); }
    // Adds to what the abacus already shows, so it must stand at 0 for the final check to hold.
    // The moves run over several frames and are waited for before the value is read. A failed
    // assertion here leaves only this helper; the calling test goes on.
    void SetOnAbacus(int value) {
        soroban().AddValue(value, 0.0F);
        SettleAbacus();
        ASSERT_EQ(soroban().GetValue(), value);
    }
};

TEST_F(CarryPracticeFlowTest, AColumnOfTheChosenModeIsWorkedOnTheAbacusMarkedAndNothingIsRecorded) {
    // Taken after the app has started, so files written by the start itself do not count. Both
    // names and contents are compared at the end, which means a new, removed or changed file fails
    // the test.
    const std::map<std::string, std::string> before = Records();
    Tap("PracticeButton");
    Tap("PracticeCarryButton");
    ASSERT_TRUE(Shown("CarrySettingWindow"));
    Tap("CarryMode1");
    EXPECT_EQ(carry().setting().mode, CarryMode::FiveComplements);
    EXPECT_EQ(TextOf("CarryExplain"), "Through the five-bead, never to the next rod");
    EXPECT_NE(Object("CarryMode1").GetComponent<platform::Image>()->color(),
              Object("CarryMode0").GetComponent<platform::Image>()->color())
        << "the chosen mode stands out";
    for (int i = 0; i < 3; ++i) {
        Tap("CarryDigitsUp");
    }
    EXPECT_EQ(TextOf("CarryDigitsValue"), "3 digits");
    for (int i = 0; i < 8; ++i) {
        Tap("CarryLinesDown");
    }
    EXPECT_EQ(TextOf("CarryLinesValue"), "3 lines");

    // Enter starts the column from the setting window; once a column is being worked, the same key
    // hands it in.
    runner().PressKey(platform::Key::Enter);
    runner().Step(30);
    ASSERT_TRUE(carry().isWorking());
    ASSERT_TRUE(Shown("CarryColumnWindow"));
    EXPECT_FALSE(Shown("CarrySettingWindow"));
    EXPECT_EQ(TextOf("CarrySummary"), "5-complements only · 3 digits · 3 lines");
    const std::string lines = TextOf("CarryLines");
    // Three lines are separated by two line breaks.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << lines;
    EXPECT_FALSE(Shown("CarryMark"));

    // Right, handed in with Enter.
    const int firstTotal = carry().Total();
    // The abacus is still at 0 here, so adding the total makes it show exactly that total.
    SetOnAbacus(firstTotal);
    runner().PressKey(platform::Key::Enter);
    runner().Step(2);
    ASSERT_TRUE(carry().isMarked());
    EXPECT_TRUE(carry().lastCorrect());
    EXPECT_TRUE(Shown("CarryMark"));
    EXPECT_EQ(Object("CarryMark").GetComponent<platform::Image>()->sprite(), platform::Sprite::Check);
    EXPECT_TRUE(Shown("CarryNextButtonPanel"));
    EXPECT_FALSE(Shown("CarryHandInPanel"));
    EXPECT_EQ(TextOf("CarryTally"), "Right: 1 / 1");

    // "Next" clears the abacus for a new column; wrong, handed in with a tap.
    Tap("CarryNextButton");
    ASSERT_TRUE(carry().isWorking());
    // The clearing is animated, and adding the next total before it ends would mix with the old
    // value. The limit of 200 frames keeps the test from hanging if the animation never stops.
    for (int frame = 0; frame < 200 && soroban().isGohasanPlaying(); ++frame) {
        runner().Step();
    }
    EXPECT_EQ(soroban().GetValue(), 0);
    const int secondTotal = carry().Total();
    // One too many, so the feedback has two different numbers to show: with a total of 12 it would
    // name 12 as the total and 13 as what the abacus shows.
    SetOnAbacus(secondTotal + 1);
    Tap("CarryHandIn");
    ASSERT_TRUE(carry().isMarked());
    EXPECT_FALSE(carry().lastCorrect());
    EXPECT_EQ(Object("CarryMark").GetComponent<platform::Image>()->sprite(), platform::Sprite::Cross);
    EXPECT_EQ(TextOf("CarryFeedback"), "The total is " + std::to_string(secondTotal) + "\nThe abacus shows " +
                                           std::to_string(secondTotal + 1));
    EXPECT_EQ(TextOf("CarryTally"), "Right: 1 / 2");
    Tap("CarryHandIn");
    EXPECT_EQ(carry().answered(), 2) << "a marked column is not handed in twice";

    // The setting stays for the next opening; Escape leaves the practice.
    Tap("CarrySettingsButton");
    EXPECT_TRUE(Shown("CarrySettingWindow"));
    runner().PressKey(platform::Key::Escape);
    runner().Step(30);
    EXPECT_FALSE(Shown("PracticeWindow"));
    Tap("PracticeButton");
    Tap("PracticeCarryButton");
    // The app is not restarted in between, so this shows only that the setting outlives closing
    // the window. The record comparison below confirms that it is not kept through a file.
    EXPECT_EQ(TextOf("CarryDigitsValue"), "3 digits");
    EXPECT_EQ(carry().setting().mode, CarryMode::FiveComplements);

    EXPECT_EQ(Records(), before) << "no grade, quota, history, notebook or practice record is written";
}

} // namespace
