/*
 * Plays both the user and the advert network around AdmobMng: a test asks for adverts, sends the
 * load, open, reward, close or failure events through a fake network, and reads the answers, the
 * log and the fake's records. One frame has to run first, because the manager does nothing until
 * it has started. That frame also begins loading the rewarded advert, which is loaded again in a
 * later frame after it closes or fails. Callers follow a rewarded advert by polling
 * GetRewardAdState, which uses up the reward when it reports it. The last two tests run the local
 * network that draws placeholders in the scene.
 */
#include "ads/AdmobMng.h"

#include "app/AppScene.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/fakes/FakeAdNetwork.h"
#include "platform/ui/UIGroup.h"
#include "storage/ApolicationData.h"
#include "support/SceneFixture.h"
#include "support/TemporaryDirectory.h"
#include "ui/BuildTargetManager.h"

#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using AdmobControl::AdmobMng;
using AdmobControl::REWARD_AD_ERROR;
using platform::AdFormat;
using ::testing::ElementsAre;

// Ids expected in place of the configured ones whenever test adverts are in use.
const std::string ANDROID_SAMPLE_BANNER = "ca-app-pub-3940256099942544/6300978111";
const std::string ANDROID_SAMPLE_INTERSTITIAL = "ca-app-pub-3940256099942544/1033173712";
const std::string ANDROID_SAMPLE_REWARD = "ca-app-pub-3940256099942544/5224354917";
const std::string IOS_SAMPLE_BANNER = "ca-app-pub-3940256099942544/2934735716";
const std::string IOS_SAMPLE_REWARD = "ca-app-pub-3940256099942544/1712485313";

class AdmobMngTest : public testing_support::SceneFixture {
protected:
    AdmobMngTest() {
        // Set before the first frame, since the manager looks for a network when it starts.
        platform::Engine().ads = &network;
        flags = &scene.CreateObject("BuildTargetManager").AddComponent<BuildTargetManager>();
        admob = &scene.CreateObject("AdmobMng").AddComponent<AdmobMng>();
        // Android has two banner ids and iOS one, so the number of banners tells which list was
        // followed even when the ids themselves are replaced.
        admob->AndroidBannerUnitIDs = {"android-banner-0", "android-banner-1"};
        admob->AndroidInterstitialUnitIDs = {"android-interstitial-0"};
        admob->AndroidRewardedAdUnitIDs = {"android-reward-0"};
        admob->IOSBannerUnitIDs = {"ios-banner-0"};
        admob->IOSInterstitialUnitIDs = {"ios-interstitial-0"};
        admob->IOSRewardedAdUnitIDs = {"ios-reward-0"};
        // The retry test counts on this value: it looks for no reload at 29 s and for one at 30.1
        // s.
        admob->REWARD_RELOAD_INTERVAL = 30.0F;
    }

    /// Unit ids of the banners that ShowAd(0), ShowAd(1), ... make, up to the first id that makes none.
    std::vector<std::string> BannerUnits() {
        std::vector<std::string> units;
        for (int id = 0; id < 8; ++id) {
            // Compares the number of banners ever created, not of live ones: each new banner
            // replaces the last, so the live count would stay at 1.
            const int before = network.CreatedCount(AdFormat::Banner);
            admob->ShowAd(id);
            if (network.CreatedCount(AdFormat::Banner) == before) {
                break;
            }
            units.push_back(network.Latest(AdFormat::Banner)->unitId);
        }
        return units;
    }

