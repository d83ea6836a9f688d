/*
 * Simulates an ad network inside the scene with two reused panels, one for a banner strip and one
 * for a full-screen page. Loading and showing an advert record what is due, and Update later turns
 * that into events, so listeners run from the network's own step. Callers own the adverts while
 * the network keeps plain pointers to them; an advert's destructor takes it off the list and the
 * network's destructor clears the adverts' back pointers, so either side may go first. Code that
 * must go on after an event finds the advert again by id, because a listener may have released it.
 */
#include "platform/ads/LocalAdNetwork.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIRect.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

// Joins the public interface, which holds the events, to AdState, which holds the load state. The
// events are protected members of the interface, so the network reaches them through these Raise
// overrides.
class LocalBanner final : public IBannerView, public LocalAdNetwork::AdState {
public:
    void LoadAd(const AdRequest& /*request*/) override { Load(); }
    void Destroy() override { AdState::Destroy(); }

    // The arguments hold their own copy of the unit id, so they stay valid even when a listener
    // releases the advert.
    void RaiseLoaded() override { _onAdLoaded.Invoke(AdEventArgs{unitId}); }
    void RaiseOpening() override { _onAdOpening.Invoke(AdEventArgs{unitId}); }
    void RaiseClosed() override { _onAdClosed.Invoke(AdEventArgs{unitId}); }
};

class LocalInterstitial final : public IInterstitialAd, public LocalAdNetwork::AdState {
public:
    void LoadAd(const AdRequest& /*request*/) override { Load(); }
    bool IsLoaded() const override { return loaded; }
    void Show() override { AdState::Show(); }
    void Destroy() override { AdState::Destroy(); }

    void RaiseLoaded() override { _onAdLoaded.Invoke(AdEventArgs{unitId}); }
    void RaiseOpening() override { _onAdOpening.Invoke(AdEventArgs{unitId}); }
    void RaiseClosed() override { _onAdClosed.Invoke(AdEventArgs{unitId}); }
};

// There is no Destroy here: the owner ends a rewarded advert by dropping its pointer, which runs
// ~AdState and so Unregister.
class LocalRewarded final : public IRewardedAd, public LocalAdNetwork::AdState {
public:
    void LoadAd(const AdRequest& /*request*/) override { Load(); }
    bool IsLoaded() const override { return loaded; }
    void Show() override { AdState::Show(); }

    void RaiseLoaded() override { _onAdLoaded.Invoke(AdEventArgs{unitId}); }
    void RaiseOpening() override { _onAdOpening.Invoke(AdEventArgs{unitId}); }
    void RaiseClosed() override { _onAdClosed.Invoke(AdEventArgs{unitId}); }
    void RaiseReward(const Reward& reward) override { _onUserEarnedReward.Invoke(reward); }
    void RaiseFailedToShow(const AdError& error) override { _onAdFailedToShow.Invoke(error); }
};

// The position is relative to the parent. The UIRect added here is what MakeLabel relies on when
// it dereferences GetComponent without a check.
GameObject& MakePanel(Scene& scene, GameObject& parent, const std::string& name, Vector2 size,
                      Vector3 position) {
    GameObject& object = scene.CreateObject(name, &parent);
    object.transform().SetLocalPosition(position);
    object.AddComponent<UIRect>().SetSize(size);
    return object;
}

Text& MakeLabel(Scene& scene, GameObject& parent, const std::string& name, Vector2 size, Vector3 position,
                float fontSize) {
    GameObject& object = MakePanel(scene, parent, name, size, position);
    // A label takes no input, so a tap on its text goes to whatever lies behind it.
    object.GetComponent<UIRect>()->SetRaycastTarget(false);
    auto& text = object.AddComponent<Text>();
    text.SetFontSize(fontSize);
    return text;
}

