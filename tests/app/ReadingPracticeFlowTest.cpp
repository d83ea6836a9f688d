/*
 * Plays rounds of the reading practice with scripted numbers. In the first test the abacus shows a
 * number for a limited time and the answer is typed; in the second the number is given as text and
 * the answer is set on the abacus. The scripted random source has to be installed before a round
 * is started, as the round draws its numbers from it. Both tests end on the result window and
 * check the score and the best score kept.
 */
#include "abacus/Soroban.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/GameObject.h"
#include "platform/Key.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "practice/ReadingPractice.h"
#include "questions/ScriptedRandom.h"
#include "tests/app/AppFlowFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using testing_support::ScriptedRandom;
using testing_support::WithRandom;

/// The draws of a round of two-digit numbers.
const std::vector<int> SCRIPT{12, 34, 56, 78, 90, 21, 43, 65, 87, 10};

class ReadingPracticeFlowTest : public testing_support::AppFlowFixture {
protected:
    // One tap up brings the setting to two digits, the size of the numbers in SCRIPT.
    void OpenReading() {
        Tap("PracticeButton");
        Tap("PracticeReadingButton");
        Tap("ReadingDigitsUp");
    }
    ReadingPractice& reading() const { return *Object("ReadingPractice").GetComponent<ReadingPractice>(); }
    // Leaves out the one file a round is meant to change, so the rest can be compared before and
    // after.
    std::map<std::string, std::string> OtherRecords() const { return Records("ReadingRecord.xml"); }
};

TEST_F(ReadingPracticeFlowTest, ReadShowsEachNumberOnTheAbacusForItsTimeThenClearsItForTheTypedAnswer) {
    const std::map<std::string, std::string> before = OtherRecords();
    OpenReading();
    Tap("ReadingTimeDown");
    EXPECT_EQ(TextOf("ReadingTimeValue"), "1.5 s");
    // Declared before its installer, so it is still alive when the installer is destroyed.
    ScriptedRandom random(SCRIPT);
    WithRandom installed(random);
    ASSERT_TRUE(runner().Tap("ReadingStartButton"));
    runner().Step(2);
    const std::vector<int> numbers = reading().round().numbers();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        SCOPED_TRACE("number " + std::to_string(i));
        ASSERT_TRUE(reading().isShowing());
        SettleAbacus();
        EXPECT_EQ(soroban().GetValue(), numbers[i]);
        EXPECT_EQ(TextOf("ReadingCounter"), std::to_string(i + 1) + " / 10");
        // 1.4 s stays just inside the 1.5 s chosen above; the 0.2 s further down goes past it, to
        // 1.6 s.
        runner().RunFor(1.4F);
        EXPECT_TRUE(reading().isShowing()) << "the number stands for its whole time";
        // While a number waits for its time to end, the scene must not count as at rest, even with
        // the beads still.
        EXPECT_FALSE(scene().AtRest());
        runner().RunFor(0.2F);
        ASSERT_TRUE(Shown("ReadingAnswerWindow"));
        EXPECT_EQ(soroban().GetValue(), 0);
        // The third and the seventh are typed one too high.
        const int typed = numbers[i] + (i == 2 || i == 6 ? 1 : 0);
        // Keys go in from the leftmost digit: 57 is typed as 5, then 7.
        for (const char digit : std::to_string(typed)) {
            runner().PressKey(platform::DigitKey(digit - '0'));
            runner().Step(2);
        }
        runner().PressKey(platform::Key::Enter);
        runner().Step(2);
    }
    ASSERT_TRUE(Shown("ReadingResultWindow"));
    EXPECT_EQ(reading().round().Score(), 8);
    EXPECT_EQ(TextOf("ReadingScore"), "Score 8 / 10");
    // A wrong row shows the number and then what was typed, so 56 answered with 57 reads "56 ×
    // 57".
    const std::string crossed = std::to_string(numbers[2]) + " × " + std::to_string(numbers[2] + 1);
    EXPECT_NE(TextOf("ReadingItems").find(crossed), std::string::npos) << TextOf("ReadingItems");
    EXPECT_NE(Read(DataDir() / "ReadingRecord.xml").find("<best>8</best>"), std::string::npos);
    EXPECT_EQ(OtherRecords(), before) << "the grade, quota and rating records are left as they were";
}

TEST_F(ReadingPracticeFlowTest, SetTakesTheAbacusValueAsTheAnswerAndKeepsTheBestScore) {
    OpenReading();
    Tap("ReadingMode");
    EXPECT_EQ(TextOf("ReadingModeText"), "Set the abacus");
    // Answers are wrong from this index on, so it is also the score. The last round's 7 comes
    // after the 9 to show that a lower score does not replace the best.
    for (const int wrongFrom : {5, 9, 7}) {
        // A new source for each round, so the script starts again from its first draw.
        ScriptedRandom random(SCRIPT);
        WithRandom installed(random);
        Tap(wrongFrom == 5 ? "ReadingStartButton" : "ReadingAgainButton");
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(Shown("ReadingHandInPanel"));
            EXPECT_EQ(TextOf("ReadingTarget"), std::to_string(reading().round().Current()));
            EXPECT_EQ(soroban().GetValue(), 0) << "each number starts on a clear abacus";
            // AddValue adds to what the abacus holds, so the result is the answer only because the
            // abacus was just found clear.
            soroban().AddValue(reading().round().Current() + (i >= wrongFrom ? 1 : 0), 0.0F);
            SettleAbacus();
            Tap("ReadingHandIn");
        }
        ASSERT_TRUE(Shown("ReadingResultWindow"));
        EXPECT_EQ(reading().round().Score(), wrongFrom);
    }
    EXPECT_EQ(TextOf("ReadingResultBest"), "Best for this setting: 9");
    Tap("ReadingSettingsButton");
    EXPECT_EQ(TextOf("ReadingBest"), "Best for this setting: 9");
    // This mode has no showing time, so a dash stands in place of the seconds.
    EXPECT_EQ(TextOf("ReadingTimeValue"), "−");
}

} // namespace
