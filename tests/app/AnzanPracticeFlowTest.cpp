/*
 * Plays mental arithmetic runs through the started app, using taps and key presses, and watches
 * what happens to the abacus meanwhile. Starting a run fades the abacus out and locks rods;
 * finishing the questions or closing the practice must undo both. Expected answers are summed from
 * the questions the practice component holds, so the tests do not depend on which numbers are
 * drawn. Frames have to be stepped between an action and its check, since fades take time.
 */
#include "abacus/Soroban.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/GameObject.h"
#include "platform/Key.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "practice/AnzanPractice.h"
#include "tests/app/AppFlowFixture.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <string>

namespace {

class AnzanPracticeFlowTest : public testing_support::AppFlowFixture {
protected:
    /// How the abacus's frame, and everything drawn with it, shows.
    float AbacusAlpha() const { return platform::UIGroup::EffectiveAlpha(Object("SorobanFrame")); }
    AnzanPractice& anzan() const { return *Object("AnzanPractice").GetComponent<AnzanPractice>(); }
    // True as soon as one rod is locked, so a false result proves that every rod is free, while a
    // true one does not prove that all are locked.
    bool AnyRodLocked() const {
        for (int rod = 0; rod < soroban().DigitNum; ++rod) {
            if (soroban().isLockedDigit(rod)) {
                return true;
            }
        }
        return false;
    }
    // Types the decimal digits from the left and then presses Enter: 27 becomes 2, 7, Enter. The
    // value must not be negative, because a minus sign would turn into digit -3.
    void TypeAndHandIn(int value) {
        for (const char digit : std::to_string(value)) {
            runner().PressKey(platform::DigitKey(digit - '0'));
            runner().Step(2);
        }
        runner().PressKey(platform::Key::Enter);
        runner().Step(2);
    }
};

TEST_F(AnzanPracticeFlowTest, TheAbacusFadesOutForTheRunAndBackAfterAndNoRecordIsWritten) {
    const std::map<std::string, std::string> before = Records();
    Tap("PracticeButton");
    Tap("PracticeAnzanButton");
    Tap("AnzanGradeUp");
    EXPECT_EQ(anzan().grade(), 9);
    EXPECT_EQ(AbacusAlpha(), 1.0F);
    ASSERT_TRUE(runner().Tap("AnzanStartButton"));
    // Three frames catch the fade midway; the 30 that follow let it finish, so the alpha can be
    // compared with exactly 0.
    runner().Step(3);
    EXPECT_FALSE(scene().AtRest()) << "the abacus is fading";
    runner().Step(30);
    EXPECT_EQ(AbacusAlpha(), 0.0F);
    EXPECT_TRUE(scene().AtRest()) << "the question waits for its answer";
    EXPECT_TRUE(AnyRodLocked());
    ASSERT_EQ(anzan().questions().size(), 10U);
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE("question " + std::to_string(i));
        const std::vector<int>& lines = anzan().questions()[i];
        EXPECT_EQ(lines.size(), 8U);
        const std::string shown = TextOf("AnzanLines");
        // The lines are joined by line breaks with none after the last, so 8 lines show 7 breaks.
        EXPECT_EQ(static_cast<std::size_t>(std::count(shown.begin(), shown.end(), '\n')), lines.size() - 1);
        EXPECT_EQ(AbacusAlpha(), 0.0F);
        const int total = std::accumulate(lines.begin(), lines.end(), 0);
        // Only the fifth question gets a wrong total, one too high, which leaves 9 right answers
        // out of 10.
        TypeAndHandIn(i == 4 ? total + 1 : total);
    }
    ASSERT_TRUE(Shown("AnzanResultWindow"));
    EXPECT_EQ(anzan().Score(), 9);
    EXPECT_EQ(TextOf("AnzanScore"), "Score 9 / 10");
    runner().RunFor(0.5F);
    EXPECT_EQ(AbacusAlpha(), 1.0F);
    EXPECT_FALSE(AnyRodLocked());
    EXPECT_EQ(Records(), before) << "no grade, quota or rating record is written";
}

TEST_F(AnzanPracticeFlowTest, ClosingDuringARunBringsTheAbacusBack) {
    Tap("PracticeButton");
    Tap("PracticeAnzanButton");
    Tap("AnzanStartButton");
    // Tap has already stepped 30 frames, so the fade is over by this check, and likewise after the
    // close below.
    EXPECT_EQ(AbacusAlpha(), 0.0F);
    Tap("PracticeCloseButton");
    EXPECT_FALSE(anzan().isRunning());
    EXPECT_EQ(AbacusAlpha(), 1.0F);
    EXPECT_FALSE(AnyRodLocked());
}

} // namespace