    // Matches a whole line anywhere in the log; the order of lines is not checked.
    bool LogHas(const std::string& line) const {
        const auto& lines = services.log.lines;
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Declared after the fixture's scene, so it goes first; adverts still held then are detached.
    platform::FakeAdNetwork network;
    BuildTargetManager* flags = nullptr;
    AdmobMng* admob = nullptr;
};

TEST_F(AdmobMngTest, StartsTheNetworkAndLoadsTheRewardedAdvert) {
    runner.Step();

    EXPECT_EQ(network.initializeCount, 1);
    ASSERT_EQ(network.CreatedCount(AdFormat::Rewarded), 1);
    EXPECT_EQ(network.Latest(AdFormat::Rewarded)->loadRequests, 1);
    // The load has only been requested; it finishes when a test calls CompleteLoad or fails when
    // it calls FailLoad.
    EXPECT_TRUE(network.Latest(AdFormat::Rewarded)->loading);
}

TEST_F(AdmobMngTest, EverythingIsOffBeforeStartOrWithoutANetwork) {
    EXPECT_EQ(admob->ShowRewardAd(), REWARD_AD_ERROR::REWARD_AD_ERROR_NOTSUPPORTTED);
    admob->ShowAd(0);
    admob->LoadRewardAd();
    EXPECT_TRUE(network.records.empty());
    // IsLoaded tells whether a banner is still being loaded, so it is true when there is no banner
    // at all.
    EXPECT_TRUE(admob->IsLoaded());

    // Removed before the first frame, so the manager starts without any network and stays off.
    platform::Engine().ads = nullptr;
    runner.Step();
    EXPECT_EQ(admob->ShowRewardAd(), REWARD_AD_ERROR::REWARD_AD_ERROR_NOTSUPPORTTED);
    admob->ShowAd(0);
    EXPECT_TRUE(network.records.empty());
}

TEST_F(AdmobMngTest, ShowBeforeTheFirstLoadFinishesAnswersOkWithoutShowing) {
    runner.Step();

    EXPECT_EQ(admob->ShowRewardAd(), REWARD_AD_ERROR::REWARD_AD_ERROR_OK);
    EXPECT_EQ(network.Latest(AdFormat::Rewarded)->shows, 0);
    // The answer was OK although nothing is on screen. Reading CLOSED next tells a polling caller
    // that the advert is over, so it does not wait for one that never opened.
    EXPECT_EQ(admob->GetRewardAdState(), REWARD_AD_ERROR::REWARD_AD_ERROR_CLOSED);
}

TEST_F(AdmobMngTest, TheRewardedLoadOfEveryStartGoesToTheDebugLogOnly) {
    runner.Step();
    ASSERT_TRUE(network.CompleteLoad(AdFormat::Rewarded));
    EXPECT_EQ(services.log.debugLines,
              std::vector<std::string>{"HandleRewardAdLoaded event received with message: AdEventArgs(unitId: " +
                                       ANDROID_SAMPLE_REWARD + ")"});
    admob->ShowRewardAd();
    // The answer to ShowRewardAd is logged too, but it must not add a second debug line.
    EXPECT_EQ(services.log.debugLines.size(), 1U) << "what a user's tap brings stays in the plain log";
}

TEST_F(AdmobMngTest, RewardThenCloseReportsTheRewardOnceAndReloadsNextFrame) {
    runner.Step();
    ASSERT_TRUE(network.CompleteLoad(AdFormat::Rewarded));
    EXPECT_TRUE(LogHas("HandleRewardAdLoaded event received with message: AdEventArgs(unitId: " +
                       ANDROID_SAMPLE_REWARD + ")"));

    EXPECT_EQ(admob->ShowRewardAd(), REWARD_AD_ERROR::REWARD_AD_ERROR_OK);
    EXPECT_TRUE(LogHas("REWARD_AD_ERROR_OK"));
    EXPECT_EQ(network.Latest(AdFormat::Rewarded)->shows, 1);
    runner.Step();
    // The test sends the open event itself, as it does the reward and the closing.
    ASSERT_TRUE(network.Open(AdFormat::Rewarded));
    EXPECT_EQ(admob->GetRewardAdState(), REWARD_AD_ERROR::REWARD_AD_ERROR_OPENING);

    ASSERT_TRUE(network.EarnReward(10.0, "coins"));
    EXPECT_TRUE(LogHas("HandleRewardedAdRewarded event received for 10 coins"));
    EXPECT_TRUE(admob->IsRewarded());
    EXPECT_TRUE(admob->IsRewarded()) << "IsRewarded does not clear the flag";
    runner.Step(3);
    ASSERT_TRUE(network.Close(AdFormat::Rewarded));
    // The closing event comes from the advert that the reload will release, and the release
    // happens a frame later, not inside the event.
    EXPECT_EQ(network.CreatedCount(AdFormat::Rewarded), 1) << "the reload waits for the next frame";

    // The first reading after the close reports the reward as OK and clears it; the second finds
    // only a closed advert. A caller that pays out on OK therefore pays once.
    EXPECT_EQ(admob->GetRewardAdState(), REWARD_AD_ERROR::REWARD_AD_ERROR_OK);
    EXPECT_EQ(admob->GetRewardAdState(), REWARD_AD_ERROR::REWARD_AD_ERROR_CLOSED);
    EXPECT_FALSE(admob->IsRewarded());

    runner.Step();
    ASSERT_EQ(network.CreatedCount(AdFormat::Rewarded), 2);
    EXPECT_TRUE(network.records.front().released);
    EXPECT_TRUE(network.Latest(AdFormat::Rewarded)->loading);
    // A further second of frames shows that the request to reload was used up and does not fire
    // again.
    runner.Step(60);
    EXPECT_EQ(network.CreatedCount(AdFormat::Rewarded), 2) << "one reload per closing";
}

TEST_F(AdmobMngTest, CloseWithoutRewardReportsClosed) {
    runner.Step();
    network.CompleteLoad(AdFormat::Rewarded);
    ASSERT_EQ(admob->ShowRewardAd(), REWARD_AD_ERROR::REWARD_AD_ERROR_OK);
    runner.Step(10);
    // The test has sent no open event, yet OPENING is reported from the showing on until the
    // advert closes.
    EXPECT_EQ(admob->GetRewardAdState(), REWARD_AD_ERROR::REWARD_AD_ERROR_OPENING);

    ASSERT_TRUE(network.Close(AdFormat::Rewarded));
    EXPECT_TRUE(LogHas("HandleRewardedAdClosed event received"));
    EXPECT_EQ(admob->GetRewardAdState(), REWARD_AD_ERROR::REWARD_AD_ERROR_CLOSED);
    // Without a reward there is nothing to use up, so CLOSED can be read repeatedly.
    EXPECT_EQ(admob->GetRewardAdState(), REWARD_AD_ERROR::REWARD_AD_ERROR_CLOSED);
    runner.Step();
    // The reload follows the closing whether or not a reward was earned.
    EXPECT_EQ(network.CreatedCount(AdFormat::Rewarded), 2);
}

TEST_F(AdmobMngTest, FailedLoadSetsTheLastErrorFromItsCodeAndRetriesAfterTheInterval) {
    struct Case {
        int code;
        REWARD_AD_ERROR expected;
    };
    // Codes 1 and 3 mean that there was no advert to deliver; 0 and 2 are both reported as network
    // errors.
    const Case cases[] = {{0, REWARD_AD_ERROR::REWARD_AD_ERROR_NETWORK},
                          {1, REWARD_AD_ERROR::REWARD_AD_ERROR_NOFILL},
                          {2, REWARD_AD_ERROR::REWARD_AD_ERROR_NETWORK},
                          {3, REWARD_AD_ERROR::REWARD_AD_ERROR_NOFILL}};
    runner.Step();
    // Counts the adverts made so far, starting with the one loaded in the first frame; each
    // failure adds one after the interval.
    int created = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Emptied so that the exact list below holds only the lines of this failure.
        services.log.lines.clear();
        ASSERT_TRUE(network.FailLoad(AdFormat::Rewarded, c.code, "nothing here"));
        EXPECT_THAT(
            services.log.lines,
            ElementsAre("Load error string: Code: " + std::to_string(c.code) + ", Message: nothing here",
                        "code: " + std::to_string(c.code),
                        "HandleRewardedAdFailedToLoad event received with message: nothing here"));
        // While the last load has failed, ShowRewardAd answers with that error and shows nothing.
        EXPECT_EQ(admob->ShowRewardAd(), c.expected);
        EXPECT_EQ(services.log.lines.back(), AdmobControl::ToString(c.expected));

        runner.RunFor(29.0F);
        EXPECT_EQ(network.CreatedCount(AdFormat::Rewarded), created) << "no reload before the interval";
        // 29 s and 1.1 s together pass the interval of 30 s.
        runner.RunFor(1.1F);
        ++created;
        EXPECT_EQ(network.CreatedCount(AdFormat::Rewarded), created);
        // The new advert has been requested but has not arrived, so the old error still stands.
        // The next round of the loop fails this new load.
        EXPECT_EQ(admob->ShowRewardAd(), c.expected) << "the last error stays until a load succeeds";
    }

