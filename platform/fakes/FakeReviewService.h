#pragma once

#include "platform/Scene.h"
#include "platform/review/IReviewService.h"

#include <memory>
#include <vector>

namespace platform {

/// A review service whose outcomes the test scripts: whether the request fails, and how many frames
/// of `scene` each call takes. Without a scene every call is done at once. It keeps what it was
/// asked, and its operations stay valid after it is gone.
class FakeReviewService : public IReviewService {
public:
    bool supported = true;
    /// The request ends with RequestFailed instead of review information.
    bool requestFails = false;
    int requestFrames = 1;
    int launchFrames = 1;
    /// Whose frames the calls take; null: done at once.
    const Scene* scene = nullptr;

    int requestCount = 0;
    /// The review information of every launch, in order.
    std::vector<ReviewInfo> launches;

    bool IsSupported() const override { return supported; }

    std::unique_ptr<IReviewRequest> RequestReviewFlow() override {
        ++requestCount;
        const ReviewInfo info{static_cast<std::uint64_t>(requestCount)};
        return std::make_unique<Request>(Start(requestFrames), requestFails, info);
    }

    std::unique_ptr<IReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override {
        launches.push_back(info);
        return std::make_unique<Request>(Start(launchFrames), false, ReviewInfo{});
    }

private:
    /// Done once the scene has run `frames` more frames; the scene outlives the call.
    struct Countdown {
        const Scene* scene = nullptr;
        long doneAt = 0;

        bool Passed() const { return scene == nullptr || scene->frameCount() >= doneAt; }
    };

    Countdown Start(int frames) const { return {scene, scene != nullptr ? scene->frameCount() + frames : 0}; }

    class Request : public IReviewRequest {
    public:
        Request(Countdown countdown, bool fails, ReviewInfo info)
            : _countdown(countdown), _fails(fails), _info(info) {}
        bool IsDone() const override { return _countdown.Passed(); }
        ReviewErrorCode Error() const override {
            return IsDone() && _fails ? ReviewErrorCode::RequestFailed : ReviewErrorCode::NoError;
        }
        ReviewInfo GetResult() const override { return IsDone() && !_fails ? _info : ReviewInfo{}; }

    private:
        Countdown _countdown;
        bool _fails;
        ReviewInfo _info;
    };
};

} // namespace platform
