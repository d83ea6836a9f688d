/*
 * Checks how the question window fades, takes touches and is placed, and when the rating pop-up
 * opens. The window tests share a scene that has already been started and advance it in frames of
 * 1/60 s, so their expected alphas follow from frame counts. The rating tests build a new scene
 * for each launch instead, and the stored record is what links one launch to the next.
 */
#include "PanelFixture.h"
#include "ads/RateManager.h"
#include "ads/RateReqData.h"
#include "ads/RatingWindow.h"
#include "frontend/headless/HeadlessRunner.h"
#include "platform/ui/UIGroup.h"
#include "storage/ApolicationData.h"
#include "storage/RecordDirFixture.h"
#include "ui/PopupWindow.h"

#include <gtest/gtest.h>

namespace {

using abacus_test::PanelFixture;
using abacus_test::PanelRig;
using platform::Vector3;

class MainWindowLayoutTest : public PanelFixture {
protected:
    // The layout component has to be added before StartScene, whose single step then starts it
    // along with the rest of the rig.
    MainWindowLayoutTest() {
        rig.AddWindowLayout();
        StartScene();
    }
    MainWindowLayout& Window() const { return *rig.window; }
    platform::UIGroup& Group() const { return *rig.windowObject->GetComponent<platform::UIGroup>(); }
    float Alpha() const { return Group().alpha(); }
};

// The hold is 0.2 s and the fade 0.3 s, so alpha reaches 0 at 0.5 s. Touches are refused from the
// call itself, before any frame has run.
TEST_F(MainWindowLayoutTest, TheFirstFadeAfterStartHoldsForTwoTenthsOfASecond) {
    Window().DisableWindow();
    EXPECT_FALSE(Group().blocksRaycasts);
    runner.Step(11); // 0.18 s
    EXPECT_EQ(Alpha(), 1.0F);
    runner.Step(9); // 1/3 s: 2/15 s into the 0.3 s fade.
    EXPECT_NEAR(Alpha(), 1.0F - (1.0F / 3.0F - 0.2F) / 0.3F, 0.001F);
    // This makes 31 frames, about 0.517 s, just past the end of the fade.
    runner.Step(11);
    EXPECT_EQ(Alpha(), 0.0F);
    EXPECT_FALSE(Window().IsChanging());
}

// The first round trip uses up the hold that follows the start, so the later fades begin at once
// and their frames can be counted from the call.
TEST_F(MainWindowLayoutTest, AFadeTurnedBackMidwayGoesOnFromTheAlphaItHadReached) {
    Window().DisableWindow();
    runner.RunFor(0.6F);
    Window().EnableWindow();
    runner.RunFor(0.35F);
    ASSERT_EQ(Alpha(), 1.0F);
    ASSERT_TRUE(Group().blocksRaycasts);

    Window().DisableWindow();
    runner.Step(6); // 0.1 s
    EXPECT_NEAR(Alpha(), 2.0F / 3.0F, 0.001F);
    Window().EnableWindow();
    // One frame is 1/60 s of a 0.3 s fade, which gives the 1/18 added here to the 2/3 already
    // reached.
    runner.Step();
    EXPECT_NEAR(Alpha(), 2.0F / 3.0F + 1.0F / 18.0F, 0.001F);
    EXPECT_FALSE(Group().blocksRaycasts);
    // Five frames back give 2/3 + 5/18 = 17/18, still short of full. Seven would give 19/18, which
    // is held at 1, and touches are taken again once the fade has finished.
    runner.Step(4);
    EXPECT_LT(Alpha(), 1.0F);
    runner.Step(2);
    EXPECT_EQ(Alpha(), 1.0F);
    EXPECT_TRUE(Group().blocksRaycasts);
}

TEST_F(MainWindowLayoutTest, AHiddenWindowLetsTouchesThroughToWhatLiesBeneath) {
    const platform::Vector2 centre = runner.WorldToScreen(PanelRig::WINDOW_AT);
    EXPECT_EQ(scene.HitTestUI(centre), rig.windowObject);
    // No frame runs between this call and the hit test, so the window must stop taking touches as
    // the fade begins, not when it ends.
    Window().DisableWindow();
    EXPECT_EQ(scene.HitTestUI(centre), nullptr);
}

TEST_F(MainWindowLayoutTest, SetLayoutPlacesAndShowsOrHidesAtOnce) {
    // The z values of 9 are there to be ignored: the position keeps z 0 and the scale keeps z 1.
    Window().SetLayout({10.0F, 200.0F, 9.0F}, {0.5F, 0.75F, 9.0F}, false);
    EXPECT_EQ(Window().GetLayoutPosi(), (Vector3{10.0F, 200.0F, 0.0F}));
    EXPECT_EQ(Window().GetLayoutScale(), (Vector3{0.5F, 0.75F, 1.0F}));
    EXPECT_EQ(Alpha(), 0.0F);
    EXPECT_FALSE(Group().blocksRaycasts);
    EXPECT_FALSE(Window().IsWindowEnabled());
    EXPECT_FALSE(Window().IsChanging());

    Window().SetLayout({10.0F, 200.0F, 0.0F}, {1.0F, 1.0F, 1.0F}, true);
    EXPECT_EQ(Alpha(), 1.0F);
    EXPECT_TRUE(Group().blocksRaycasts);

    Window().InitLayout(); // Again, away from the start place: the defaults stay those of the start.
    Window().SetDefault();
    EXPECT_EQ(Window().GetLayoutPosi(), PanelRig::WINDOW_AT);
    EXPECT_EQ(Window().GetLayoutScale(), (Vector3{1.0F, 1.0F, 1.0F}));
}

TEST_F(MainWindowLayoutTest, TheWindowIsDraggedAndPinchedOnlyWhileTheLayoutMenuIsOpen) {
    const int early = Press({0.0F, 300.0F});
    Move(early, {50.0F, 300.0F});
    EXPECT_EQ(Window().GetLayoutPosi(), PanelRig::WINDOW_AT);
    Lift(early);

    Window().StartChangeLayout();
    // The finger lands on the window's centre, so the centre ends up exactly where the finger
    // goes.
    const int finger = Press({0.0F, 300.0F});
    Move(finger, {-40.0F, 260.0F});
    EXPECT_EQ(Window().GetLayoutPosi(), (Vector3{-40.0F, 260.0F, 0.0F}));
    EXPECT_EQ(rig.scaler->transform().position().XY(), PanelRig::PANEL_AT.XY()); // Nothing follows.
    const int second = Press({10.0F, 260.0F});
    EXPECT_TRUE(Window().IsPinching());
    Move(second, {110.0F, 260.0F}); // 50 -> 150 apart on a diagonal of 500.
    EXPECT_FLOAT_EQ(Window().GetLayoutScale().x, 1.2F);

    // Both fingers are still down here, and closing the menu must end the pinch without leaving a
    // drag behind.
    Window().FinishChangeLayout();
    EXPECT_FALSE(Window().IsPinching());
    EXPECT_FALSE(Window().IsMoving());
}

/// Launches of an app that holds the question window, the rating record and the rating pop-up.
class RatingLaunchTest : public testing_support::RecordDirFixture {
protected:
    // The pointers refer to components owned by the scene passed in, so they are usable only while
    // that scene lives.
    struct Launch {
        explicit Launch(platform::Scene& scene) {
            auto& rateObject = scene.CreateObject("RateReqData");
            record = &rateObject.AddComponent<RateReqData>();
            auto& managerObject = scene.CreateObject("RateMng");
            managerObject.AddComponent<RateManager>();
            auto& popupObject = scene.CreateObject("RatingWindow");
            popupObject.AddComponent<platform::UIGroup>();
            popup = &popupObject.AddComponent<PopupWindow>();
            rating = &popupObject.AddComponent<RatingWindow>();
            rating->RateMng = &managerObject;
            rating->RateReqData = &rateObject;
            auto& windowObject = scene.CreateObject("window");
            windowObject.AddComponent<platform::UIRect>();
            windowObject.AddComponent<platform::UIGroup>();
            auto& window = windowObject.AddComponent<MainWindowLayout>();
            window.RateReqData = &rateObject;
            window.RatingWindow = &popupObject;
        }
        RateReqData* record = nullptr;
        PopupWindow* popup = nullptr;
        RatingWindow* rating = nullptr;
    };

