/*
 * Feeds keys, wheel turns and mouse moves to a frame feed and checks what one scene frame sees of
 * them. A spy component in the fixture's scene records its input and delta time on each update,
 * and the tests compare those records after stepping. Input has to be fed before the step that is
 * to show it.
 */
#include "frontend/feed/FrameFeed.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::Key;

/// Writes down what each frame's input held.
class InputSpy : public platform::Component {
public:
    struct Frame {
        std::vector<Key> keys;
        float wheel = 0.0F;
        platform::Vector2 mouse;
        float deltaTime = 0.0F;
    };
    void Update() override {
        frames.push_back(
            {GetInput().keys(), GetInput().mouseWheel(), GetInput().mousePosition(), DeltaTime()});
    }
    std::vector<Frame> frames;
};

class FrameFeedTest : public testing_support::SceneFixture {
protected:
    InputSpy& spy = scene.CreateObject("spy").AddComponent<InputSpy>();
    feed::FrameFeed frames;
};

TEST_F(FrameFeedTest, KeysAndTheWheelReachTheNextFrameOnlyAndKeysKeepTheirOrder) {
    frames.PressKey(Key::Digit4);
    frames.PressKey(Key::Digit2);
    frames.PressKey(Key::Enter);
    frames.TurnWheel(1.0F);
    frames.TurnWheel(0.5F);
    frames.MoveMouse({30.0F, 40.0F});
    frames.Step(scene, 1.0F / 60.0F);
    // Nothing is fed between the two steps, so whatever the second record still holds was carried
    // over by the feed.
    frames.Step(scene, 1.0F / 60.0F);

    ASSERT_EQ(spy.frames.size(), 2U);
    EXPECT_EQ(spy.frames[0].keys, (std::vector<Key>{Key::Digit4, Key::Digit2, Key::Enter}));
    // Turns made before one step add up: 1.0 + 0.5 = 1.5.
    EXPECT_FLOAT_EQ(spy.frames[0].wheel, 1.5F);
    EXPECT_TRUE(spy.frames[1].keys.empty());
    EXPECT_FLOAT_EQ(spy.frames[1].wheel, 0.0F);
    // The mouse rests where it was last seen.
    EXPECT_EQ(spy.frames[1].mouse, (platform::Vector2{30.0F, 40.0F}));
}

TEST_F(FrameFeedTest, AHeldKeyRepeatsWhereItTypesOrMovesAndNotWhereItActsOnce) {
    using Press = feed::FrameFeed::KeyPress;
    for (const Key key : {Key::Digit7, Key::Backspace, Key::Left, Key::Right, Key::Enter, Key::Space,
                          Key::Escape, Key::Delete}) {
        // Both presses land in the same frame, so a key whose repeat counts is recorded twice in a
        // row. The first four keys give two entries each and the last four one, twelve in all.
        frames.PressKey(key, Press::First);
        frames.PressKey(key, Press::Repeat);
    }
    frames.Step(scene, 1.0F / 60.0F);
    ASSERT_EQ(spy.frames.size(), 1U);
    EXPECT_EQ(spy.frames[0].keys, (std::vector<Key>{Key::Digit7, Key::Digit7, Key::Backspace, Key::Backspace,
                                                    Key::Left, Key::Left, Key::Right, Key::Right, Key::Enter,
                                                    Key::Space, Key::Escape, Key::Delete}));
}

TEST_F(FrameFeedTest, RealTimeIsCutToTheLongestFrameAndAFixedStepIsPassedAsItIs) {
    frames.StepElapsed(scene, 0.02F);
    frames.StepElapsed(scene, 3.0F);
    // The same three seconds that StepElapsed cuts come through Step whole.
    frames.Step(scene, 3.0F);
    ASSERT_EQ(spy.frames.size(), 3U);
    EXPECT_FLOAT_EQ(spy.frames[0].deltaTime, 0.02F);
    EXPECT_FLOAT_EQ(spy.frames[1].deltaTime, feed::FrameFeed::MAX_FRAME_TIME);
    EXPECT_FLOAT_EQ(spy.frames[2].deltaTime, 3.0F);
}

} // namespace
