#pragma once

#include "platform/Component.h"

#include <string>
#include <vector>

namespace platform {
class GameObject;
class UIGroup;
} // namespace platform
class SoundEffectMng;

/// The moment a grade is passed, on the result window: a banner naming the grade springs up over the
/// table, its stars pop in one after another, each with a pop, and after a while the banner fades
/// away, leaving the table as it was. Hit tests look through it all along.
class PassCelebration : public platform::Component {
public:
    /// The banner; its group is the celebration's alone. Scaled from its centre as it springs up.
    platform::GameObject* Banner = nullptr;
    /// Carries the banner's text label.
    platform::GameObject* BannerText = nullptr;
    /// The stars, popped in this order; each scaled from its centre.
    std::vector<platform::GameObject*> Stars;

    /// Seconds the banner takes to spring up; then the stars pop, STAR_INTERVAL apart, taking
    /// STAR_POP_TIME each. The banner stays SHOW_TIME from the start, then fades for FADE_TIME.
    float BANNER_TIME = 0.45F;
    float STAR_INTERVAL = 0.25F;
    float STAR_POP_TIME = 0.2F;
    float SHOW_TIME = 3.0F;
    float FADE_TIME = 0.5F;
    /// The pop of the first star; each next star's is the next clip id.
    int FIRST_POP_SOUND = 4;

    void Start() override;
    void Update() override;
    bool AtRest() const override { return !_playing; }

    /// Starts the celebration of `grade` (1..10) from its beginning.
    void Play(int grade);
    /// Hides the banner at once; a celebration under way ends.
    void Stop();

    bool isPlaying() const { return _playing; }

    /// The banner's words in each language: "You passed the 10th Grade!", 「10級に合格しました！」.
    static std::string BannerTextFor(int grade, bool japanese);

private:
    /// Eases 0..1 to a spring's 0..1 that overshoots a little before it settles.
    static float Spring(float t);
    void Pose(float time);

    bool _playing = false;
    float _time = 0.0F;
    int _popped = 0;
    platform::UIGroup* _group = nullptr;
    SoundEffectMng* _soundMng = nullptr;
};
