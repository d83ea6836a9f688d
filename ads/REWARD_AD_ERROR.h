#pragma once

namespace AdmobControl {

/// Result codes of the rewarded advert, as the quota dialog sees them.
enum class REWARD_AD_ERROR {
    REWARD_AD_ERROR_OK = 0,
    REWARD_AD_ERROR_NOFILL = 1,
    REWARD_AD_ERROR_NETWORK = 2,
    REWARD_AD_ERROR_NOTSUPPORTTED = 3,
    REWARD_AD_ERROR_FAILTOSHOW = 4,
    REWARD_AD_ERROR_CLOSED = 5,
    REWARD_AD_ERROR_OPENING = 6,
};

/// The value's name as written above, for logs.
constexpr const char* ToString(REWARD_AD_ERROR error) {
    switch (error) {
    case REWARD_AD_ERROR::REWARD_AD_ERROR_OK:
        return "REWARD_AD_ERROR_OK";
    case REWARD_AD_ERROR::REWARD_AD_ERROR_NOFILL:
        return "REWARD_AD_ERROR_NOFILL";
    case REWARD_AD_ERROR::REWARD_AD_ERROR_NETWORK:
        return "REWARD_AD_ERROR_NETWORK";
    case REWARD_AD_ERROR::REWARD_AD_ERROR_NOTSUPPORTTED:
        return "REWARD_AD_ERROR_NOTSUPPORTTED";
    case REWARD_AD_ERROR::REWARD_AD_ERROR_FAILTOSHOW:
        return "REWARD_AD_ERROR_FAILTOSHOW";
    case REWARD_AD_ERROR::REWARD_AD_ERROR_CLOSED:
        return "REWARD_AD_ERROR_CLOSED";
    case REWARD_AD_ERROR::REWARD_AD_ERROR_OPENING:
        return "REWARD_AD_ERROR_OPENING";
    }
    return "REWARD_AD_ERROR_UNKNOWN";
}

} // namespace AdmobControl
