#pragma once

#include "platform/Component.h"

/// The build's switches, on the scene object "BuildTargetManager". A release build never runs with a
/// development aid on: every consumer calls InitDebugFlg before reading a flag, so the rule holds
/// whichever of them the engine creates first.
class BuildTargetManager : public platform::Component {
public:
    bool ReleaseBuild = false;
    bool DebugAutoInputAnswer = false;
    bool DebugForceEnglish = false;
    bool DebugTestAd = false;

    void Awake() override { InitDebugFlg(); }

    void InitDebugFlg() {
        if (ReleaseBuild) {
            DebugAutoInputAnswer = false;
            DebugForceEnglish = false;
            DebugTestAd = false;
        }
    }

    /// The scene's "BuildTargetManager" with its rule applied, or null when the scene has none.
    static BuildTargetManager* Find(const platform::Component& consumer);
};
