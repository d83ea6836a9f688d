/*
 * Runs the celebration for a passed grade frame by frame and checks its scale, opacity, sounds and
 * end. Play shows the banner at scale zero, the following frames grow it, pop three stars in turn
 * with a sound for each and at last fade the group out; Stop hides the group at once. The waits
 * are built from the component's own times, so they move along when those change.
 */
#include "grading/PassCelebration.h"

#include "platform/AudioSource.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "storage/SoundEffectMng.h"
#include "support/SceneFixture.h"
#include "ui/BuildTargetManager.h"
#include "ui/LocalityController.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

class PassCelebrationTest : public testing_support::SceneFixture {
protected:
    PassCelebrationTest() {
        scene.CreateObject("BuildTargetManager").AddComponent<BuildTargetManager>();
        scene.CreateObject("LocalityController").AddComponent<LocalityController>();
        auto& soundObject = scene.CreateObject("SoundEffectMng");
        soundObject.AddComponent<platform::AudioSource>();
        // The clip numbers run from 0 to 7 and so include 4, 5 and 6, the ones the stars are
        // expected to play.
        soundObject.AddComponent<SoundEffectMng>().SoundEffectClips = {
            {0, "click"}, {1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}, {7, "g"}};
        auto& banner = scene.CreateObject("Banner");
        group = &banner.AddComponent<platform::UIGroup>();
        celebration = &banner.AddComponent<PassCelebration>();
        celebration->Banner = &banner;
        celebration->BannerText = &scene.CreateObject("BannerText", &banner);
        text = &celebration->BannerText->AddComponent<platform::Text>();
        for (int i = 0; i < 3; ++i) {
            celebration->Stars.push_back(&scene.CreateObject("Star" + std::to_string(i), &banner));
        }
        // One frame lets the components start, so a test meets the banner in its hidden state.
        runner.Step();
    }

    float StarScale(int i) const {
        return celebration->Stars[static_cast<std::size_t>(i)]->transform().localScale().x;
    }
    float BannerScale() const { return celebration->Banner->transform().localScale().x; }

    platform::UIGroup* group = nullptr;
    PassCelebration* celebration = nullptr;
    platform::Text* text = nullptr;
};

TEST_F(PassCelebrationTest, HiddenUntilAGradeIsPassedAndLettingTouchesThrough) {
    EXPECT_FLOAT_EQ(group->alpha(), 0.0F);
    EXPECT_FALSE(group->blocksRaycasts);
    celebration->Play(10);
    EXPECT_FALSE(group->blocksRaycasts) << "the rows under it still take their taps";
    EXPECT_EQ(text->text(), "You passed the 10th Grade!");
    EXPECT_EQ(PassCelebration::BannerTextFor(3, true), "3級に合格しました！");
}

TEST_F(PassCelebrationTest, TheBannerSpringsUpThenTheStarsPopOneByOneEachWithItsPop) {
    services.audio.played.clear();
    celebration->Play(9);
    // No frame has run since Play, so Play itself must set the scale and the opacity.
    EXPECT_FLOAT_EQ(BannerScale(), 0.0F);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0F);
    float largest = 0.0F;
    // The loop ends 0.01 s short of BANNER_TIME to stay clear of the first star. The largest scale
    // is gathered on the way because the overshoot is gone again by the end.
    for (float t = headless::HeadlessRunner::FRAME_TIME; t < celebration->BANNER_TIME - 0.01F;
         t += headless::HeadlessRunner::FRAME_TIME) {
        runner.Step();
        largest = std::max(largest, BannerScale());
        EXPECT_TRUE(services.audio.played.empty()) << "the stars wait for the banner";
    }
    EXPECT_GT(largest, 1.0F) << "it overshoots a little, as a spring does";
    EXPECT_LT(largest, 1.2F);
    // Three stars have two intervals between them; the third interval covers the rest of the
    // banner's time, and the pop time lets the last star reach full size.
    runner.RunFor(celebration->STAR_INTERVAL * 3.0F + celebration->STAR_POP_TIME);
    EXPECT_NEAR(BannerScale(), 1.0F, 1e-3F);

    EXPECT_EQ(services.audio.played, (std::vector<int>{4, 5, 6}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(StarScale(i), 1.0F, 1e-3F) << i;
    }
}

TEST_F(PassCelebrationTest, ItFadesAwayAfterAWhileAndStopsAtOnceWhenTheWindowCloses) {
    celebration->Play(10);
    // Halfway through the fade the opacity must lie strictly between its ends; the full FADE_TIME
    // added next runs well past the end.
    runner.RunFor(celebration->SHOW_TIME + celebration->FADE_TIME * 0.5F);
    EXPECT_GT(group->alpha(), 0.0F);
    EXPECT_LT(group->alpha(), 1.0F);
    runner.RunFor(celebration->FADE_TIME);
    EXPECT_FALSE(celebration->isPlaying());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0F);

    celebration->Play(10);
    runner.Step();
    // Stop comes after one frame, with the star sounds still ahead.
    celebration->Stop();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0F);
    services.audio.played.clear();
    runner.RunFor(1.0F);
    EXPECT_TRUE(services.audio.played.empty()) << "no star pops once it has stopped";
}

} // namespace
