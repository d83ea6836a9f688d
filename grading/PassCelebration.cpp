/*
 * Plays the banner animation from a single clock. Play resets `_time` and `_popped`, Update
 * advances the clock, and Pose works out scales and alpha from the time alone, so a long frame
 * only skips poses. Sounds are events rather than poses, so `_popped` remembers how many have been
 * started. Start has to run before Play, since it looks up the group and the sound manager that
 * the rest uses.
 */
#include "grading/PassCelebration.h"

#include "grading/GradeOrdinal.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGroup.h"
#include "storage/SoundEffectMng.h"
#include "ui/LocalityController.h"

#include <algorithm>

namespace {

void ScaleTo(platform::GameObject* object, float scale) {
    if (object != nullptr) {
        object->transform().SetLocalScale({scale, scale, 1.0F});
    }
}

} // namespace

void PassCelebration::Start() {
    _soundMng = SoundEffectMng::Find(*this);
    if (Banner != nullptr) {
        _group = Banner->GetComponent<platform::UIGroup>();
    }
    // Comes after the group lookup because Stop hides the banner through `_group`.
    Stop();
}

void PassCelebration::Update() {
    if (!_playing) {
        return;
    }
    _time += DeltaTime();
    // Each star pops once, when its time comes, however long a frame is.
    while (_popped < static_cast<int>(Stars.size()) &&
           _time >= BANNER_TIME + STAR_INTERVAL * static_cast<float>(_popped)) {
        if (_soundMng != nullptr) {
            _soundMng->PlayOneShot(FIRST_POP_SOUND + _popped);
        }
        // Counted even without a sound manager, or the loop would not end. With the default times
        // the stars pop at 0.45, 0.70 and 0.95 seconds, with clips 4, 5 and 6.
        ++_popped;
    }
    if (_time >= SHOW_TIME + FADE_TIME) {
        Stop();
        return;
    }
    Pose(_time);
}

void PassCelebration::Play(int grade) {
    if (auto* label = platform::ComponentOf<platform::Text>(BannerText)) {
        label->SetText(BannerTextFor(grade, LocalityController::IsJapaneseFor(*this)));
    }
    _playing = true;
    _time = 0.0F;
    _popped = 0;
    if (_group != nullptr) {
        _group->blocksRaycasts = false;
    }
    // Sets the first pose at once: alpha 1, with banner and stars at scale 0 under the default
    // times. A replay therefore does not show the sizes the last one ended with.
    Pose(0.0F);
}

void PassCelebration::Stop() {
    _playing = false;
    if (_group != nullptr) {
        _group->SetAlpha(0.0F);
        _group->blocksRaycasts = false;
    }
}

std::string PassCelebration::BannerTextFor(int grade, bool japanese) {
    if (japanese) {
        return std::to_string(grade) + "級に合格しました！";
    }
    return "You passed the " + GradeOrdinal(grade) + " Grade!";
}

// Clamping makes a time before the start give 0 and a time after the end give 1, so Pose can pass
// in raw times.
float PassCelebration::Spring(float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    // An ease-out with a back swing: 1 + c3 (t - 1)^3 + c1 (t - 1)^2, about 10 % past 1 at its peak.
    constexpr float C1 = 1.70158F;
    constexpr float C3 = C1 + 1.0F;
    // At t = 0, u is -1 and the sum is 1 - 2.70158 + 1.70158 = 0; at t = 0.5 it is already about
    // 1.09; at t = 1 it is exactly 1.
    const float u = t - 1.0F;
    return 1.0F + C3 * u * u * u + C1 * u * u;
}

void PassCelebration::Pose(float time) {
    // Negative until SHOW_TIME, which the clamp turns into full alpha; at 3.25 seconds with the
    // defaults it is 0.5. A duration of zero becomes a step instead of a division by zero, here
    // and in the scales below.
    const float fade = FADE_TIME > 0.0F ? (time - SHOW_TIME) / FADE_TIME : (time >= SHOW_TIME ? 1.0F : 0.0F);
    if (_group != nullptr) {
        _group->SetAlpha(1.0F - std::clamp(fade, 0.0F, 1.0F));
    }
    ScaleTo(Banner, BANNER_TIME > 0.0F ? Spring(time / BANNER_TIME) : 1.0F);
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        const float start = BANNER_TIME + STAR_INTERVAL * static_cast<float>(i);
        ScaleTo(Stars[i], STAR_POP_TIME > 0.0F ? Spring((time - start) / STAR_POP_TIME)
                                               : (time >= start ? 1.0F : 0.0F));
    }
}
