/*
 * Checks that a release build's debug aids are already off when another component copies the flags
 * in its own Awake, and that a development build leaves them as set. The reader is created before
 * or after the flags object, and Awake must wait for scene.Start(), since the flags are assigned
 * after AddComponent has returned.
 */
#include "ui/BuildTargetManager.h"

#include "platform/Scene.h"

#include <gtest/gtest.h>

namespace {

/// Reads the flags at its own creation, the way every consumer does.
class FlagReader : public platform::Component {
public:
    void Awake() override {
        BuildTargetManager* flags = BuildTargetManager::Find(*this);
        // A failed ASSERT leaves only Awake, so the fields stay true and the release test fails on
        // them too.
        ASSERT_NE(flags, nullptr);
        autoInput = flags->DebugAutoInputAnswer;
        forceEnglish = flags->DebugForceEnglish;
        testAd = flags->DebugTestAd;
    }
    bool autoInput = true;
    bool forceEnglish = true;
    bool testAd = true;
};

BuildTargetManager& MakeFlags(platform::Scene& scene, bool release) {
    auto& flags = scene.CreateObject("BuildTargetManager").AddComponent<BuildTargetManager>();
    flags.ReleaseBuild = release;
    // All three aids start on, so a false seen by the reader can come only from the release
    // setting.
    flags.DebugAutoInputAnswer = flags.DebugForceEnglish = flags.DebugTestAd = true;
    return flags;
}

TEST(BuildTargetManager, AReleaseBuildHidesTheAidsEvenFromAConsumerCreatedFirst) {
    for (const bool readerFirst : {true, false}) {
        platform::Scene scene;
        FlagReader* reader = nullptr;
        if (readerFirst) {
            reader = &scene.CreateObject("reader").AddComponent<FlagReader>();
        }
        MakeFlags(scene, true);
        if (!readerFirst) {
            reader = &scene.CreateObject("reader").AddComponent<FlagReader>();
        }
        scene.Start();
        EXPECT_FALSE(reader->autoInput) << readerFirst;
        EXPECT_FALSE(reader->forceEnglish) << readerFirst;
        EXPECT_FALSE(reader->testAd) << readerFirst;
    }
}

TEST(BuildTargetManager, ADevelopmentBuildKeepsTheScenesValues) {
    platform::Scene scene;
    auto& reader = scene.CreateObject("reader").AddComponent<FlagReader>();
    auto& flags = MakeFlags(scene, false);
    scene.Start();
    flags.InitDebugFlg();
    EXPECT_TRUE(reader.autoInput);
    EXPECT_TRUE(reader.forceEnglish);
    EXPECT_TRUE(reader.testAd);
    EXPECT_TRUE(flags.DebugTestAd);
}

} // namespace
