#pragma once

#include "ads/REWARD_AD_ERROR.h"
#include "platform/Component.h"
#include "platform/ads/IAdNetwork.h"

#include <memory>
#include <string>
#include <vector>

class BuildTargetManager;

namespace AdmobControl {

/// The one component that talks to the ad network: a banner while a result is shown, an
/// interstitial on request, and one rewarded advert kept loaded for the daily quota, reloaded after
/// every showing or failure to show and retried every REWARD_RELOAD_INTERVAL seconds after a failed
/// load. The network's
/// events only set the flags and codes that the quota dialog polls.
class AdmobMng : public platform::Component {
public:
    enum class REWARD_AD_STATE {
        REWARD_AD_STATE_CLOSED = 0,
        REWARD_AD_STATE_OPENING = 1,
        REWARD_AD_STATE_OPENED = 2,
    };

    std::vector<std::string> AndroidBannerUnitIDs;
    std::vector<std::string> AndroidInterstitialUnitIDs;
    std::vector<std::string> AndroidRewardedAdUnitIDs;
    std::vector<std::string> IOSBannerUnitIDs;
    std::vector<std::string> IOSInterstitialUnitIDs;
    std::vector<std::string> IOSRewardedAdUnitIDs;

private:
    std::unique_ptr<platform::IBannerView> _bannerView;
    bool _isLoaded = false;
    bool _isAdEnabled = false;
    std::vector<std::string> _bannerUnitIds;
    std::vector<std::string> _interstitialUnitIds;
    std::vector<std::string> _rewardUnitIds;
    const std::string _androidSampleAdBanner = "ca-app-pub-3940256099942544/6300978111";
    const std::string _androidSampleAdInterstitial = "ca-app-pub-3940256099942544/1033173712";
    const std::string _androidSampleAdReward = "ca-app-pub-3940256099942544/5224354917";
    const std::string _iOSSampleAdBanner = "ca-app-pub-3940256099942544/2934735716";
    const std::string _iOSSampleAdInterstitial = "ca-app-pub-3940256099942544/4411468910";
    const std::string _iOSSampleAdReward = "ca-app-pub-3940256099942544/1712485313";
    std::unique_ptr<platform::IInterstitialAd> interstitial;
    std::unique_ptr<platform::IRewardedAd> rewardedAd;
    bool isRewarded = false;
    bool rewardedAdRetry = false;

public:
    /// Seconds to wait before reloading after a failed load; 0 retries at the next frame.
    float REWARD_RELOAD_INTERVAL = 0.0F;

private:
    float intervaltime = 0.0F;
    REWARD_AD_STATE _rewardedAdState = REWARD_AD_STATE::REWARD_AD_STATE_CLOSED;
    REWARD_AD_ERROR _rewardedAdLastError = REWARD_AD_ERROR::REWARD_AD_ERROR_OK;
    BuildTargetManager* _buildTarget = nullptr;
    platform::IAdNetwork* _network = nullptr;

public:
    void Awake() override;
    /// Builds the unit lists for the platform and enables adverts, then starts the network and the
    /// first rewarded load. Adverts stay disabled when no ad network is installed.
    void Start() override;
    /// The reload timer of the rewarded advert.
    void Update() override;
    bool AtRest() const override { return !rewardedAdRetry; }

    /// Shows a banner from banner unit `id`, replacing the current one; out-of-range ids do nothing.
    void ShowAd(int id);
    /// Loads an interstitial from interstitial unit `id` and shows it once it has loaded.
    void ShowInterstitialAd(int id);
    /// Removes the banner and the interstitial.
    void DestoryAd();
    /// True when adverts are disabled, there is no banner, or the last request has finished loading.
    bool IsLoaded() const;
    void LoadRewardAd();
    REWARD_AD_ERROR ShowRewardAd();
    /// The outcome of a shown rewarded advert: OK once for an earned reward, CLOSED once it is off
    /// screen, NETWORK for an error while it is on screen, otherwise OPENING.
    REWARD_AD_ERROR GetRewardAdState();
    bool IsRewarded() const { return isRewarded; }

    void HandleAdLoaded(const platform::AdEventArgs& args);
    void HandleAdFailedToLoad(const platform::AdError& error);
    void HandleAdOpened(const platform::AdEventArgs& args);
    void HandleAdClosed(const platform::AdEventArgs& args);
    void HandleRewardAdLoaded(const platform::AdEventArgs& args);
    void HandleRewardAdFailedToLoad(const platform::AdError& error);
    void HandleRewardedAdAdOpened(const platform::AdEventArgs& args);
    void HandleRewardedAdFailedToShow(const platform::AdError& error);
    void HandleUserEarnedReward(const platform::Reward& reward);
    void HandleRewardedAdAdClosed(const platform::AdEventArgs& args);

private:
    void BuildUnitIds(const std::vector<std::string>& banners, const std::vector<std::string>& interstitials,
                      const std::vector<std::string>& rewards);
    void BuildSampleUnitIds(const std::vector<std::string>& banners,
                            const std::vector<std::string>& interstitials,
                            const std::vector<std::string>& rewards, const std::string& sampleBanner,
                            const std::string& sampleInterstitial, const std::string& sampleReward);
    void DestroyBanner();
    void DestroyInterstitial();
};

} // namespace AdmobControl
