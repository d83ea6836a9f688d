#pragma once

#include "platform/EventSink.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// Load error codes of the ad network.
constexpr int AD_ERROR_INTERNAL = 0;
constexpr int AD_ERROR_INVALID_REQUEST = 1;
constexpr int AD_ERROR_NETWORK = 2;
constexpr int AD_ERROR_NO_FILL = 3;

/// What an advert is asked for with. The app asks with no targeting at all.
struct AdRequest {};

/// A failed load or show.
struct AdError {
    int code = AD_ERROR_INTERNAL;
    std::string message;

    /// The error as one line, for logs.
    std::string ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }
};

/// What the loaded, opening and closed events carry.
struct AdEventArgs {
    std::string unitId;

    std::string ToString() const { return "AdEventArgs(unitId: " + unitId + ")"; }
};

/// What a rewarded advert grants once it has been watched.
struct Reward {
    std::string type;
    double amount = 0.0;
};

/// A banner's size in the screen's reference units; FULL_WIDTH asks for the width of the screen.
struct AdSize {
    static constexpr int FULL_WIDTH = -1;
    int width = FULL_WIDTH;
    int height = 0;
};

enum class AdPosition { Top, Bottom };

enum class AdFormat { Banner, Interstitial, Rewarded };

// Every event of an advert is raised later than the call that caused it, from the network's own
// step, never from inside a call on the advert. A listener may release the advert that raises the
// event; the network touches it no more after that. Releasing an advert (its owner's pointer going
// away) silences all its events.

/// A banner: shown as soon as it has loaded, until it is destroyed.
class IBannerView {
public:
    virtual ~IBannerView() = default;

    EventSink<const AdEventArgs&> onAdLoaded{_onAdLoaded};
    EventSink<const AdError&> onAdFailedToLoad{_onAdFailedToLoad};
    EventSink<const AdEventArgs&> onAdOpening{_onAdOpening};
    EventSink<const AdEventArgs&> onAdClosed{_onAdClosed};

    virtual void LoadAd(const AdRequest& request) = 0;
    /// Removes the banner from the screen for good.
    virtual void Destroy() = 0;

protected:
    Event<const AdEventArgs&> _onAdLoaded;
    Event<const AdError&> _onAdFailedToLoad;
    Event<const AdEventArgs&> _onAdOpening;
    Event<const AdEventArgs&> _onAdClosed;
};

/// A full-screen advert shown on request once it has loaded.
class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;

    EventSink<const AdEventArgs&> onAdLoaded{_onAdLoaded};
    EventSink<const AdError&> onAdFailedToLoad{_onAdFailedToLoad};
    EventSink<const AdEventArgs&> onAdOpening{_onAdOpening};
    EventSink<const AdEventArgs&> onAdClosed{_onAdClosed};

    virtual void LoadAd(const AdRequest& request) = 0;
    /// True from a successful load until it is shown.
    virtual bool IsLoaded() const = 0;
    /// Shows a loaded advert; does nothing otherwise.
    virtual void Show() = 0;
    virtual void Destroy() = 0;

protected:
    Event<const AdEventArgs&> _onAdLoaded;
    Event<const AdError&> _onAdFailedToLoad;
    Event<const AdEventArgs&> _onAdOpening;
    Event<const AdEventArgs&> _onAdClosed;
};

/// A full-screen advert that grants a reward when it has been watched to the end.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;

    EventSink<const AdEventArgs&> onAdLoaded{_onAdLoaded};
    EventSink<const AdError&> onAdFailedToLoad{_onAdFailedToLoad};
    EventSink<const AdEventArgs&> onAdOpening{_onAdOpening};
    EventSink<const AdEventArgs&> onAdClosed{_onAdClosed};
    EventSink<const Reward&> onUserEarnedReward{_onUserEarnedReward};
    EventSink<const AdError&> onAdFailedToShow{_onAdFailedToShow};

    virtual void LoadAd(const AdRequest& request) = 0;
    /// True from a successful load until it is shown.
    virtual bool IsLoaded() const = 0;
    /// Shows a loaded advert; does nothing otherwise.
    virtual void Show() = 0;

protected:
    Event<const AdEventArgs&> _onAdLoaded;
    Event<const AdError&> _onAdFailedToLoad;
    Event<const AdEventArgs&> _onAdOpening;
    Event<const AdEventArgs&> _onAdClosed;
    Event<const Reward&> _onUserEarnedReward;
    Event<const AdError&> _onAdFailedToShow;
};

/// The advertising service: makes adverts for the app's units. Adverts belong to the caller.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    /// Starts the service; `onComplete` runs once it is ready. Nobody has to wait for it.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    /// The anchored adaptive banner size for the current orientation at the given width.
    virtual AdSize AnchoredAdaptiveBannerSize(int width) const = 0;

    virtual std::unique_ptr<IBannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                          AdPosition position) = 0;
    virtual std::unique_ptr<IInterstitialAd> CreateInterstitialAd(const std::string& unitId) = 0;
    virtual std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& unitId) = 0;
};

} // namespace platform
