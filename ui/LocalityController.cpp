/*
 * Settles the language flag in Awake from the device's language and the build's override; text
 * writers then ask for it through IsJapaneseFor. Start reads the system language again but leaves
 * the flag as it was.
 */
#include "ui/LocalityController.h"

#include "platform/FindService.h"
#include "ui/BuildTargetManager.h"

namespace {

platform::SystemLanguage ReadSystemLanguage() {
    // Without a device the language is Unknown, which counts as not Japanese.
    const platform::IDevice* device = platform::Engine().device;
    return device != nullptr ? device->Language() : platform::SystemLanguage::Unknown;
}

} // namespace

void LocalityController::Awake() {
    _buildTarget = BuildTargetManager::Find(*this);
    SytemLang = ReadSystemLanguage();
    IsJapanese = SytemLang == platform::SystemLanguage::Japanese;
    // Comes after the comparison because it must win: on a Japanese device the flag ends false
    // while SytemLang stays Japanese.
    if (_buildTarget != nullptr && _buildTarget->DebugForceEnglish) {
        IsJapanese = false;
    }
}

void LocalityController::Start() {
    SytemLang = ReadSystemLanguage();
}

LocalityController* LocalityController::Find(const platform::Component& consumer) {
    return platform::FindService<LocalityController>(consumer, "LocalityController");
}

bool LocalityController::IsJapaneseFor(const platform::Component& consumer) {
    const LocalityController* locality = Find(consumer);
    return locality != nullptr && locality->IsJapanese;
}
