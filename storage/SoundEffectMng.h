#pragma once

#include "platform/Audio.h"
#include "platform/Component.h"

#include <vector>

namespace platform {
class AudioSource;
}

/// Plays the app's sound effects by clip id, on the scene object "SoundEffectMng". Ids: 0 bead click,
/// 1 clearing starts, 2 switch toggled, 7 grade or selector changed.
class SoundEffectMng : public platform::Component {
public:
    bool IsSoundOn = true;
    std::vector<platform::AudioClip> SoundEffectClips;

    void Start() override;

    /// Plays the clip once when the id is in range and sound is on; otherwise nothing.
    void PlayOneShot(int clipid);
    void SetSE(bool enable) { IsSoundOn = enable; }

    /// The scene's "SoundEffectMng" player, or null (callers then stay silent).
    static SoundEffectMng* Find(const platform::Component& consumer);

private:
    platform::AudioSource* _audioSource = nullptr;
};
