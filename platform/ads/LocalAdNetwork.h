#pragma once

#include "platform/Component.h"
#include "platform/ReferenceScreen.h"
#include "platform/Vector.h"
#include "platform/ads/IAdNetwork.h"

#include <string>
#include <vector>

namespace platform {

class Button;
class Text;

/// The desktop's ad network: its adverts are placeholders drawn in the scene, and nothing leaves the
/// machine. Every request loads after LOAD_TIME. A loaded banner is a strip at the bottom (or top) of
/// the reference screen; an interstitial or rewarded advert covers the whole screen with a close
/// control, and a rewarded advert grants its reward on close only once its count-down has run out.
///
/// It installs itself as the engine's ad network when it wakes, unless one is installed already,
/// and uninstalls itself when it goes.
class LocalAdNetwork : public Component, public IAdNetwork {
public:
    /// What the placeholders say. The count-down of a rewarded advert reads
    /// `countdownBefore` + whole seconds left + `countdownAfter`.
    struct Texts {
        std::string banner = "Advertisement (local placeholder)";
        std::string note = "Local placeholder: nothing is fetched";
        std::string interstitialTitle = "Advertisement";
        std::string rewardedTitle = "Rewarded advert";
        std::string countdownBefore = "Reward in ";
        std::string countdownAfter;
        std::string rewardReady = "Close to collect the reward";
    };

    /// Seconds from a load request to its loaded event.
    float LOAD_TIME = 0.5F;
    /// Seconds a rewarded advert must stay on screen to earn its reward.
    float REWARD_COUNTDOWN = 5.0F;
    /// Height of the adaptive banner in reference units.
    int BANNER_HEIGHT = 100;
    /// The screen's reference layout, centred on the world origin.
    Vector2 referenceSize = REFERENCE_SCREEN;

    GameObject* BannerPanel = nullptr;
    Text* BannerText = nullptr;
    GameObject* FullScreenPanel = nullptr;
    Text* FullScreenTitle = nullptr;
    Text* FullScreenNote = nullptr;
    Text* CountdownText = nullptr;
    Button* CloseButton = nullptr;

    /// Makes the network's object with its placeholder panels as children, hidden. Make it after
    /// every other object so that its adverts are drawn over them.
    static LocalAdNetwork& Create(Scene& scene, const std::string& name = "AdNetwork");

    LocalAdNetwork() = default;
    ~LocalAdNetwork() override;

    void Awake() override;
    void Update() override;
    bool AtRest() const override;

    void Initialize(std::function<void()> onComplete) override;
    AdSize AnchoredAdaptiveBannerSize(int width) const override;
    std::unique_ptr<IBannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                  AdPosition position) override;
    std::unique_ptr<IInterstitialAd> CreateInterstitialAd(const std::string& unitId) override;
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& unitId) override;

    /// Rewrites every placeholder text, on screen or not, in the given wording.
    void SetTexts(Texts texts);
    const Texts& texts() const { return _texts; }

    bool IsBannerShown() const { return _bannerId != 0; }
    bool IsFullScreenShown() const { return _presentingId != 0; }

    /// The state every advert of this network shares with it. Public for the advert classes only.
    struct AdState {
        LocalAdNetwork* network = nullptr;
        int id = 0;
        AdFormat format = AdFormat::Banner;
        std::string unitId;
        AdSize size;
        AdPosition position = AdPosition::Bottom;
        float loadTime = -1.0F; ///< Seconds into the current load; negative when none is under way.
        bool loadDue = false;
        bool loaded = false;

        virtual ~AdState();
        virtual void RaiseLoaded() = 0;
        virtual void RaiseOpening() = 0;
        virtual void RaiseClosed() = 0;
        virtual void RaiseReward(const Reward& /*reward*/) {}
        virtual void RaiseFailedToShow(const AdError& /*error*/) {}

        void Load();
        void Show();
        void Destroy();
    };

private:
    void Register(AdState& ad);
    void Unregister(AdState& ad);
    AdState* Find(int id) const;
    void ShowBanner(const AdState& ad);
    void HideBanner();
    void Present(AdState& ad);
    void EndPresentation();
    void SetFullScreenVisible(bool visible);
    void ShowTitle();
    void ShowCountdown();

    Texts _texts;
    std::function<void()> _onInitialized;
    std::vector<AdState*> _ads;
    int _nextId = 1;
    int _bannerId = 0;
    int _presentingId = 0;
    bool _openingPending = false;
    int _failToShowId = 0;
    bool _closeRequested = false;
    float _countdown = 0.0F;
    int _shownSeconds = -1;
    bool _installed = false;
};

} // namespace platform