    /// One start of the app: true when the rating pop-up opened.
    bool Start(bool answer = false) {
        platform::Scene launchScene;
        headless::HeadlessRunner launchRunner(launchScene);
        Launch launch(launchScene);
        launchRunner.Step();
        // Read before the answer is given, so the result describes this start whatever closing
        // does to the flag.
        const bool opened = launch.popup->IsOpening;
        if (answer) {
            launch.rating->OnClickCloseButton();
            launchRunner.Step();
            EXPECT_TRUE(launch.popup->IsClosing);
        }
        return opened;
    }
    // Reads the file instead of asking the component, so the tests see what the next launch will
    // load.
    RateReqData::RateManageData Stored() const {
        return ApolicationData::Deserialize<RateReqData::RateManageData>(PathOf("/RateReq.xml"));
    }
};

TEST_F(RatingLaunchTest, TheTenthStartOpensTheRatingPopUpUntilItIsAnswered) {
    for (int start = 1; start <= 9; ++start) {
        EXPECT_FALSE(Start()) << start;
        EXPECT_EQ(Stored().execcount, start);
    }
    EXPECT_TRUE(Start());
    EXPECT_EQ(Stored(), (RateReqData::RateManageData{false, true, 10}));
    EXPECT_TRUE(Start()); // Due: it opens at every start until answered.
    // This is the twelfth start, yet the stored count stays at 10: counting stops once the pop-up
    // is due, and answering only swaps the two flags.
    EXPECT_TRUE(Start(/*answer=*/true));
    EXPECT_EQ(Stored(), (RateReqData::RateManageData{true, false, 10}));
    for (int later = 0; later < 3; ++later) {
        EXPECT_FALSE(Start());
    }
    EXPECT_EQ(Stored(), (RateReqData::RateManageData{true, false, 10}));
}

} // namespace
