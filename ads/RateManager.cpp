/*
 * Runs the store review in two polled steps: StartRate requests a flow, and Update launches it
 * once the request is done, then waits for the launch to end. At most one step is held at a time,
 * and failures along the way also notify the listener.
 */
#include "ads/RateManager.h"

#include "platform/Services.h"

#include <utility>

void RateManager::StartRate() {
    const platform::Services& services = platform::Engine();
    const platform::RuntimePlatform where =
        services.device != nullptr ? services.device->Platform() : platform::RuntimePlatform::Other;
    if (where == platform::RuntimePlatform::IPhonePlayer) {
        return;
    }
    if (where != platform::RuntimePlatform::Android) {
        platform::Log("Request Store Review is not supported");
        Viewed();
        return;
    }
    // A second start abandons the flow under way and begins again.
    _launch.reset();
    _request.reset();
    if (services.review == nullptr) {
        platform::Log("RateManager: no review service");
        Viewed();
        return;
    }
    _request = services.review->RequestReviewFlow();
    if (_request == nullptr) {
        Viewed();
    }
}

void RateManager::AddViewedCb(OnViewedEvent::Listener listener) {
    // One listener at most is kept, so a new one replaces the last.
    _onViewedEvent.RemoveAllListeners();
    _onViewedEvent.AddListener(std::move(listener));
}

void RateManager::Update() {
    if (_request != nullptr && _request->IsDone()) {
        // Taking the request out of the member first lets a listener call StartRate from Viewed
        // without its new request being lost. The local keeps the result alive for the launch.
        const std::unique_ptr<platform::IReviewRequest> request = std::move(_request);
        platform::IReviewService* review = platform::Engine().review;
        if (request->Error() != platform::ReviewErrorCode::NoError || review == nullptr) {
            platform::Log("RateManager: the review request failed");
            Viewed();
            return;
        }
        _launch = review->LaunchReviewFlow(request->GetResult());
        if (_launch == nullptr) {
            Viewed();
        }
        return;
    }
    if (_launch != nullptr && _launch->IsDone()) {
        // Cleared before notifying, so a flow restarted by the listener survives.
        _launch.reset();
        Viewed();
    }
}

void RateManager::Viewed() {
    _onViewedEvent.Invoke();
}
