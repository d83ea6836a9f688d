#include "ui/BuildTargetManager.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

BuildTargetManager* BuildTargetManager::Find(const platform::Component& consumer) {
    platform::GameObject* holder = consumer.scene().Find("BuildTargetManager");
    if (holder == nullptr) {
        return nullptr;
    }
    auto* flags = holder->GetComponent<BuildTargetManager>();
    if (flags != nullptr) {
        flags->InitDebugFlg();
    }
    return flags;
}