    ASSERT_TRUE(network.CompleteLoad(AdFormat::Rewarded));
    EXPECT_EQ(admob->ShowRewardAd(), REWARD_AD_ERROR::REWARD_AD_ERROR_OK);
    EXPECT_EQ(network.Latest(AdFormat::Rewarded)->shows, 1);
}

TEST_F(AdmobMngTest, WithNoIntervalAFailedLoadIsRetriedAtTheNextFrame) {
    // Changed before the first frame. With an interval of 0 the wait is over at once, but the
    // retry still needs a frame to run in.
    admob->REWARD_RELOAD_INTERVAL = 0.0F;
    runner.Step();
    ASSERT_TRUE(network.NoFill(AdFormat::Rewarded));
    runner.Step();
    EXPECT_EQ(network.CreatedCount(AdFormat::Rewarded), 2);
}

TEST_F(AdmobMngTest, AnErrorWhileTheAdvertIsOpenReadsAsNetwork) {
    runner.Step();
    network.CompleteLoad(AdFormat::Rewarded);
    ASSERT_EQ(admob->ShowRewardAd(), REWARD_AD_ERROR::REWARD_AD_ERROR_OK);
    ASSERT_TRUE(network.FailToShow("cannot show"));
    EXPECT_TRUE(LogHas("HandleRewardedAdFailedToShow event received with message: cannot show"));

    // One failure reads in two ways: polling the open advert gives NETWORK, while asking to show
    // again gives FAILTOSHOW.
    EXPECT_EQ(admob->GetRewardAdState(), REWARD_AD_ERROR::REWARD_AD_ERROR_NETWORK);
    EXPECT_EQ(admob->ShowRewardAd(), REWARD_AD_ERROR::REWARD_AD_ERROR_FAILTOSHOW);
}

