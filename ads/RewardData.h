#pragma once

#include "platform/Component.h"
#include "platform/DateTime.h"
#include "storage/RecordFields.h"

#include <string>
#include <tuple>

class BuildTargetManager;

/// The daily quota of rationed tests (grades 1 to 8): three started tests lock them until the
/// calendar day changes, and a reward lifts the lock for 24 hours. Every change is saved.
class RewardData : public platform::Component {
public:
    struct RewardMng {
        /// End of the reward period (a local clock time), or the first start's date.
        platform::DateTime expirationDate;
        /// The calendar date (no zone) of the last reset.
        platform::DateTime startDate;
        bool isLocked = false;
        bool isRewardTime = false;
        /// Tests started since the last reset.
        int count = 0;

        static constexpr const char* RECORD_NAME = "RewardMng";
        static constexpr auto RecordFields() {
            return std::tuple{RecordField{"expirationDate", &RewardMng::expirationDate},
                              RecordField{"startDate", &RewardMng::startDate},
                              RecordField{"isLocked", &RewardMng::isLocked},
                              RecordField{"isRewardTime", &RewardMng::isRewardTime},
                              RecordField{"count", &RewardMng::count}};
        }
    };

    static constexpr int LOCK_COUNT = 3;

    std::string BASEPATH;
    static inline const std::string REWARD_MNGDATA_FILE = "/RewardMng.xml";
    /// Development aid: replace the stored record at start by DebugRewardMngData (its dates become
    /// today). Switched off in a release build.
    bool IsDebugRewardData = false;
    RewardMng DebugRewardMngData;

    void Awake() override;

    /// True when a rationed test may not start now; may reset the quota (and save).
    bool IsContentsLocked();
    /// Counts one started test, locking at the third; nothing while locked or in a reward period.
    void AddContentsLockCount();
    /// Starts a 24-hour reward period from now.
    void SetContentsRewardUnlock();

private:
    void Reset();
    void Save(const RewardMng& record);

    RewardMng _rewardMngData;
    BuildTargetManager* _buildTarget = nullptr;
};
