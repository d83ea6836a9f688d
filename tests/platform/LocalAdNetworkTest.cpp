/*
 * Drives the placeholder advert network through a stepped scene: adverts are created and loaded,
 * time is run forward, then events, panels and texts are checked. Loading and the count-down
 * advance with scene time, so the scene must run before an advert is loaded or a reward earned.
 * Panels are shown and hidden by their alpha. Interstitial and rewarded adverts share one
 * full-screen panel, so one has to close before another can show.
 */
#include "platform/ads/LocalAdNetwork.h"

#include "platform/GameObject.h"
#include "platform/ReferenceScreen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::AdEventArgs;
using platform::AdSize;
using platform::UIGroup;

class LocalAdNetworkTest : public testing_support::SceneFixture {
protected:
    // The network is made in the fixture's scene, which the base class has already built by this
    // point.
    LocalAdNetworkTest() : network(platform::LocalAdNetwork::Create(scene)) {}

    /// Records the rewarded advert's events in order.
    void Watch(platform::IRewardedAd& ad) {
        // The listeners capture this and append to events, so an advert must not raise them after
        // the fixture is gone.
        ad.onAdLoaded.AddListener([this](const AdEventArgs&) { events.emplace_back("loaded"); });
        ad.onAdOpening.AddListener([this](const AdEventArgs&) { events.emplace_back("opening"); });
        ad.onUserEarnedReward.AddListener([this](const platform::Reward&) { events.emplace_back("reward"); });
        ad.onAdClosed.AddListener([this](const AdEventArgs&) { events.emplace_back("closed"); });
        ad.onAdFailedToShow.AddListener(
            [this](const platform::AdError&) { events.emplace_back("failed to show"); });
    }

    // Hit tests take screen points, while the layout is easier to name in world units with the
    // origin at the screen's centre.
    platform::Vector2 ScreenPoint(float worldX, float worldY) const {
        return runner.WorldToScreen({worldX, worldY, 0.0F});
    }

    platform::LocalAdNetwork& network;
    std::vector<std::string> events;
};

TEST_F(LocalAdNetworkTest, InstallsItselfOnlyWhenNoNetworkIsInstalled) {
    runner.Step();
    EXPECT_EQ(platform::Engine().ads, &network);

    platform::FakeServices other;
    platform::Scene otherScene;
    // The slot is filled by hand after the new FakeServices, so the second network finds one
    // installed when its scene starts.
    platform::Engine().ads = &network;
    auto& second = platform::LocalAdNetwork::Create(otherScene);
    otherScene.Start();
    EXPECT_EQ(platform::Engine().ads, &network) << "the installed network stays";
    EXPECT_NE(platform::Engine().ads, &second);
}

TEST_F(LocalAdNetworkTest, ALoadedBannerIsAStripAtTheBottomOfTheScreen) {
    runner.Step();
    int loaded = 0;
    auto banner = network.CreateBannerView("unit", network.AnchoredAdaptiveBannerSize(AdSize::FULL_WIDTH),
                                           platform::AdPosition::Bottom);
    banner->onAdLoaded.AddListener([&](const AdEventArgs&) { ++loaded; });
    banner->LoadAd({});

    // Loading ends somewhere between 0.4 and 0.6 seconds of scene time: no event yet here, one
    // after the next 0.2.
    runner.RunFor(0.4F);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(UIGroup::EffectiveAlpha(*network.BannerPanel), 0.0F);
    EXPECT_EQ(scene.HitTestUI(ScreenPoint(0.0F, -600.0F)), nullptr) << "a hidden banner lets taps through";

    runner.RunFor(0.2F);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(network.IsBannerShown());
    EXPECT_EQ(UIGroup::EffectiveAlpha(*network.BannerPanel), 1.0F);
    // Corner 0 is the lower left and corner 2 the upper right.
    const auto corners = network.BannerPanel->GetComponent<platform::UIRect>()->GetWorldCorners();
    // Across the reference screen's bottom, 100 units high.
    constexpr platform::Vector2 HALF = platform::REFERENCE_SCREEN * 0.5F;
    EXPECT_FLOAT_EQ(corners[0].x, -HALF.x);
    EXPECT_FLOAT_EQ(corners[0].y, -HALF.y);
    EXPECT_FLOAT_EQ(corners[2].x, HALF.x);
    EXPECT_FLOAT_EQ(corners[2].y, -HALF.y + 100.0F);
    EXPECT_EQ(scene.HitTestUI(ScreenPoint(0.0F, -600.0F)), network.BannerPanel);

    banner->Destroy();
    EXPECT_FALSE(network.IsBannerShown());
    EXPECT_EQ(UIGroup::EffectiveAlpha(*network.BannerPanel), 0.0F);
    // More steps after Destroy show that no second load event comes late.
    runner.Step(60);
    EXPECT_EQ(loaded, 1);
}