TEST_F(AdmobMngTest, AnAdvertThatFailsToShowIsReloadedAtTheNextFrameLikeAClosedOne) {
    runner.Step();
    network.CompleteLoad(AdFormat::Rewarded);
    ASSERT_EQ(admob->ShowRewardAd(), REWARD_AD_ERROR::REWARD_AD_ERROR_OK);
    ASSERT_TRUE(network.FailToShow("cannot show"));
    EXPECT_EQ(network.CreatedCount(AdFormat::Rewarded), 1) << "the reload waits for the next frame";

    runner.Step();
    ASSERT_EQ(network.CreatedCount(AdFormat::Rewarded), 2);
    EXPECT_TRUE(network.Latest(AdFormat::Rewarded)->loading);
    // The replacement is still loading, so the error of the failed advert is the answer until
    // CompleteLoad.
    EXPECT_EQ(admob->ShowRewardAd(), REWARD_AD_ERROR::REWARD_AD_ERROR_FAILTOSHOW) << "until the reload lands";
    ASSERT_TRUE(network.CompleteLoad(AdFormat::Rewarded));
    EXPECT_EQ(admob->ShowRewardAd(), REWARD_AD_ERROR::REWARD_AD_ERROR_OK);
    // Latest is the replacement, so its one showing is separate from the failed advert's.
    EXPECT_EQ(network.Latest(AdFormat::Rewarded)->shows, 1);
    runner.Step(60);
    EXPECT_EQ(network.CreatedCount(AdFormat::Rewarded), 2) << "one reload per failure";
}

