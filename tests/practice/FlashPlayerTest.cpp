#include "practice/FlashPlayer.h"

#include "support/SceneFixture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

/// The first frame at or after a moment of `units` of a run's `totalUnits`, over `tenths` of a
/// second at `fps`, frame 0 being the one the first number shows in: exact integer arithmetic,
/// ceil(units * tenths / 10 / totalUnits * fps).
long FrameOf(long units, long totalUnits, long tenths, long fps) {
    const long numerator = units * tenths * fps;
    const long denominator = 10 * totalUnits;
    return (numerator + denominator - 1) / denominator;
}

class FlashPlayerTest : public testing_support::SceneFixture {
protected:
    FlashPlayerTest() {
        player = &scene.CreateObject("FlashPlayer").AddComponent<FlashPlayer>();
        player->onShowEvent().AddListener([this](int shown) { changes.push_back({frame, shown}); });
        player->onFinishedEvent().AddListener([this] { finishedAt.push_back(frame); });
        runner.Step();
    }

    /// Steps frames of 1/fps seconds until the run ends (or far past when it should have), counting
    /// from frame 0.
    void RunToEnd(float deltaTime, long frameLimit) {
        for (frame = 0; frame < frameLimit && player->IsPlaying(); ++frame) {
            runner.Step(1, deltaTime);
        }
    }

    struct Change {
        long frame;
        int shown;
        friend bool operator==(const Change&, const Change&) = default;
    };

    FlashPlayer* player = nullptr;
    long frame = -1;
    std::vector<Change> changes;
    std::vector<long> finishedAt;
};

TEST_F(FlashPlayerTest, EveryNumberShowsAndGoesOnItsOwnFrameAtAnyFrameRate) {
    struct Case {
        int count;
        int tenths;
    };
    const Case cases[] = {{3, 50}, {15, 16}, {30, 600}, {30, 15}, {20, 10}, {7, 13}, {2, 10}, {20, 37}};
    // 1/50 and 1/165 are stored a little short as floats, the others a little long: the frame
    // times add up to just under or just over each moment that falls on a frame.
    for (const int fps : {30, 60, 144, 50, 165}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.count) + " numbers in " + std::to_string(c.tenths) + " tenths at " +
                         std::to_string(fps) + " fps");
            changes.clear();
            finishedAt.clear();
            player->Play(c.count, c.tenths / 10.0);
            RunToEnd(1.0F / static_cast<float>(fps), 100'000);

            const long step = FlashSchedule::UNITS_SHOWN + FlashSchedule::UNITS_BLANK;
            const long totalUnits = c.count * step - FlashSchedule::UNITS_BLANK;
            std::vector<Change> expected;
            for (int i = 0; i < c.count; ++i) {
                const long shows = FrameOf(i * step, totalUnits, c.tenths, fps);
                const long goes = FrameOf(i * step + FlashSchedule::UNITS_SHOWN, totalUnits, c.tenths, fps);
                // A blank shorter than a frame may fall between two frames, and no frame shows it.
                if (!expected.empty() && expected.back().frame == shows) {
                    expected.pop_back();
                }
                expected.push_back({shows, i});
                expected.push_back({goes, -1});
            }
            EXPECT_EQ(changes, expected);
            ASSERT_EQ(finishedAt.size(), 1U);
            EXPECT_EQ(finishedAt.front(), FrameOf(totalUnits, totalUnits, c.tenths, fps));
        }
    }
}

TEST_F(FlashPlayerTest, TheFirstNumberShowsAtThePlayersNextFrameAndStopEndsTheRunSilently) {
    player->Play(3, 3.0);
    EXPECT_TRUE(changes.empty());
    runner.Step();
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes.front().shown, 0);
    EXPECT_EQ(player->Shown(), 0);
    runner.RunFor(0.5F);
    player->Stop();
    runner.RunFor(5.0F);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(finishedAt.empty());
    EXPECT_EQ(changes.size(), 1U);
}

} // namespace
