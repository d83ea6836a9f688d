#pragma once

#include <cstdint>
#include <memory>

namespace platform {

enum class ReviewErrorCode {
    NoError,
    /// This platform has no in-app review.
    NotSupported,
    /// The store could not be reached or refused the request.
    RequestFailed,
};

/// What the store answers a successful request with; it is needed to launch the review flow.
struct ReviewInfo {
    std::uint64_t token = 0;
};

/// A store call under way. The caller owns it and polls it once a frame until it is done; dropping
/// it abandons the call, whose outcome is then never read.
class IReviewOperation {
public:
    virtual ~IReviewOperation() = default;
    virtual bool IsDone() const = 0;
    /// NoError while running and after a success.
    virtual ReviewErrorCode Error() const = 0;
};

/// The request for a review flow.
class IReviewRequest : public IReviewOperation {
public:
    /// The store's answer, once done without an error; an empty ReviewInfo before that.
    virtual ReviewInfo GetResult() const = 0;
};

/// The app store's in-app review service: first request a review flow, then launch it with the
/// request's result. Both calls only start the work; their operations report when it has finished.
class IReviewService {
public:
    virtual ~IReviewService() = default;

    virtual bool IsSupported() const = 0;
    virtual std::unique_ptr<IReviewRequest> RequestReviewFlow() = 0;
    /// The operation is done when the store's review flow has closed, whatever the user did in it;
    /// the app never learns whether a rating was given.
    virtual std::unique_ptr<IReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

} // namespace platform
