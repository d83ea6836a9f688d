/*
 * Applies the release rule on each lookup, which may be repeated freely because clearing a cleared
 * flag changes nothing.
 */
#include "ui/BuildTargetManager.h"

#include "platform/FindService.h"

BuildTargetManager* BuildTargetManager::Find(const platform::Component& consumer) {
    auto* flags = platform::FindService<BuildTargetManager>(consumer, "BuildTargetManager");
    if (flags != nullptr) {
        flags->InitDebugFlg();
    }
    return flags;
}
