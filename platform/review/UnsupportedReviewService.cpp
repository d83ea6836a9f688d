/*
 * Both steps of the review flow return a new object that is finished from the start, so a caller
 * polling IsDone() goes straight on to read NotSupported and an empty result.
 */
#include "platform/review/UnsupportedReviewService.h"

namespace platform {
namespace {

class Refused : public IReviewRequest {
public:
    bool IsDone() const override { return true; }
    ReviewErrorCode Error() const override { return ReviewErrorCode::NotSupported; }
    ReviewInfo GetResult() const override { return {}; }
};

} // namespace

std::unique_ptr<IReviewRequest> UnsupportedReviewService::RequestReviewFlow() {
    return std::make_unique<Refused>();
}

std::unique_ptr<IReviewOperation> UnsupportedReviewService::LaunchReviewFlow(const ReviewInfo& /*info*/) {
    return std::make_unique<Refused>();
}

} // namespace platform
