#pragma once

#include "frontend/sound/SoundClips.h"
#include "frontend/sound/VoiceMixer.h"
#include "platform/Services.h"

#include <SDL.h>
#include <array>
#include <cstddef>
#include <vector>

namespace desktop {

/// Plays the synthesized clips on SDL's default audio device through a VoiceMixer, so that every
/// one-shot still sounding is heard. Without an audio device it stays silent; plays are then ignored.
class SdlAudioOutput : public platform::IAudioOutput {
public:
    static constexpr int SAMPLE_RATE = 48000;

    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool IsOpen() const { return _device != 0; }
    void PlayOneShot(const platform::AudioClip& clip) override;

private:
    static void Mix(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID _device = 0;
    bool _subsystem = false;
    std::array<std::vector<float>, sound::SoundClips::COUNT> _clips;
    sound::VoiceMixer _mixer{SAMPLE_RATE};
};

} // namespace desktop