// Hides through the group and leaves the object active. Input is switched together with alpha,
// since alpha alone would leave an invisible panel in the way of taps.
void SetGroupVisible(GameObject* panel, bool visible) {
    if (panel == nullptr) {
        return;
    }
    if (auto* group = panel->GetComponent<UIGroup>()) {
        group->SetAlpha(visible ? 1.0F : 0.0F);
        group->interactable = visible;
        group->blocksRaycasts = visible;
    }
}

// The count-down's line becomes the reward's, 13 full-width characters in Japanese, which must fit the
// 640 units of its label.
constexpr float COUNTDOWN_FONT = 44.0F;

} // namespace

LocalAdNetwork& LocalAdNetwork::Create(Scene& scene, const std::string& name) {
    GameObject& root = scene.CreateObject(name);
    auto& network = root.AddComponent<LocalAdNetwork>();
    const Vector2 screen = network.referenceSize;
    const auto height = static_cast<float>(network.BANNER_HEIGHT);

    GameObject& banner = MakePanel(scene, root, "AdBanner", {screen.x, height},
                                   {0.0F, -screen.y / 2.0F + height / 2.0F, 0.0F});
    banner.AddComponent<UIGroup>();
    banner.AddComponent<Image>().SetColor({0.82F, 0.84F, 0.88F, 1.0F});
    network.BannerText = &MakeLabel(scene, banner, "AdBannerLabel", {screen.x, height}, {}, 30.0F);
    network.BannerText->SetColor({0.25F, 0.27F, 0.32F, 1.0F});
    network.BannerPanel = &banner;

    // Made after the banner, so that the full-screen page comes later among the root's children.
    GameObject& full = MakePanel(scene, root, "AdFullScreen", screen, {});
    full.AddComponent<UIGroup>();
    full.AddComponent<Image>().SetColor({0.10F, 0.11F, 0.14F, 1.0F});
    const Color white{1.0F, 1.0F, 1.0F, 1.0F};
    network.FullScreenTitle =
        &MakeLabel(scene, full, "AdFullScreenTitle", {640.0F, 64.0F}, {0.0F, 220.0F, 0.0F}, 48.0F);
    network.FullScreenTitle->SetColor(white);
    network.FullScreenNote =
        &MakeLabel(scene, full, "AdFullScreenNote", {640.0F, 40.0F}, {0.0F, 140.0F, 0.0F}, 26.0F);
    network.FullScreenNote->SetColor({0.7F, 0.72F, 0.78F, 1.0F});
    // Thirteen full-width characters at size 44 come to about 572 units, which leaves some room in
    // the 640 of the label.
    network.CountdownText =
        &MakeLabel(scene, full, "AdCountdown", {640.0F, 80.0F}, {0.0F, -40.0F, 0.0F}, COUNTDOWN_FONT);
    network.CountdownText->SetColor(white);
    // The centre lies 72 units in from the right and top edges; half of the 96-unit square is 48,
    // so a margin of 24 remains.
    GameObject& close = MakePanel(scene, full, "AdClose", {96.0F, 96.0F},
                                  {screen.x / 2.0F - 72.0F, screen.y / 2.0F - 72.0F, 0.0F});
    auto& cross = close.AddComponent<Image>();
    cross.SetSprite(Sprite::Cross);
    cross.SetColor(white);
    network.CloseButton = &close.AddComponent<Button>();
    network.FullScreenPanel = &full;

    SetGroupVisible(&banner, false);
    SetGroupVisible(&full, false);
    // Runs last because it writes only to labels that are already assigned.
    network.SetTexts(Texts{});
    return network;
}

// Adverts may outlive the network. With a null network their Load and Show do nothing and their
// destructor skips Unregister. The engine's entry is cleared only if this object put itself there
// and is still the one installed.
LocalAdNetwork::~LocalAdNetwork() {
    for (AdState* ad : _ads) {
        ad->network = nullptr;
    }
    if (_installed && Engine().ads == this) {
        Engine().ads = nullptr;
    }
}

