/*
 * Checks the pop-up that offers a rewarded advert once the daily quota is used up: which of its
 * four dialogs shows after an outcome, and whether the quota is lifted. A click goes through the
 * advert manager to a fake network, where the tests complete loads, earn rewards and close adverts
 * by hand. Some outcomes are known at the click and show at once. The others reach the window on a
 * later frame, so the runner must step before they are checked.
 */
#include "ads/RewardNoticeWindow.h"

#include "ads/AdmobMng.h"
#include "ads/RewardData.h"
#include "platform/fakes/FakeAdNetwork.h"
#include "platform/ui/UIGroup.h"
#include "storage/RecordDirFixture.h"
#include "ui/PopupWindow.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::AdFormat;
using platform::GameObject;

/// The notice pop-up with its four dialogs, the advert manager on a fake network, and a quota used
/// up for today.
class RewardNoticeWindowTest : public testing_support::RecordDirFixture {
protected:
    RewardNoticeWindowTest() {
        // Installed before the scene starts, so that the manager's first load already goes to the
        // fake network.
        platform::Engine().ads = &network;
        auto& admob = scene.CreateObject("AdmobMng").AddComponent<AdmobControl::AdmobMng>();
        admob.AndroidRewardedAdUnitIDs = {"android-reward-0"};
        reward = &scene.CreateObject("RewardData").AddComponent<RewardData>();

        // The dialogs are children of the window, and their names are what Shown reports.
        GameObject& window = Panel("RewardNoticeWindow", nullptr);
        noFill = &Panel("NoFill", &window);
        error = &Panel("Error", &window);
        offer = &Panel("Offer", &window);
        rewarded = &Panel("Rewarded", &window);
        notice = &window.AddComponent<RewardNoticeWindow>();
        notice->AdmobMng = &admob.gameObject();
        notice->RewardData = &reward->gameObject();
        notice->RewardedNoFillDialog = noFill;
        notice->RewardedErrorDialog = error;
        notice->RewardDialog = offer;
        notice->RewardedDialog = rewarded;
        popup = &window.AddComponent<PopupWindow>();
        popup->BackGround = &Panel("Background", &window);
    }

    GameObject& Panel(const std::string& name, GameObject* parent) {
        GameObject& object = scene.CreateObject(name, parent);
        // The group supplies the alpha by which Shown decides whether a dialog is visible.
        object.AddComponent<platform::UIGroup>();
        return object;
    }

    /// Starts the scene and uses up today's quota.
    void StartLocked() {
        // The first step starts the components; the record has to be loaded before tests are
        // counted against it.
        runner.Step();
        for (int i = 0; i < RewardData::LOCK_COUNT; ++i) {
            reward->AddContentsLockCount();
        }
        ASSERT_TRUE(reward->IsContentsLocked());
    }

    /// Names of the dialogs on show.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (GameObject* dialog : {noFill, error, offer, rewarded}) {
            if (dialog->GetComponent<platform::UIGroup>()->alpha() > 0.0F) {
                names.push_back(dialog->name());
            }
        }
        return names;
    }

    // Declared after the fixture's scene, so it goes first; adverts still held then are detached.
    platform::FakeAdNetwork network;
    RewardData* reward = nullptr;
    RewardNoticeWindow* notice = nullptr;
    PopupWindow* popup = nullptr;
    GameObject* noFill = nullptr;
    GameObject* error = nullptr;
    GameObject* offer = nullptr;
    GameObject* rewarded = nullptr;
};

TEST_F(RewardNoticeWindowTest, StartsOnTheOfferAndEveryOpenStartsThereAgain) {
    StartLocked();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Offer"});

    notice->OnClickShowReward(); // Nothing loaded or failed yet: the advert never shows.
    runner.Step();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error"});

    // Opening again replaces the error left by the last attempt with the offer.
    notice->OpenWindow();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Offer"});
    EXPECT_TRUE(popup->IsOpening);
}

