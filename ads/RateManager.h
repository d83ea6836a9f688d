#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/review/IReviewService.h"

#include <memory>

/// Runs the app store's in-app review flow and says when it has ended. On Android the flow runs
/// across frames: request a review flow, then, unless the request failed, launch it and wait for it
/// to close. On iOS it does nothing; elsewhere there is no in-app review and it ends at once.
class RateManager : public platform::Component {
public:
    using OnViewedEvent = platform::Event<>;

    void StartRate();
    /// The event's one listener from now on: every earlier one is removed.
    void AddViewedCb(OnViewedEvent::Listener listener);
    /// Polls the store call under way.
    void Update() override;
    bool AtRest() const override { return !IsRating(); }

    bool IsRating() const { return _request != nullptr || _launch != nullptr; }

private:
    void Viewed();

    OnViewedEvent _onViewedEvent;
    std::unique_ptr<platform::IReviewRequest> _request;
    std::unique_ptr<platform::IReviewOperation> _launch;
};
