#pragma once

#include "platform/Component.h"
#include "platform/Services.h"

class BuildTargetManager;

/// Decides once, at creation, whether the app shows Japanese or English texts, on the scene object
/// "LocalityController": Japanese only for a Japanese system language, and never when the build
/// forces English. Every text writer reads `IsJapanese` when it writes.
class LocalityController : public platform::Component {
public:
    platform::SystemLanguage SytemLang = platform::SystemLanguage::Unknown;
    bool IsJapanese = false;

    void Awake() override;
    void Start() override;

    /// The scene's "LocalityController", or null when the scene has none.
    static LocalityController* Find(const platform::Component& consumer);
    /// The language flag as a text writer sees it; English when the scene has no controller.
    static bool IsJapaneseFor(const platform::Component& consumer);

private:
    BuildTargetManager* _buildTarget = nullptr;
};
