/*
 * Checks which clips SoundEffectMng hands to the fake audio service, which records the number of
 * each clip played. The fixture fills the clip list before it starts the scene.
 */
#include "storage/SoundEffectMng.h"

#include "platform/AudioSource.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

class SoundEffectMngTest : public testing_support::SceneFixture {
protected:
    SoundEffectMngTest() {
        auto& object = scene.CreateObject("SoundEffectMng");
        object.AddComponent<platform::AudioSource>();
        player = &object.AddComponent<SoundEffectMng>();
        // The ids given to PlayOneShot are positions in this list, while the fake records the
        // first value of a clip: id 0 is recorded as 10.
        player->SoundEffectClips = {{10, "a"}, {11, "b"}, {12, "c"}};
        scene.Start();
    }
    SoundEffectMng* player = nullptr;
};

// Ids 0 and 2 are recorded as 10 and 12; -1, 3 and 100 are skipped without an error.
TEST_F(SoundEffectMngTest, PlaysOnlyIdsWithinTheClipList) {
    for (const int id : {-1, 3, 100, 0, 2}) {
        player->PlayOneShot(id);
    }
    EXPECT_EQ(services.audio.played, (std::vector<int>{10, 12}));
}

TEST_F(SoundEffectMngTest, PlaysNothingWhileSwitchedOffAndOverlapsOneShots) {
    player->SetSE(false);
    player->PlayOneShot(0);
    EXPECT_TRUE(services.audio.played.empty());
    player->SetSE(true);
    // Two plays in a row are both recorded, so the second is not dropped while the first may still
    // sound.
    player->PlayOneShot(1);
    player->PlayOneShot(1);
    EXPECT_EQ(services.audio.played, (std::vector<int>{11, 11}));
}

TEST_F(SoundEffectMngTest, CallersFindThePlayerByNameOrStaySilent) {
    EXPECT_EQ(SoundEffectMng::Find(*player), player);
    platform::Scene empty;
    auto& lonely = empty.CreateObject("x").AddComponent<platform::AudioSource>();
    EXPECT_EQ(SoundEffectMng::Find(lonely), nullptr);
}

} // namespace