TEST_F(LocalAdNetworkTest, TheRewardComesOnlyWhenClosedAfterTheCountdown) {
    struct Case {
        float secondsOnScreen;
        std::vector<std::string> expected;
    };
    // 4.8 and 5.2 seconds stand on either side of the five-second count-down, with room for the
    // single steps around them. Closing early still gives closed but no reward, and an earned
    // reward comes before closed.
    const Case cases[] = {
        {1.0F, {"loaded", "opening", "closed"}},
        {4.8F, {"loaded", "opening", "closed"}},
        {5.2F, {"loaded", "opening", "reward", "closed"}},
    };
    runner.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsOnScreen);
        // The passes share this list, so it is emptied before the new advert is watched.
        events.clear();
        auto ad = network.CreateRewardedAd("reward-unit");
        Watch(*ad);
        ad->LoadAd({});
        // Longer than loading takes, so IsLoaded holds from here until Show uses the advert up.
        runner.RunFor(0.6F);
        ASSERT_TRUE(ad->IsLoaded());

        ad->Show();
        EXPECT_FALSE(ad->IsLoaded()) << "an advert is shown once";
        runner.Step();
        EXPECT_TRUE(network.IsFullScreenShown());
        EXPECT_EQ(UIGroup::EffectiveAlpha(*network.FullScreenPanel), 1.0F);
        EXPECT_EQ(network.CountdownText->text(), "Reward in 5");
        runner.RunFor(c.secondsOnScreen);
        ASSERT_TRUE(runner.Tap("AdClose"));
        runner.Step();

        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(network.IsFullScreenShown());
        EXPECT_EQ(UIGroup::EffectiveAlpha(*network.FullScreenPanel), 0.0F);
    }
    // Closing hides the panel but leaves the text of the last, completed count-down.
    EXPECT_EQ(network.CountdownText->text(), "Close to collect the reward");
}

TEST_F(LocalAdNetworkTest, ASecondAdvertCannotShowOverTheFirst) {
    runner.Step();
    auto first = network.CreateRewardedAd("a");
    auto second = network.CreateRewardedAd("b");
    first->LoadAd({});
    second->LoadAd({});
    runner.RunFor(0.6F);
    // Watched only after loading has ended, so the sole event expected is the refusal.
    Watch(*second);

    first->Show();
    second->Show();
    runner.Step();
    EXPECT_EQ(events, std::vector<std::string>{"failed to show"});
    EXPECT_TRUE(network.IsFullScreenShown());
}

TEST_F(LocalAdNetworkTest, ReleasingAnAdvertOnScreenTakesItAway) {
    runner.Step();
    auto ad = network.CreateRewardedAd("unit");
    ad->LoadAd({});
    runner.RunFor(0.6F);
    ad->Show();
    runner.Step();
    ASSERT_TRUE(network.IsFullScreenShown());

    // Destroying the advert object while it shows must hide the panel at once, before another
    // step. The steps that follow then run the network with no advert left.
    ad.reset();
    EXPECT_FALSE(network.IsFullScreenShown());
    EXPECT_EQ(UIGroup::EffectiveAlpha(*network.FullScreenPanel), 0.0F);
    runner.Step(5);
}

TEST_F(LocalAdNetworkTest, ANewWordingReachesEveryPlaceholderAtOnceTheOneOnScreenIncluded) {
    runner.Step();
    EXPECT_EQ(network.BannerText->text(), "Advertisement (local placeholder)");
    auto interstitial = network.CreateInterstitialAd("i");
    auto rewarded = network.CreateRewardedAd("r");
    interstitial->LoadAd({});
    rewarded->LoadAd({});
    runner.RunFor(0.6F);
    rewarded->Show();
    runner.Step();
    ASSERT_EQ(network.CountdownText->text(), "Reward in 5");

    // The rewarded advert is up with 5 seconds left, so its title and count-down must be rebuilt
    // from the new words without waiting for a step: "wait ", then 5, then " s".
    network.SetTexts({.banner = "banner",
                      .note = "note",
                      .interstitialTitle = "full screen",
                      .rewardedTitle = "rewarded",
                      .countdownBefore = "wait ",
                      .countdownAfter = " s",
                      .rewardReady = "ready"});
    EXPECT_EQ(network.BannerText->text(), "banner");
    EXPECT_EQ(network.FullScreenNote->text(), "note");
    EXPECT_EQ(network.FullScreenTitle->text(), "rewarded");
    EXPECT_EQ(network.CountdownText->text(), "wait 5 s");
    runner.RunFor(5.2F);
    EXPECT_EQ(network.CountdownText->text(), "ready");
    // The rewarded advert must go first, because a second full-screen advert is refused.
    ASSERT_TRUE(runner.Tap("AdClose"));
    runner.Step();

    // The interstitial was loaded before the wording changed, so it shows that new texts also
    // reach adverts not yet on screen.
    interstitial->Show();
    runner.Step();
    EXPECT_EQ(network.FullScreenTitle->text(), "full screen");
    EXPECT_EQ(network.CountdownText->text(), "") << "an interstitial has no count-down";
}

TEST(LocalAdNetwork, AnAdvertMayOutliveItsNetwork) {
    // Declared before the scene so that the services are still there when the network uninstalls
    // itself.
    platform::FakeServices services;
    std::unique_ptr<platform::IRewardedAd> ad;
    {
        platform::Scene scene;
        auto& network = platform::LocalAdNetwork::Create(scene);
        scene.Start();
        ad = network.CreateRewardedAd("unit");
        // The scene is never stepped, so the load is still pending when the scene and its network
        // are destroyed.
        ad->LoadAd({});
    }
    EXPECT_EQ(platform::Engine().ads, nullptr) << "the network uninstalls itself";
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded());
}

} // namespace