void LocalAdNetwork::Awake() {
    if (Engine().ads == nullptr) {
        Engine().ads = this;
        _installed = true;
    }
    if (CloseButton != nullptr) {
        // The tap only sets a flag; Update ends the presentation, so the reward and closed events
        // are not raised from inside the button's own notification.
        CloseButton->onClick.AddListener([this] { _closeRequested = true; });
    }
    _ads.reserve(8);
}

void LocalAdNetwork::Update() {
    if (_onInitialized) {
        // The callback is moved out and the member cleared before the call, so a callback that
        // calls Initialize again leaves its new request in place for the next frame.
        auto onInitialized = std::move(_onInitialized);
        _onInitialized = nullptr;
        onInitialized();
    }

    const float deltaTime = DeltaTime();
    // Ages the loads first and marks the finished ones, without calling listeners, so the list
    // cannot change during this walk.
    for (AdState* ad : _ads) {
        if (ad->loadTime >= 0.0F) {
            ad->loadTime += deltaTime;
            ad->loadDue = ad->loadTime >= LOAD_TIME;
        }
    }
    // Listeners may make, load or release adverts: deliver one at a time and search afresh. A load
    // started by a listener is due in a later frame.
    for (;;) {
        const auto due =
            std::find_if(_ads.begin(), _ads.end(), [](const AdState* ad) { return ad->loadDue; });
        if (due == _ads.end()) {
            break;
        }
        AdState& ad = **due;
        // The load state is settled before the event, so a listener sees IsLoaded as true and may
        // show or reload the advert at once. Clearing loadDue also lets the search move on to the
        // next advert.
        ad.loadDue = false;
        ad.loadTime = -1.0F;
        ad.loaded = true;
        if (ad.format == AdFormat::Banner) {
            ShowBanner(ad);
        }
        ad.RaiseLoaded();
    }

    if (_failToShowId != 0) {
        AdState* ad = Find(_failToShowId);
        // Cleared before the event, so that a listener which tries Show again can record a new
        // refusal for the next frame.
        _failToShowId = 0;
        if (ad != nullptr) {
            ad->RaiseFailedToShow(AdError{AD_ERROR_INTERNAL, "Another advert is on screen."});
        }
    }
    // Comes before the close step: an advert shown and closed between two updates still gets its
    // opening event ahead of its closed event.
    if (_openingPending) {
        _openingPending = false;
        if (AdState* ad = Find(_presentingId)) {
            ad->RaiseOpening();
        }
    }
    // Counts down before the close request is handled, so a close in the very frame that reaches
    // zero still earns the reward. The clamp keeps the value from going negative.
    if (_presentingId != 0 && _countdown > 0.0F) {
        _countdown = std::max(0.0F, _countdown - deltaTime);
        ShowCountdown();
    }
    if (_closeRequested) {
        _closeRequested = false;
        EndPresentation();
    }
}

// True when Update would have nothing to do. A banner on show, or a full-screen page that only
// waits for its close button, counts as at rest.
bool LocalAdNetwork::AtRest() const {
    const bool loading = std::any_of(_ads.begin(), _ads.end(),
                                     [](const AdState* ad) { return ad->loadTime >= 0.0F || ad->loadDue; });
    return !_onInitialized && !loading && _failToShowId == 0 && !_openingPending &&
           !(_presentingId != 0 && _countdown > 0.0F) && !_closeRequested;
}

void LocalAdNetwork::Initialize(std::function<void()> onComplete) {
    // Held until the next Update. A second call before then replaces the first callback, and an
    // empty one is never called.
    _onInitialized = std::move(onComplete);
}

void LocalAdNetwork::SetTexts(Texts texts) {
    _texts = std::move(texts);
    if (BannerText != nullptr) {
        BannerText->SetText(_texts.banner);
    }
    if (FullScreenNote != nullptr) {
        FullScreenNote->SetText(_texts.note);
    }
    ShowTitle();
    // Minus one matches no real count, so ShowCountdown rewrites the line in the new wording even
    // though the second has not changed.
    _shownSeconds = -1;
    ShowCountdown();
}

