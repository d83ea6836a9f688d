#pragma once

#include "frontend/sound/SoundClips.h"
#include "platform/Services.h"

#include <SDL.h>
#include <array>
#include <cstddef>
#include <vector>

namespace desktop {

/// Plays the synthesized clips on SDL's default audio device, mixing every one-shot that is still
/// sounding. Without an audio device it stays silent; plays are then ignored.
class SdlAudioOutput : public platform::IAudioOutput {
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr std::size_t VOICES = 24;

    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool IsOpen() const { return _device != 0; }
    void PlayOneShot(const platform::AudioClip& clip) override;

private:
    struct Voice {
        const std::vector<float>* samples = nullptr;
        std::size_t position = 0;
    };

    static void Mix(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID _device = 0;
    bool _subsystem = false;
    std::array<std::vector<float>, sound::SoundClips::COUNT> _clips;
    std::array<Voice, VOICES> _voices;
    float _gain = 0.8F;
};

} // namespace desktop
