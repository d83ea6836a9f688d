#pragma once

namespace platform {
class GameObject;
class Scene;
} // namespace platform

namespace app {

/// Makes the rating request's pop-up "RatingWindow" and the review flow's "RateMng". The pop-up's
/// rate button answers the request for good and starts the store's review; its later button only
/// closes it, so that it comes again at the next start. "RateReqData" must exist already. It covers
/// the whole screen while open: make it after everything it must cover.
platform::GameObject& BuildRatingWindow(platform::Scene& scene);

} // namespace app