AdSize LocalAdNetwork::AnchoredAdaptiveBannerSize(int width) const {
    // The width is passed through as given, FULL_WIDTH included; ShowBanner turns that into units
    // when the banner appears.
    return {width, BANNER_HEIGHT};
}

std::unique_ptr<IBannerView> LocalAdNetwork::CreateBannerView(const std::string& unitId, AdSize size,
                                                              AdPosition position) {
    auto ad = std::make_unique<LocalBanner>();
    ad->format = AdFormat::Banner;
    ad->unitId = unitId;
    ad->size = size;
    ad->position = position;
    Register(*ad);
    return ad;
}

std::unique_ptr<IInterstitialAd> LocalAdNetwork::CreateInterstitialAd(const std::string& unitId) {
    auto ad = std::make_unique<LocalInterstitial>();
    ad->format = AdFormat::Interstitial;
    ad->unitId = unitId;
    Register(*ad);
    return ad;
}

std::unique_ptr<IRewardedAd> LocalAdNetwork::CreateRewardedAd(const std::string& unitId) {
    auto ad = std::make_unique<LocalRewarded>();
    ad->format = AdFormat::Rewarded;
    ad->unitId = unitId;
    Register(*ad);
    return ad;
}

void LocalAdNetwork::Register(AdState& ad) {
    ad.network = this;
    // Ids start at 1 and are not reused, which leaves 0 free to mean no advert in the id fields.
    ad.id = _nextId++;
    _ads.push_back(&ad);
}

// Called from the advert's destructor. Whatever the advert had on screen is taken down and its
// pending events are dropped, without raising closed.
void LocalAdNetwork::Unregister(AdState& ad) {
    std::erase(_ads, &ad);
    if (_bannerId == ad.id) {
        HideBanner();
    }
    if (_presentingId == ad.id) {
        _presentingId = 0;
        _openingPending = false;
        SetFullScreenVisible(false);
    }
    if (_failToShowId == ad.id) {
        _failToShowId = 0;
    }
}

LocalAdNetwork::AdState* LocalAdNetwork::Find(int id) const {
    if (id == 0) {
        return nullptr;
    }
    const auto found =
        std::find_if(_ads.begin(), _ads.end(), [id](const AdState* ad) { return ad->id == id; });
    return found != _ads.end() ? *found : nullptr;
}

// There is one banner panel, so a banner that loads later takes it over from the earlier one. The
// id is set even without a panel, which keeps IsBannerShown correct.
void LocalAdNetwork::ShowBanner(const AdState& ad) {
    _bannerId = ad.id;
    if (BannerPanel == nullptr) {
        return;
    }
    const float width =
        ad.size.width == AdSize::FULL_WIDTH ? referenceSize.x : static_cast<float>(ad.size.width);
    const auto height = static_cast<float>(ad.size.height > 0 ? ad.size.height : BANNER_HEIGHT);
    // The origin is the centre of the screen, so the panel's centre sits half its height inside
    // the edge: 50 units for a height of 100.
    const float y = ad.position == AdPosition::Bottom ? -referenceSize.y / 2.0F + height / 2.0F
                                                      : referenceSize.y / 2.0F - height / 2.0F;
    BannerPanel->transform().SetLocalPosition({0.0F, y, 0.0F});
    if (auto* rect = BannerPanel->GetComponent<UIRect>()) {
        rect->SetSize({width, height});
    }
    SetGroupVisible(BannerPanel, true);
}

void LocalAdNetwork::HideBanner() {
    _bannerId = 0;
    SetGroupVisible(BannerPanel, false);
}

