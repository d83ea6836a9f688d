#pragma once

namespace platform {
class GameObject;
class Scene;
} // namespace platform

namespace app {

/// Builds "RewardNoticeWindow", the pop-up that offers the rewarded advert once the day's tests are
/// used up, with its four dialogs and a close button. It covers the whole screen while open, so make
/// it after everything it must cover. The quota ("RewardData") and the advert manager ("AdmobMng")
/// must exist already.
platform::GameObject& BuildRewardNotice(platform::Scene& scene);

} // namespace app
