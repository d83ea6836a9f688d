#pragma once

#include "platform/review/IReviewService.h"

namespace platform {

/// The answer of a platform without in-app review (the desktop): every call is done at once with
/// NotSupported.
class UnsupportedReviewService : public IReviewService {
public:
    bool IsSupported() const override { return false; }
    std::unique_ptr<IReviewRequest> RequestReviewFlow() override;
    std::unique_ptr<IReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;
};

} // namespace platform