// The id must be set before the title and count-down are written, as both look up the advert
// through it. The page appears at once, while the opening event waits for Update.
void LocalAdNetwork::Present(AdState& ad) {
    _presentingId = ad.id;
    _openingPending = true;
    _countdown = ad.format == AdFormat::Rewarded ? REWARD_COUNTDOWN : 0.0F;
    _shownSeconds = -1;
    ShowTitle();
    ShowCountdown();
    SetFullScreenVisible(true);
}

// The result is worked out and the page cleared before any event, so a listener may present
// another advert straight away. A reward comes before closed, and a rewarded advert closed early
// gets closed alone.
void LocalAdNetwork::EndPresentation() {
    const int id = _presentingId;
    AdState* ad = Find(id);
    const bool earned = ad != nullptr && ad->format == AdFormat::Rewarded && _countdown <= 0.0F;
    _presentingId = 0;
    _openingPending = false;
    SetFullScreenVisible(false);
    if (ad == nullptr) {
        return;
    }
    if (earned) {
        ad->RaiseReward(Reward{"reward", 1.0});
        // The reward's listener may have released the advert, so the old pointer cannot be used
        // for the closed event.
        ad = Find(id);
        if (ad == nullptr) {
            return;
        }
    }
    ad->RaiseClosed();
}

void LocalAdNetwork::SetFullScreenVisible(bool visible) {
    SetGroupVisible(FullScreenPanel, visible);
}

void LocalAdNetwork::ShowTitle() {
    if (FullScreenTitle == nullptr) {
        return;
    }
    const AdState* ad = Find(_presentingId);
    if (ad == nullptr) {
        return;
    }
    FullScreenTitle->SetText(ad->format == AdFormat::Rewarded ? _texts.rewardedTitle
                                                              : _texts.interstitialTitle);
}

void LocalAdNetwork::ShowCountdown() {
    if (CountdownText == nullptr) {
        return;
    }
    AdState* ad = Find(_presentingId);
    if (ad == nullptr || ad->format != AdFormat::Rewarded) {
        CountdownText->SetText({});
        return;
    }
    // Rounds up, so 4.2 seconds left reads as 5 and the ready text appears only at exactly zero.
    // Text is set only when the whole second changes.
    const int seconds = static_cast<int>(std::ceil(_countdown));
    if (seconds == _shownSeconds) {
        return;
    }
    _shownSeconds = seconds;
    CountdownText->SetText(seconds > 0
                               ? _texts.countdownBefore + std::to_string(seconds) + _texts.countdownAfter
                               : _texts.rewardReady);
}

LocalAdNetwork::AdState::~AdState() {
    if (network != nullptr) {
        network->Unregister(*this);
    }
}

// A new request gives up an advert already loaded and restarts a load under way from zero. Without
// a network the time stays negative, so nothing is ever due.
void LocalAdNetwork::AdState::Load() {
    loaded = false;
    loadDue = false;
    loadTime = network != nullptr ? 0.0F : -1.0F;
}

void LocalAdNetwork::AdState::Show() {
    if (network == nullptr || !loaded) {
        return;
    }
    // One full-screen advert at a time. A refused advert stays loaded and can be shown later; only
    // a rewarded one has an event to report the refusal.
    if (network->_presentingId != 0) {
        if (format == AdFormat::Rewarded) {
            network->_failToShowId = id;
        }
        return;
    }
    // Each load allows one showing; another needs a new Load.
    loaded = false;
    network->Present(*this);
}

// Stops the load and clears the screen but leaves the advert registered until its owner releases
// it. No closed event is raised.
void LocalAdNetwork::AdState::Destroy() {
    loadTime = -1.0F;
    loadDue = false;
    loaded = false;
    if (network == nullptr) {
        return;
    }
    if (network->_bannerId == id) {
        network->HideBanner();
    }
    if (network->_presentingId == id) {
        network->_presentingId = 0;
        network->_openingPending = false;
        network->SetFullScreenVisible(false);
    }
}

} // namespace platform