TEST_F(AdmobMngTest, ASecondBannerReplacesTheFirst) {
    runner.Step();
    admob->ShowAd(0);
    // False while the banner is loading, and true again after CompleteLoad.
    EXPECT_FALSE(admob->IsLoaded());
    admob->ShowAd(0);

    EXPECT_EQ(network.CreatedCount(AdFormat::Banner), 2);
    EXPECT_EQ(network.LiveCount(AdFormat::Banner), 1);
    // Record 0 is the rewarded advert loaded at start, so record 1 is the first banner.
    EXPECT_TRUE(network.records[1].destroyed);
    const auto* banner = network.Latest(AdFormat::Banner);
    EXPECT_EQ(banner->position, platform::AdPosition::Bottom);
    EXPECT_EQ(banner->size.width, platform::AdSize::FULL_WIDTH);
    EXPECT_EQ(banner->loadRequests, 1);
    EXPECT_FALSE(admob->IsLoaded());

    ASSERT_TRUE(network.CompleteLoad(AdFormat::Banner));
    EXPECT_TRUE(admob->IsLoaded());
    ASSERT_TRUE(network.Open(AdFormat::Banner));
    EXPECT_TRUE(LogHas("HandleAdOpened event received"));
    ASSERT_TRUE(network.Close(AdFormat::Banner));
    EXPECT_TRUE(LogHas("HandleAdClosed event received"));
    EXPECT_EQ(network.LiveCount(AdFormat::Banner), 1) << "a banner's own closed event does not remove it";

    admob->DestoryAd();
    EXPECT_EQ(network.LiveCount(AdFormat::Banner), 0);
    EXPECT_TRUE(network.Latest(AdFormat::Banner)->destroyed);
    // True again because no banner is left, as before the first ShowAd.
    EXPECT_TRUE(admob->IsLoaded());
}

TEST_F(AdmobMngTest, ABannerThatFailsToLoadIsRemoved) {
    runner.Step();
    admob->ShowAd(1);
    ASSERT_TRUE(network.FailLoad(AdFormat::Banner, platform::AD_ERROR_NETWORK));

    EXPECT_EQ(network.LiveCount(AdFormat::Banner), 0);
    EXPECT_TRUE(network.Latest(AdFormat::Banner)->destroyed);
    EXPECT_TRUE(admob->IsLoaded()) << "no banner left";
    // Two seconds of frames pass without a new banner; unlike a rewarded advert, a failed one has
    // to be asked for again with ShowAd.
    runner.Step(120);
    EXPECT_EQ(network.CreatedCount(AdFormat::Banner), 1) << "banners are not retried";
}

TEST_F(AdmobMngTest, BannerIdsOutsideTheListDoNothing) {
    runner.Step();
    // Valid banner ids are 0 and 1, so -1 and 2 lie just outside on either side. The single
    // interstitial makes 1 the first id too many.
    admob->ShowAd(-1);
    admob->ShowAd(2);
    admob->ShowInterstitialAd(1);
    EXPECT_EQ(network.CreatedCount(AdFormat::Banner), 0);
    EXPECT_EQ(network.CreatedCount(AdFormat::Interstitial), 0);
}

TEST_F(AdmobMngTest, AnInterstitialIsShownOnceLoadedAndRemovedWithTheBanner) {
    runner.Step();
    admob->ShowInterstitialAd(0);
    ASSERT_EQ(network.CreatedCount(AdFormat::Interstitial), 1);
    EXPECT_EQ(network.Latest(AdFormat::Interstitial)->unitId, ANDROID_SAMPLE_INTERSTITIAL);
    EXPECT_EQ(network.Latest(AdFormat::Interstitial)->shows, 0);

    ASSERT_TRUE(network.CompleteLoad(AdFormat::Interstitial));
    // The load event itself triggers the showing; no second call is needed.
    EXPECT_EQ(network.Latest(AdFormat::Interstitial)->shows, 1);

    // One call removes the interstitial as well as any banner.
    admob->DestoryAd();
    EXPECT_EQ(network.LiveCount(AdFormat::Interstitial), 0);
    EXPECT_TRUE(network.Latest(AdFormat::Interstitial)->destroyed);
}

