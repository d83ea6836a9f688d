/*
 * Checks a timer that counts down in milliseconds or up in ticks of 10 ms and writes minutes and
 * seconds to two labels. The fixture wires the labels and a timeout listener before the scene
 * starts, and the tests then move time on with scene.Step, which takes seconds. Setting a
 * countdown updates the labels at once, but time runs only after a start call. The steps in the
 * countdown tests are multiples of a quarter second, which floats hold exactly.
 */
#include "questions/Timer.h"

#include "platform/Scene.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

class TimerTest : public ::testing::Test {
protected:
    TimerTest() {
        auto& object = scene.CreateObject("Timer");
        minutes = &scene.CreateObject("Min", &object).AddComponent<platform::Text>();
        seconds = &scene.CreateObject("Sec", &object).AddComponent<platform::Text>();
        timer = &object.AddComponent<Timer>();
        timer->MinText = &minutes->gameObject();
        timer->SecText = &seconds->gameObject();
        timer->onTimeoutEvent().AddListener([this] {
            ++timeouts;
            // Read inside the event, to show that the remaining time is already 0 when listeners
            // run.
            remainingAtTimeout = timer->GetDownTimerRemaining();
        });
        scene.Start();
    }

    std::string Shown() const { return minutes->text() + ":" + seconds->text(); }

    platform::Scene scene;
    platform::Text* minutes = nullptr;
    platform::Text* seconds = nullptr;
    Timer* timer = nullptr;
    int timeouts = 0;
    // Starts at a value the timeout must overwrite, so a 0 proves that the listener ran.
    float remainingAtTimeout = -1.0F;
};

TEST_F(TimerTest, ShowsWholeMinutesAndSecondsTruncated) {
    struct Case {
        float ms;
        const char* shown;
    };
    // Fractions are cut off, not rounded: 599984 ms is 599.984 s and shows as 09:59. Two digits
    // are a minimum, so 100 minutes takes three.
    for (const Case c : {Case{600000.0F, "10:00"}, Case{599984.0F, "09:59"}, Case{999.0F, "00:00"},
                         Case{61000.0F, "01:01"}, Case{6000000.0F, "100:00"}}) {
        timer->SetCountDownTimer(c.ms);
        EXPECT_EQ(Shown(), c.shown) << c.ms;
        EXPECT_EQ(timer->GetDownTimerRemaining(), c.ms);
    }
    scene.Step(1.0F);
    EXPECT_EQ(Shown(), "100:00") << "not started";
}

TEST_F(TimerTest, CountsDownAndTimesOutExactlyOnce) {
    timer->SetCountDownTimer(2000.0F);
    timer->StartCountDownTimer();
    scene.Step(0.75F);
    EXPECT_EQ(Shown(), "00:01");
    EXPECT_FLOAT_EQ(timer->GetDownTimerRemaining(), 1250.0F);
    // Uses up the 1250 ms left exactly. The timeout comes only when a later step goes past 0, and
    // the remaining time is then held at 0 instead of turning negative.
    scene.Step(1.25F);
    EXPECT_EQ(timeouts, 0) << "exactly the time left counts down to 0";
    EXPECT_EQ(timer->GetDownTimerRemaining(), 0.0F);
    scene.Step(0.25F);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(remainingAtTimeout, 0.0F);
    EXPECT_EQ(Shown(), "00:00");
    for (int i = 0; i < 10; ++i) {
        scene.Step(0.5F);
    }
    EXPECT_EQ(timeouts, 1);
}

TEST_F(TimerTest, StoppingFreezesTheLabelsAndStartingResumes) {
    timer->SetCountDownTimer(1500.0F);
    timer->StartCountDownTimer();
    scene.Step(0.25F);
    timer->StopCountDownTimer();
    // A marker text: if the stopped timer still wrote its labels, it would be overwritten.
    minutes->SetText("mm");
    // Five seconds in total, well past the 1.25 s left, so a timer that was still running would
    // time out here.
    for (int i = 0; i < 20; ++i) {
        scene.Step(0.25F);
    }
    EXPECT_EQ(timeouts, 0);
    EXPECT_EQ(minutes->text(), "mm");
    // This getter gives the time left, 1500 - 250 = 1250, not the 250 ms that have passed.
    EXPECT_FLOAT_EQ(timer->GetDownTimerelapsedTime(), 1250.0F);
    timer->StartCountDownTimer();
    scene.Step(1.0F);
    scene.Step(0.5F);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(TimerTest, CountsUpInTenMillisecondTicksAndStopsAtHundredMinutes) {
    timer->StartTimer();
    scene.Step(0.5F);
    scene.Step(0.75F);
    EXPECT_EQ(timer->GetTime(), 125);
    EXPECT_EQ(timer->GetTimeCount(), 125);
    EXPECT_EQ(Shown(), "00:01");
    // Brings the total to exactly 6000 s, which is still shown as it is. Only going past it
    // switches the labels to 99:99 and stops the ticks.
    scene.Step(5998.75F);
    EXPECT_EQ(Shown(), "100:00");
    scene.Step(0.5F);
    EXPECT_EQ(Shown(), "99:99");
    const int stopped = timer->GetTime();
    scene.Step(1.0F);
    EXPECT_EQ(timer->GetTime(), stopped);
    // The count restarts from 0 whatever the argument, as the 123 does not appear in the ticks.
    timer->StartCountUpTimer(123.0F);
    EXPECT_EQ(timer->GetTime(), 0);
}

TEST_F(TimerTest, TimesPastTheIntRangeSaturateAndNegativeOnesKeepTwoDigits) {
    struct Case {
        float ms;
        const char* shown;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Times are limited as 10 ms ticks, since converting a float outside the int range is
    // undefined. 3e10 ms would be 3e9 ticks, so it is held at 2147483647, which is 21474836 whole
    // seconds or 357913 minutes and 56 seconds. Minutes and seconds each carry their own sign, and
    // NaN counts as 0.
    for (const Case c : {Case{3e10F, "357913:56"}, Case{inf, "357913:56"}, Case{-3e10F, "-357913:-56"},
                         Case{-5000.0F, "00:-05"}, Case{-360000.0F, "-06:00"},
                         Case{std::numeric_limits<float>::quiet_NaN(), "00:00"}}) {
        timer->SetCountDownTimer(c.ms);
        EXPECT_EQ(Shown(), c.shown) << c.ms;
    }
}

TEST_F(TimerTest, ACountUpPastTheIntRangeSaturatesItsTicks) {
    timer->StartTimer();
    // 3e7 s would be 3e9 ticks, above the int maximum. This single step also passes the 100-minute
    // limit, so the labels change in the same step.
    scene.Step(3e7F);
    EXPECT_EQ(timer->GetTime(), std::numeric_limits<int>::max());
    EXPECT_EQ(Shown(), "99:99");
}

} // namespace
