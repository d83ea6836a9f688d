/*
 * Tests the store review flow and the pop-up that starts it, with a fake review service whose
 * request and launch last a set number of frames. StartRate takes a different path on each
 * platform, and the viewed callback tells the caller that the flow has ended. The pop-up records
 * the answer at the press and closes when that callback arrives.
 */
#include "ads/RateManager.h"

#include "ads/RateReqData.h"
#include "ads/RatingWindow.h"
#include "platform/ui/UIGroup.h"
#include "storage/ApolicationData.h"
#include "storage/RecordDirFixture.h"
#include "ui/PopupWindow.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using platform::RuntimePlatform;

const char* const NOT_SUPPORTED = "Request Store Review is not supported";

class RateManagerTest : public testing_support::SceneFixture {
protected:
    RateManagerTest() {
        manager = &scene.CreateObject("RateMng").AddComponent<RateManager>();
        // Counts how often the flow reports its end; the tests check for exactly one call or none.
        manager->AddViewedCb([this] { ++viewed; });
        services.review.scene = &scene;
        runner.Step();
    }
    bool Logged(const std::string& line) const {
        return std::find(services.log.lines.begin(), services.log.lines.end(), line) !=
               services.log.lines.end();
    }

    RateManager* manager = nullptr;
    int viewed = 0;
};

TEST_F(RateManagerTest, WithoutInAppReviewTheFlowEndsAtOnceWithALogLine) {
    services.device.platform = RuntimePlatform::Other;
    manager->StartRate();
    // No frame has been stepped since StartRate, so the callback ran inside the call.
    EXPECT_EQ(viewed, 1);
    EXPECT_TRUE(Logged(NOT_SUPPORTED));
    EXPECT_EQ(services.review.requestCount, 0);
}

TEST_F(RateManagerTest, OnIOSNothingHappens) {
    services.device.platform = RuntimePlatform::IPhonePlayer;
    manager->StartRate();
    runner.Step(10);
    // On iOS the callback does not come either, so a caller waiting for it would wait on.
    EXPECT_EQ(viewed, 0);
    EXPECT_EQ(services.review.requestCount, 0);
}

TEST_F(RateManagerTest, OnAndroidTheRequestThenTheLaunchRunAcrossFrames) {
    services.device.platform = RuntimePlatform::Android;
    services.review.requestFrames = 3;
    services.review.launchFrames = 4;
    manager->StartRate();
    EXPECT_EQ(services.review.requestCount, 1);
    // The request lasts 3 frames, so nothing is launched after 2. The launch lasts 4 more, so the
    // callback is still missing after 3 of them and comes with the fourth.
    runner.Step(2);
    EXPECT_TRUE(services.review.launches.empty());
    runner.Step();
    ASSERT_EQ(services.review.launches.size(), 1U);
    EXPECT_EQ(services.review.launches[0].token, 1U); // The request's answer.
    runner.Step(3);
    EXPECT_EQ(viewed, 0);
    EXPECT_TRUE(manager->IsRating());
    runner.Step();
    EXPECT_EQ(viewed, 1);
    EXPECT_FALSE(manager->IsRating());
    runner.Step(5);
    EXPECT_EQ(viewed, 1);
}

TEST_F(RateManagerTest, OnAndroidAFailedRequestSkipsTheLaunch) {
    services.device.platform = RuntimePlatform::Android;
    services.review.requestFails = true;
    manager->StartRate();
    runner.Step();
    // A failed request still ends the flow with the callback; otherwise a waiting pop-up would
    // never close.
    EXPECT_EQ(viewed, 1);
    EXPECT_TRUE(services.review.launches.empty());
}

TEST_F(RateManagerTest, EachViewedListenerReplacesTheOneBefore) {
    int other = 0;
    manager->AddViewedCb([&other] { ++other; });
    manager->AddViewedCb([&other] { other += 10; });
    manager->StartRate();
    EXPECT_EQ(viewed, 0);
    // 10 and not 11: there is room for one listener, and the last one set is kept. The fixture's
    // own listener is replaced too.
    EXPECT_EQ(other, 10);
}

class RatingWindowTest : public testing_support::RecordDirFixture {
protected:
    // Called by the test rather than from a constructor, so that the review service can be set up
    // first.
    void Start() {
        auto& rateObject = scene.CreateObject("RateReqData");
        record = &rateObject.AddComponent<RateReqData>();
        auto& managerObject = scene.CreateObject("RateMng");
        manager = &managerObject.AddComponent<RateManager>();
        auto& popupObject = scene.CreateObject("RatingWindow");
        popupObject.AddComponent<platform::UIGroup>();
        popup = &popupObject.AddComponent<PopupWindow>();
        window = &popupObject.AddComponent<RatingWindow>();
        // The references are set before the first step, when the window starts.
        window->RateMng = &managerObject;
        window->RateReqData = &rateObject;
        services.review.scene = &scene;
        runner.Step();
        popup->OpenWindow();
        // Lets the opening finish, so that the buttons are pressed on an open window.
        runner.RunFor(0.6F);
    }

    RateReqData* record = nullptr;
    RateManager* manager = nullptr;
    PopupWindow* popup = nullptr;
    RatingWindow* window = nullptr;
};

TEST_F(RatingWindowTest, TheButtonAnswersTheRequestAndThePopUpClosesWhenTheFlowEnds) {
    services.review.launchFrames = 5;
    Start();
    // Only now: the records' directory was chosen for the desktop.
    services.device.platform = platform::RuntimePlatform::Android;
    window->OnClickCloseButton();
    window->OnClickCloseButton(); // A second press leaves one listener: one close.
    EXPECT_TRUE(record->GetRated());
    // The answer is in the file right after the press, while the review flow is still running.
    EXPECT_EQ(ApolicationData::Deserialize<RateReqData::RateManageData>(PathOf("/RateReq.xml")),
              (RateReqData::RateManageData{true, false, 0}));
    // The launch alone lasts 5 frames, so the pop-up cannot be closing after 3; after 7 it must
    // be.
    runner.Step(3);
    EXPECT_FALSE(popup->IsClosing);
    runner.Step(4);
    EXPECT_TRUE(popup->IsClosing);
}

} // namespace