TEST_F(RewardNoticeWindowTest, AnEarnedRewardAfterALongWatchLiftsTheQuota) {
    StartLocked();
    // The load was requested when the scene started, and it stays pending until the test completes
    // it.
    ASSERT_TRUE(network.CompleteLoad(AdFormat::Rewarded));
    notice->OnClickShowReward();
    EXPECT_TRUE(Shown().empty()); // The advert covers the screen.
    EXPECT_EQ(network.Latest(AdFormat::Rewarded)->shows, 1);

    runner.RunFor(120.0F); // The window waits as long as the advert stays open.
    EXPECT_TRUE(notice->IsWaitingRewarded());
    EXPECT_TRUE(Shown().empty());

    // The reward alone ends the wait, while the advert is still open.
    network.EarnReward();
    runner.Step();
    EXPECT_FALSE(notice->IsWaitingRewarded());
    EXPECT_EQ(Shown(), std::vector<std::string>{"Rewarded"});
    EXPECT_FALSE(reward->IsContentsLocked());
    reward->AddContentsLockCount(); // Nothing is counted during the reward period.
    reward->AddContentsLockCount();
    reward->AddContentsLockCount();
    EXPECT_FALSE(reward->IsContentsLocked());

    // The close that follows an earned reward must not be taken for an advert ended early, which
    // would bring up the error.
    network.Close(AdFormat::Rewarded);
    runner.Step(2);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Rewarded"}); // The outcome has been told once.
}

TEST_F(RewardNoticeWindowTest, AnAdvertThatEndsWithoutARewardShowsTheErrorAndKeepsTheLock) {
    struct Case {
        const char* name;
        std::function<void(platform::FakeAdNetwork&)> outcome;
    };
    // Both cases end in a close with no reward. In the second the advert never appeared at all,
    // yet the window has to treat them alike.
    const Case cases[] = {
        {"closed early",
         [](platform::FakeAdNetwork& n) {
             n.Close(AdFormat::Rewarded);
         }},
        {"failed to show",
         [](platform::FakeAdNetwork& n) {
             n.FailToShow();
             n.Close(AdFormat::Rewarded);
         }},
    };
    StartLocked();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes back to the offer, since the case before left the error on show.
        notice->OpenWindow();
        runner.Step(2); // A closed advert is reloaded at the next frame.
        ASSERT_TRUE(network.CompleteLoad(AdFormat::Rewarded));
        notice->OnClickShowReward();
        // A frame passes with the advert open and the window still waits, so it is the outcome
        // below that ends the wait.
        runner.Step();
        ASSERT_TRUE(notice->IsWaitingRewarded());

        c.outcome(network);
        runner.Step();
        EXPECT_FALSE(notice->IsWaitingRewarded());
        EXPECT_EQ(Shown(), std::vector<std::string>{"Error"});
        EXPECT_TRUE(reward->IsContentsLocked());
    }
}

TEST_F(RewardNoticeWindowTest, WithNoAdvertToBeHadTheQuotaIsLiftedAtOnce) {
    StartLocked();
    // No fill means that the network has no advert to give. The user cannot earn the reward then,
    // so the quota is lifted without one, unlike after a load error.
    ASSERT_TRUE(network.NoFill(AdFormat::Rewarded));
    notice->OnClickShowReward();
    EXPECT_FALSE(notice->IsWaitingRewarded());
    EXPECT_EQ(Shown(), std::vector<std::string>{"NoFill"});
    EXPECT_FALSE(reward->IsContentsLocked());
}

TEST_F(RewardNoticeWindowTest, AFailedLoadOrAdvertsNotEnabledShowTheErrorAtOnce) {
    StartLocked();
    // A network error is not a lack of adverts, so the lock stays.
    ASSERT_TRUE(network.FailLoad(AdFormat::Rewarded, platform::AD_ERROR_NETWORK));
    notice->OnClickShowReward();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error"});
    EXPECT_TRUE(reward->IsContentsLocked());

    // Reopening puts the offer back first, so the error checked below comes from the second click.
    notice->OpenWindow();
    // With no manager to ask, the click ends in the error straight away instead of waiting.
    notice->AdmobMng = nullptr;
    notice->OnClickShowReward();
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error"});
    EXPECT_TRUE(reward->IsContentsLocked());
}

TEST_F(RewardNoticeWindowTest, TheRequestIsLogged) {
    StartLocked();
    notice->OnClickShowReward();
    // The whole log is searched, because other components may write to it as well.
    const auto& lines = services.log.lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "OnClickShowReward"), lines.end());
}

} // namespace
