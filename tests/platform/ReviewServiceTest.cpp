/*
 * Plays a review request and launch against a fake over counted frames, and checks that the
 * desktop service refuses at once. ReviewRoutine asks in Start, then moves through two states held
 * by its pointers: a live _request, then a live _launch. The first test steps a scene of its own
 * and compares the frames the routine recorded with a table. The second steps nothing, as the
 * operations it gets must be done when returned.
 */
#include "platform/Component.h"
#include "platform/Services.h"
#include "platform/fakes/FakeReviewService.h"
#include "platform/review/UnsupportedReviewService.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using platform::ReviewErrorCode;

/// Runs the review flow the way a component does: request, poll each frame, launch with the
/// result unless the request failed, poll until the launch is done. Records the frames it got there.
class ReviewRoutine : public platform::Component {
public:
    void Start() override { _request = platform::Engine().review->RequestReviewFlow(); }

    void Update() override {
        if (_request != nullptr && _request->IsDone()) {
            requestDoneFrame = scene().frameCount();
            if (_request->Error() == ReviewErrorCode::NoError) {
                _launch = platform::Engine().review->LaunchReviewFlow(_request->GetResult());
            } else {
                finishedFrame = scene().frameCount();
            }
            // Dropped once its result has gone to the launch. If kept, it would still be done in
            // the next frame, so this branch would launch again and the one below would never be
            // reached.
            _request.reset();
        } else if (_launch != nullptr && _launch->IsDone()) {
            // The branches exclude each other, so a launch is first looked at one Update after it
            // was made. With 0 frames for both, the request is seen done in frame 1 and the launch
            // in frame 2.
            finishedFrame = scene().frameCount();
            _launch.reset();
        }
    }

    // -1 means the step was never seen.
    long requestDoneFrame = -1;
    long finishedFrame = -1;

private:
    std::unique_ptr<platform::IReviewRequest> _request;
    std::unique_ptr<platform::IReviewOperation> _launch;
};

class ReviewServiceTest : public testing_support::SceneFixture {};

TEST_F(ReviewServiceTest, TheFakeAnswersAfterItsFramesAndSkipsTheLaunchWhenTheRequestFails) {
    struct Case {
        bool requestFails;
        int requestFrames;
        int launchFrames;
        long requestDone;
        long finished;
        std::size_t launches;
    };
    // The request starts with the scene, at frame 0; the launch in the frame the request is seen done.
    const Case cases[] = {
        {false, 2, 3, 2, 5, 1},
        {false, 0, 0, 1, 2, 1},
        {true, 4, 3, 4, 4, 0},
    };
    for (const Case& c : cases) {
        platform::Scene own;
        // A fresh fake empties launches. Without it the failing case would find the two launches
        // of the cases before it instead of 0.
        services.review = platform::FakeReviewService{};
        services.review.scene = &own;
        services.review.requestFails = c.requestFails;
        services.review.requestFrames = c.requestFrames;
        services.review.launchFrames = c.launchFrames;
        auto& routine = own.CreateObject("rate").AddComponent<ReviewRoutine>();
        for (int frame = 0; frame < 10; ++frame) {
            own.Step(1.0F / 60.0F);
        }
        EXPECT_EQ(routine.requestDoneFrame, c.requestDone) << c.requestFrames;
        EXPECT_EQ(routine.finishedFrame, c.finished) << c.requestFrames;
        ASSERT_EQ(services.review.launches.size(), c.launches);
        if (c.launches > 0) {
            EXPECT_EQ(services.review.launches[0].token, 1U); // The request's own result.
        }
    }
}

TEST_F(ReviewServiceTest, ADesktopHasNoInAppReviewAndSaysSoAtOnce) {
    platform::UnsupportedReviewService desktop;
    EXPECT_FALSE(desktop.IsSupported());
    const auto request = desktop.RequestReviewFlow();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), ReviewErrorCode::NotSupported);
    // The failed request's result is passed on regardless: the launch must report NotSupported
    // itself, even to a caller that skipped the check.
    const auto launch = desktop.LaunchReviewFlow(request->GetResult());
    EXPECT_TRUE(launch->IsDone());
    EXPECT_EQ(launch->Error(), ReviewErrorCode::NotSupported);
}

} // namespace
