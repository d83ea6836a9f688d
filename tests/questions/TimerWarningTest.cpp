/*
 * Runs a countdown across its last minute and checks the colour of the clock's labels on both
 * sides of the limit, after the time is up, and once a new time is set. Timer and TimerWarning sit
 * on the same object, and the scene's steps drive them.
 */
#include "questions/TimerWarning.h"

#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "questions/Timer.h"

#include <gtest/gtest.h>

namespace {

constexpr platform::Color WHITE{1.0F, 1.0F, 1.0F, 1.0F};
constexpr platform::Color RED{1.0F, 0.0F, 0.0F, 1.0F};

class TimerWarningTest : public ::testing::Test {
protected:
    TimerWarningTest() {
        auto& object = scene.CreateObject("Timer");
        minutes = &scene.CreateObject("Min", &object).AddComponent<platform::Text>();
        colon = &scene.CreateObject("Colon", &object).AddComponent<platform::Text>();
        seconds = &scene.CreateObject("Sec", &object).AddComponent<platform::Text>();
        timer = &object.AddComponent<Timer>();
        timer->MinText = &minutes->gameObject();
        timer->SecText = &seconds->gameObject();
        warning = &object.AddComponent<TimerWarning>();
        // The colon is listed here although the timer has no reference to it, so the whole clock
        // changes colour together.
        warning->Labels = {&minutes->gameObject(), &colon->gameObject(), &seconds->gameObject()};
        warning->NormalColor = WHITE;
        warning->WarningColor = RED;
        scene.Start();
    }

    bool AllAre(platform::Color color) const {
        return minutes->color() == color && colon->color() == color && seconds->color() == color;
    }

    platform::Scene scene;
    platform::Text* minutes = nullptr;
    platform::Text* colon = nullptr;
    platform::Text* seconds = nullptr;
    Timer* timer = nullptr;
    TimerWarning* warning = nullptr;
};

TEST_F(TimerWarningTest, TheClockTurnsRedInItsLastMinuteAndBackForTheNextTest) {
    // The countdown is set in milliseconds, while Step takes seconds.
    timer->SetCountDownTimer(62000.0F);
    timer->StartCountDownTimer();
    scene.Step(1.0F);
    EXPECT_TRUE(AllAre(WHITE)) << "61 s left";
    scene.Step(0.75F);
    EXPECT_TRUE(AllAre(WHITE)) << "60.25 s left";
    scene.Step(0.5F);
    EXPECT_TRUE(AllAre(RED)) << "59.75 s left";
    // Seventy seconds outlast the 59.75 left, so the colour is checked well after zero.
    for (int i = 0; i < 70; ++i) {
        scene.Step(1.0F);
    }
    EXPECT_TRUE(AllAre(RED)) << "the time is up";

    timer->SetCountDownTimer(600000.0F);
    // A step of no length lets the components update without using up any time. The countdown is
    // not started again, so setting the time must be enough to bring the normal colour back.
    scene.Step(0.0F);
    EXPECT_TRUE(AllAre(WHITE)) << "a new test's full ten minutes";
}

} // namespace
