/*
 * Shows banner, interstitial and rewarded adverts through the platform's ad network and reports
 * their progress to callers that poll. Start picks the unit ids for the platform, takes the
 * network and loads the first rewarded advert; banners and interstitials are created when asked
 * for. Network events arrive in the Handle methods, which only record state or drop adverts, apart
 * from showing a loaded interstitial. Rewarded adverts are kept in supply by Update, which reloads
 * one once rewardedAdRetry is set and intervaltime has reached REWARD_RELOAD_INTERVAL.
 */
#include "ads/AdmobMng.h"

#include "platform/Services.h"
#include "storage/FloatChars.h"
#include "ui/BuildTargetManager.h"

#include <charconv>

namespace AdmobControl {
namespace {

// With two units in the list, ids 0 and 1 pass while -1 and 2 are refused; an empty list refuses
// every id.
bool IsIndexOf(int id, const std::vector<std::string>& list) {
    return id >= 0 && static_cast<std::size_t>(id) < list.size();
}

/// Shortest decimal form that reads back as the same value: 10 for 10.0, 2.5 for 2.5.
std::string Decimal(double value) {
    char buffer[32];
    // The text ends at result.ptr, so the string is built from that range and needs no terminator.
    const auto result = FloatChars::ToChars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

} // namespace

void AdmobMng::Awake() {
    _buildTarget = BuildTargetManager::Find(*this);
}

void AdmobMng::Start() {
    const platform::IDevice* device = platform::Engine().device;
    const platform::RuntimePlatform runtime =
        device != nullptr ? device->Platform() : platform::RuntimePlatform::Other;
    const bool debugTestAd = _buildTarget != nullptr && _buildTarget->DebugTestAd;
    // Real Android units are used only with DebugTestAd off. A missing BuildTargetManager counts
    // as off, so it leads to real units on Android and iOS.
    if (runtime == platform::RuntimePlatform::Android && !debugTestAd) {
        BuildUnitIds(AndroidBannerUnitIDs, AndroidInterstitialUnitIDs, AndroidRewardedAdUnitIDs);
    } else if (runtime == platform::RuntimePlatform::IPhonePlayer) {
        if (debugTestAd) {
            BuildSampleUnitIds(IOSBannerUnitIDs, IOSInterstitialUnitIDs, IOSRewardedAdUnitIDs,
                               _iOSSampleAdBanner, _iOSSampleAdInterstitial, _iOSSampleAdReward);
        } else {
            BuildUnitIds(IOSBannerUnitIDs, IOSInterstitialUnitIDs, IOSRewardedAdUnitIDs);
        }
    } else {
        // Android in test-advert mode, and every other platform whatever the flag says.
        BuildSampleUnitIds(AndroidBannerUnitIDs, AndroidInterstitialUnitIDs, AndroidRewardedAdUnitIDs,
                           _androidSampleAdBanner, _androidSampleAdInterstitial, _androidSampleAdReward);
    }

    _network = platform::Engine().ads;
    // _isAdEnabled is set only past this point, and the other methods test it before they use
    // _network, so that test also guards against a null network.
    if (_network == nullptr) {
        return;
    }
    _isAdEnabled = true;
    // The callback is empty: the first rewarded load starts straight away and does not wait for
    // initialisation to report back.
    _network->Initialize([] {});
    // Has to follow the unit id setup above, since it takes its id from _rewardUnitIds.
    LoadRewardAd();
}

void AdmobMng::Update() {
    if (!rewardedAdRetry) {
        return;
    }
    // Time builds up only while a retry is pending. The handlers choose the wait by presetting
    // intervaltime: 0 means a full interval, REWARD_RELOAD_INTERVAL means the next frame.
    intervaltime += DeltaTime();
    if (intervaltime >= REWARD_RELOAD_INTERVAL) {
        LoadRewardAd();
        rewardedAdRetry = false;
        intervaltime = 0.0F;
    }
}

void AdmobMng::ShowAd(int id) {
    if (!_isAdEnabled || !IsIndexOf(id, _bannerUnitIds)) {
        return;
    }
    // At most one banner is held, so the old one is destroyed before its replacement is created. A
    // refused id returns earlier and leaves the current banner in place.
    DestroyBanner();
    const platform::AdSize size = _network->AnchoredAdaptiveBannerSize(platform::AdSize::FULL_WIDTH);
    _bannerView = _network->CreateBannerView(_bannerUnitIds[static_cast<std::size_t>(id)], size,
                                             platform::AdPosition::Bottom);
    // The listeners capture this, so the manager must outlive the events of the adverts it
    // creates.
    _bannerView->onAdLoaded.AddListener([this](const platform::AdEventArgs& args) { HandleAdLoaded(args); });
    _bannerView->onAdFailedToLoad.AddListener(
        [this](const platform::AdError& error) { HandleAdFailedToLoad(error); });
    _bannerView->onAdOpening.AddListener([this](const platform::AdEventArgs& args) { HandleAdOpened(args); });
    _bannerView->onAdClosed.AddListener([this](const platform::AdEventArgs& args) { HandleAdClosed(args); });
    // Cleared before LoadAd, so a load event that arrives during the call is not overwritten.
    _isLoaded = false;
    _bannerView->LoadAd(platform::AdRequest{});
}

// Starts the load only; the advert appears when HandleAdLoaded finds it ready. It shares _isLoaded
// with the banner, so a banner already on screen reads as not loaded until an advert's load event
// comes.
void AdmobMng::ShowInterstitialAd(int id) {
    if (!_isAdEnabled || !IsIndexOf(id, _interstitialUnitIds)) {
        return;
    }
    DestroyInterstitial();
    interstitial = _network->CreateInterstitialAd(_interstitialUnitIds[static_cast<std::size_t>(id)]);
    interstitial->onAdLoaded.AddListener([this](const platform::AdEventArgs& args) { HandleAdLoaded(args); });
    interstitial->onAdFailedToLoad.AddListener(
        [this](const platform::AdError& error) { HandleAdFailedToLoad(error); });
    interstitial->onAdOpening.AddListener(
        [this](const platform::AdEventArgs& args) { HandleAdOpened(args); });
    interstitial->onAdClosed.AddListener([this](const platform::AdEventArgs& args) { HandleAdClosed(args); });
    _isLoaded = false;
    interstitial->LoadAd(platform::AdRequest{});
}

// Removes the banner and the interstitial; the rewarded advert and its retry timer carry on.
void AdmobMng::DestoryAd() {
    if (!_isAdEnabled) {
        return;
    }
    DestroyBanner();
    DestroyInterstitial();
    _isLoaded = true;
}

bool AdmobMng::IsLoaded() const {
    // Also true when there is nothing to wait for: adverts are off or no banner exists. An
    // interstitial loading without a banner therefore reads as loaded.
    return !_isAdEnabled || _bannerView == nullptr || _isLoaded;
}

void AdmobMng::LoadRewardAd() {
    // Without a rewarded unit there is nothing to load; ShowRewardAd then never finds an advert.
    if (!_isAdEnabled || _rewardUnitIds.empty()) {
        return;
    }
    // Only the first rewarded unit is used, however many are configured. The assignment replaces
    // the advert held before, whether or not it was shown.
    rewardedAd = _network->CreateRewardedAd(_rewardUnitIds.front());
    rewardedAd->onAdLoaded.AddListener(
        [this](const platform::AdEventArgs& args) { HandleRewardAdLoaded(args); });
    rewardedAd->onAdFailedToLoad.AddListener(
        [this](const platform::AdError& error) { HandleRewardAdFailedToLoad(error); });
    rewardedAd->onAdOpening.AddListener(
        [this](const platform::AdEventArgs& args) { HandleRewardedAdAdOpened(args); });
    rewardedAd->onAdClosed.AddListener(
        [this](const platform::AdEventArgs& args) { HandleRewardedAdAdClosed(args); });
    rewardedAd->onUserEarnedReward.AddListener(
        [this](const platform::Reward& reward) { HandleUserEarnedReward(reward); });
    rewardedAd->onAdFailedToShow.AddListener(
        [this](const platform::AdError& error) { HandleRewardedAdFailedToShow(error); });
    // Comes after the listeners are attached, so that no event of this load can be missed.
    rewardedAd->LoadAd(platform::AdRequest{});
}

REWARD_AD_ERROR AdmobMng::ShowRewardAd() {
    if (!_isAdEnabled) {
        return REWARD_AD_ERROR::REWARD_AD_ERROR_NOTSUPPORTTED;
    }
    // When no loaded advert is at hand nothing is shown, and the caller gets _rewardedAdLastError,
    // which the load and show handlers keep up to date.
    if (rewardedAd != nullptr && rewardedAd->IsLoaded()) {
        rewardedAd->Show();
        _rewardedAdState = REWARD_AD_STATE::REWARD_AD_STATE_OPENING;
        platform::Log(ToString(REWARD_AD_ERROR::REWARD_AD_ERROR_OK));
        return REWARD_AD_ERROR::REWARD_AD_ERROR_OK;
    }
    platform::Log(ToString(_rewardedAdLastError));
    return _rewardedAdLastError;
}

REWARD_AD_ERROR AdmobMng::GetRewardAdState() {
    // The reward is tested before the closed state and is handed out once. After a user earns a
    // reward and closes the advert, the first call returns OK and the next returns CLOSED, so a
    // caller must act on the OK when it gets it.
    if (isRewarded) {
        isRewarded = false;
        return REWARD_AD_ERROR::REWARD_AD_ERROR_OK;
    }
    // The closed state lasts until ShowRewardAd sets OPENING for another advert.
    if (_rewardedAdState == REWARD_AD_STATE::REWARD_AD_STATE_CLOSED) {
        return REWARD_AD_ERROR::REWARD_AD_ERROR_CLOSED;
    }
    // Any stored error is reported as NETWORK here, including NOFILL and FAILTOSHOW; the exact one
    // comes from ShowRewardAd.
    if (_rewardedAdLastError != REWARD_AD_ERROR::REWARD_AD_ERROR_OK) {
        return REWARD_AD_ERROR::REWARD_AD_ERROR_NETWORK;
    }
    return REWARD_AD_ERROR::REWARD_AD_ERROR_OPENING;
}

void AdmobMng::HandleAdLoaded(const platform::AdEventArgs& /*args*/) {
    _isLoaded = true;
    // Banner and interstitial share this handler, so the interstitial is asked whether it is ready
    // before it is shown.
    if (interstitial != nullptr && interstitial->IsLoaded()) {
        interstitial->Show();
    }
}

void AdmobMng::HandleAdFailedToLoad(const platform::AdError& /*error*/) {
    // A failure of either advert drops both. With the banner gone, IsLoaded returns true although
    // the flag is false, so a caller polling it does not wait forever.
    _isLoaded = false;
    DestroyBanner();
    DestroyInterstitial();
}

void AdmobMng::HandleAdOpened(const platform::AdEventArgs& /*args*/) {
    platform::Log("HandleAdOpened event received");
}

void AdmobMng::HandleAdClosed(const platform::AdEventArgs& /*args*/) {
    platform::Log("HandleAdClosed event received");
}

void AdmobMng::HandleRewardAdLoaded(const platform::AdEventArgs& args) {
    // Every start loads the rewarded advert: a line a user would see each time belongs to the debug log.
    platform::DebugLog("HandleRewardAdLoaded event received with message: " + args.ToString());
    // A good load wipes the earlier failure and cancels the pending retry, so Update does not
    // replace the advert that has just arrived.
    _rewardedAdLastError = REWARD_AD_ERROR::REWARD_AD_ERROR_OK;
    rewardedAdRetry = false;
}

void AdmobMng::HandleRewardAdFailedToLoad(const platform::AdError& error) {
    platform::Log("Load error string: " + error.ToString());
    platform::Log("code: " + std::to_string(error.code));
    platform::Log("HandleRewardedAdFailedToLoad event received with message: " + error.message);
    // Codes 0 and 2 become NETWORK and any other code becomes NOFILL, so code 3, for example,
    // gives NOFILL.
    _rewardedAdLastError = error.code == 0 || error.code == 2 ? REWARD_AD_ERROR::REWARD_AD_ERROR_NETWORK
                                                              : REWARD_AD_ERROR::REWARD_AD_ERROR_NOFILL;
    rewardedAdRetry = true;
    // A failed load waits a full interval before the next attempt, which keeps repeated failures
    // from asking the network every frame.
    intervaltime = 0.0F;
}

void AdmobMng::HandleRewardedAdAdOpened(const platform::AdEventArgs& /*args*/) {
    platform::Log("HandleRewardedAdAdOpened event received");
}

void AdmobMng::HandleRewardedAdFailedToShow(const platform::AdError& error) {
    platform::Log("HandleRewardedAdFailedToShow event received with message: " + error.message);
    _rewardedAdLastError = REWARD_AD_ERROR::REWARD_AD_ERROR_FAILTOSHOW;
    // No close event follows a failed show: without a reload here every later show would fail too.
    rewardedAdRetry = true;
    intervaltime = REWARD_RELOAD_INTERVAL;
}

void AdmobMng::HandleUserEarnedReward(const platform::Reward& reward) {
    platform::Log("HandleRewardedAdRewarded event received for " + Decimal(reward.amount) + " " +
                  reward.type);
    // Only the fact of the reward is kept, for GetRewardAdState to collect; amount and type go to
    // the log alone.
    isRewarded = true;
}

void AdmobMng::HandleRewardedAdAdClosed(const platform::AdEventArgs& /*args*/) {
    platform::Log("HandleRewardedAdClosed event received");
    rewardedAdRetry = true;
    // The timer starts already full, so the next Update reloads. The closed advert is thus
    // replaced from the frame loop and not inside its own event.
    intervaltime = REWARD_RELOAD_INTERVAL;
    _rewardedAdState = REWARD_AD_STATE::REWARD_AD_STATE_CLOSED;
}

void AdmobMng::BuildUnitIds(const std::vector<std::string>& banners,
                            const std::vector<std::string>& interstitials,
                            const std::vector<std::string>& rewards) {
    // Ids are appended in their configured order, so the id given to ShowAd or ShowInterstitialAd
    // is the position in the configured list.
    _bannerUnitIds.insert(_bannerUnitIds.end(), banners.begin(), banners.end());
    _interstitialUnitIds.insert(_interstitialUnitIds.end(), interstitials.begin(), interstitials.end());
    _rewardUnitIds.insert(_rewardUnitIds.end(), rewards.begin(), rewards.end());
}

void AdmobMng::BuildSampleUnitIds(const std::vector<std::string>& banners,
                                  const std::vector<std::string>& interstitials,
                                  const std::vector<std::string>& rewards, const std::string& sampleBanner,
                                  const std::string& sampleInterstitial, const std::string& sampleReward) {
    // Adds the sample id once per configured unit, so the same indexes stay valid in test mode:
    // three banners give three copies and id 2 still works. An empty list stays empty, so a kind
    // of advert with no configured unit has none in test mode either.
    _bannerUnitIds.insert(_bannerUnitIds.end(), banners.size(), sampleBanner);
    _interstitialUnitIds.insert(_interstitialUnitIds.end(), interstitials.size(), sampleInterstitial);
    _rewardUnitIds.insert(_rewardUnitIds.end(), rewards.size(), sampleReward);
}

void AdmobMng::DestroyBanner() {
    if (_bannerView != nullptr) {
        // Destroy is called on the advert before the pointer is dropped; the null pointer
        // afterwards is what IsLoaded reads as no banner, and it makes a second call harmless.
        _bannerView->Destroy();
        _bannerView.reset();
    }
}

void AdmobMng::DestroyInterstitial() {
    if (interstitial != nullptr) {
        interstitial->Destroy();
        interstitial.reset();
    }
}

} // namespace AdmobControl
