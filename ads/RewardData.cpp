/*
 * Moves one saved record between counting, locked and reward period. AddContentsLockCount leads
 * from counting to locked, and SetContentsRewardUnlock starts a reward period from any state.
 * IsContentsLocked is more than a query: it calls Reset once a lock or period has run out. Awake
 * must come first, since it sets the path and the record.
 */
#include "ads/RewardData.h"

#include "ads/SaturatingIncrement.h"
#include "platform/Services.h"
#include "storage/ApolicationData.h"
#include "storage/RecordFile.h"
#include "ui/BuildTargetManager.h"

namespace {

// The calendar date of the local clock, at 00:00 and without a zone.
platform::DateTime Today() {
    return {platform::Engine().clock->Today().Ticks(), platform::DateTimeKind::Unspecified};
}

platform::DateTime Now() {
    return platform::Engine().clock->Now();
}

} // namespace

void RewardData::Awake() {
    BASEPATH = ApolicationData::InitRootDirectory();
    _buildTarget = BuildTargetManager::Find(*this);
    // Must precede the debug block below, which would otherwise overwrite the user's stored record
    // in a release build.
    if (_buildTarget != nullptr && _buildTarget->ReleaseBuild) {
        IsDebugRewardData = false;
    }

    _rewardMngData = RecordFile::Load("RewardData", BASEPATH + REWARD_MNGDATA_FILE,
                                      RewardMng{Today(), Today(), false, false, 0});

    if (IsDebugRewardData) {
        DebugRewardMngData.expirationDate = Today();
        DebugRewardMngData.startDate = Today();
        _rewardMngData = DebugRewardMngData;
        Save(_rewardMngData);
    }
}

bool RewardData::IsContentsLocked() {
    if (_rewardMngData.isRewardTime) {
        // Compares clock times, not dates: a reward earned at 15:00 still holds at 15:00 the next
        // day.
        if (Now() <= _rewardMngData.expirationDate) {
            return false;
        }
        Reset();
        return false;
    }
    if (!_rewardMngData.isLocked) {
        return false;
    }
    // Compares whole dates: with startDate 5 May the lock holds all that day, and the first check
    // on 6 May resets it.
    if (Today() <= _rewardMngData.startDate) {
        return true;
    }
    Reset();
    return false;
}

void RewardData::AddContentsLockCount() {
    if (_rewardMngData.isRewardTime || _rewardMngData.isLocked) {
        return;
    }
    SaturatingIncrement(_rewardMngData.count);
    if (_rewardMngData.count >= LOCK_COUNT) {
        _rewardMngData.isLocked = true;
    }
    Save(_rewardMngData);
}

void RewardData::SetContentsRewardUnlock() {
    // Counted from now, so another reward during a period restarts the 24 hours rather than adding
    // to them.
    _rewardMngData.expirationDate = Now().AddDays(1);
    _rewardMngData.count = 0;
    _rewardMngData.isLocked = false;
    _rewardMngData.isRewardTime = true;
    Save(_rewardMngData);
}

void RewardData::Reset() {
    _rewardMngData.count = 0;
    _rewardMngData.startDate = Today();
    _rewardMngData.isLocked = false;
    _rewardMngData.isRewardTime = false;
    Save(_rewardMngData);
}

void RewardData::Save(const RewardMng& record) {
    RecordFile::Save("RewardData", BASEPATH + REWARD_MNGDATA_FILE, record);
}