TEST_F(AdmobMngTest, UnitListsFollowThePlatformAndTheTestAdvertFlag) {
    struct Case {
        const char* name;
        platform::RuntimePlatform platform;
        bool releaseBuild;
        bool debugTestAd;
        std::vector<std::string> banners;
        std::string reward;
    };
    // The release flag wins over the test flag: with both set, Android uses its configured ids. A
    // platform that is neither Android nor iOS gets sample ids even in a release build, with as
    // many banners as the Android list has.
    const std::vector<Case> cases = {
        {"android",
         platform::RuntimePlatform::Android,
         false,
         false,
         {"android-banner-0", "android-banner-1"},
         "android-reward-0"},
        {"android test",
         platform::RuntimePlatform::Android,
         false,
         true,
         {ANDROID_SAMPLE_BANNER, ANDROID_SAMPLE_BANNER},
         ANDROID_SAMPLE_REWARD},
        {"android release",
         platform::RuntimePlatform::Android,
         true,
         true,
         {"android-banner-0", "android-banner-1"},
         "android-reward-0"},
        {"ios", platform::RuntimePlatform::IPhonePlayer, false, false, {"ios-banner-0"}, "ios-reward-0"},
        {"ios test",
         platform::RuntimePlatform::IPhonePlayer,
         false,
         true,
         {IOS_SAMPLE_BANNER},
         IOS_SAMPLE_REWARD},
        {"other",
         platform::RuntimePlatform::Other,
         false,
         false,
         {ANDROID_SAMPLE_BANNER, ANDROID_SAMPLE_BANNER},
         ANDROID_SAMPLE_REWARD},
        {"other release",
         platform::RuntimePlatform::Other,
         true,
         false,
         {ANDROID_SAMPLE_BANNER, ANDROID_SAMPLE_BANNER},
         ANDROID_SAMPLE_REWARD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own services, network and scene, so counts start at zero. The scene is
        // declared last and therefore goes first, while the network its adverts belong to still
        // exists.
        platform::FakeServices fakes;
        fakes.device.platform = c.platform;
        platform::FakeAdNetwork ads;
        platform::Engine().ads = &ads;
        platform::Scene caseScene;
        auto& caseFlags = caseScene.CreateObject("BuildTargetManager").AddComponent<BuildTargetManager>();
        caseFlags.ReleaseBuild = c.releaseBuild;
        caseFlags.DebugTestAd = c.debugTestAd;
        auto& manager = caseScene.CreateObject("AdmobMng").AddComponent<AdmobMng>();
        // The fixture's manager serves only as a source of ids here; its scene is never stepped in
        // this test.
        manager.AndroidBannerUnitIDs = admob->AndroidBannerUnitIDs;
        manager.AndroidRewardedAdUnitIDs = admob->AndroidRewardedAdUnitIDs;
        manager.IOSBannerUnitIDs = admob->IOSBannerUnitIDs;
        manager.IOSRewardedAdUnitIDs = admob->IOSRewardedAdUnitIDs;
        // Platform, flags and lists are all set by now, because the manager chooses its units when
        // it starts.
        caseScene.Start();

        ASSERT_EQ(ads.CreatedCount(AdFormat::Rewarded), 1);
        EXPECT_EQ(ads.Latest(AdFormat::Rewarded)->unitId, c.reward);
        std::vector<std::string> banners;
        // Four tries are enough to run past the longest list, which has two ids; the first id that
        // makes no banner ends the count.
        for (int id = 0; id < 4; ++id) {
            const int before = ads.CreatedCount(AdFormat::Banner);
            manager.ShowAd(id);
            if (ads.CreatedCount(AdFormat::Banner) == before) {
                break;
            }
            banners.push_back(ads.Latest(AdFormat::Banner)->unitId);
        }
        EXPECT_EQ(banners, c.banners);
    }
}

TEST_F(AdmobMngTest, WithoutRewardedUnitsNothingIsLoaded) {
    // Cleared before the first frame, so the manager finds no rewarded unit to load when it
    // starts.
    admob->AndroidRewardedAdUnitIDs.clear();
    runner.Step(5);
    EXPECT_EQ(network.CreatedCount(AdFormat::Rewarded), 0);
    // The same pair of answers as for an advert that is still loading: OK, then CLOSED, with
    // nothing shown. Banners are not affected by the missing list.
    EXPECT_EQ(admob->ShowRewardAd(), REWARD_AD_ERROR::REWARD_AD_ERROR_OK);
    EXPECT_EQ(admob->GetRewardAdState(), REWARD_AD_ERROR::REWARD_AD_ERROR_CLOSED);
    EXPECT_THAT(BannerUnits(), ElementsAre(ANDROID_SAMPLE_BANNER, ANDROID_SAMPLE_BANNER));
}

TEST_F(AdmobMngTest, OnTheLocalNetworkTheBannerAndTheRewardShowInTheScene) {
    // The fake is taken away first, so the placeholders of the local network do the work in this
    // test.
    platform::Engine().ads = nullptr;
    auto& local = platform::LocalAdNetwork::Create(scene);
    runner.Step();
    // Gives the local network time to finish loading the rewarded advert; the same 0.6 s is
    // allowed for the banner and for the reload below.
    runner.RunFor(0.6F);

    admob->ShowAd(0);
    runner.RunFor(0.6F);
    EXPECT_TRUE(admob->IsLoaded());
    EXPECT_EQ(platform::UIGroup::EffectiveAlpha(*local.BannerPanel), 1.0F);

    ASSERT_EQ(admob->ShowRewardAd(), REWARD_AD_ERROR::REWARD_AD_ERROR_OK);
    runner.RunFor(1.0F);
    EXPECT_EQ(admob->GetRewardAdState(), REWARD_AD_ERROR::REWARD_AD_ERROR_OPENING);
    EXPECT_TRUE(LogHas("HandleRewardedAdAdOpened event received"));
    // Together with the second before it, the advert has been open long enough for the reward to
    // be earned and for its close button to answer.
    runner.RunFor(4.5F);
    ASSERT_TRUE(runner.Tap("AdClose"));
    runner.Step();
    EXPECT_EQ(admob->GetRewardAdState(), REWARD_AD_ERROR::REWARD_AD_ERROR_OK);
    EXPECT_EQ(admob->GetRewardAdState(), REWARD_AD_ERROR::REWARD_AD_ERROR_CLOSED);

    admob->DestoryAd();
    EXPECT_EQ(platform::UIGroup::EffectiveAlpha(*local.BannerPanel), 0.0F);
    runner.RunFor(0.6F);
    EXPECT_EQ(admob->ShowRewardAd(), REWARD_AD_ERROR::REWARD_AD_ERROR_OK) << "reloaded after the closing";
    // OK alone would not prove a showing, since it is also the answer while an advert is loading.
    EXPECT_TRUE(local.IsFullScreenShown());
}

TEST(AdmobMngInAppScene, TheBannerPlaceholderIsDrawnOverTheWholeScene) {
    platform::FakeServices services;
    const testing_support::TemporaryDirectory root("soroban-ads");
    services.device.applicationDataPath = root.path();
    // Makes the storage take its base path from the temporary directory just set, so the app's
    // records are written there.
    ApolicationData::ResetBasePathForTesting();
    {
        // The scene lives in an inner block, so it is gone before the base path is reset and
        // before the temporary directory is removed.
        platform::Scene scene;
        app::BuildAppScene(scene);
        headless::HeadlessRunner runner(scene);
        runner.Step();
        auto* admob = scene.Find("AdmobMng")->GetComponent<AdmobMng>();
        auto* local = scene.Find("AdNetwork")->GetComponent<platform::LocalAdNetwork>();
        ASSERT_NE(admob, nullptr);
        ASSERT_NE(local, nullptr);
        EXPECT_EQ(platform::Engine().ads, local);

        admob->ShowAd(0);
        runner.RunFor(0.6F);
        EXPECT_EQ(platform::UIGroup::EffectiveAlpha(*local->BannerPanel), 1.0F);
        // The point lies low on the screen, where the banner sits. Getting the banner panel back
        // means that no other element of the app covers it there.
        EXPECT_EQ(scene.HitTestUI(runner.WorldToScreen({0.0F, -600.0F, 0.0F})), local->BannerPanel);
        const auto& order = scene.DrawOrder();
        EXPECT_EQ(order.back()->transform().parent()->gameObject().name(), "AdFullScreen")
            << "the placeholders come last in drawing order";
        admob->DestoryAd();
        EXPECT_EQ(platform::UIGroup::EffectiveAlpha(*local->BannerPanel), 0.0F);
    }
    // Forgets the temporary path, so that later tests do not use a directory that no longer
    // exists.
    ApolicationData::ResetBasePathForTesting();
}

} // namespace
