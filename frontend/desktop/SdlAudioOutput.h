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
/// one-shot still sounding is heard. Until it is opened, and without an audio device, it stays
/// silent; plays are then ignored. While no voice plays the device can be paused and then closed,
/// which ends SDL's audio thread (Rest); the next clip opens and resumes it, its first samples
/// mixed first.
class SdlAudioOutput : public platform::IAudioOutput {
public:
    static constexpr int SAMPLE_RATE = 48000;
    /// How long a paused device stays open for the next clip before it is closed, in milliseconds:
    /// clips come close together while the beads are worked, and reopening takes a while.
    static constexpr Uint32 CLOSE_AFTER_MS = 3000;
    /// How often, in milliseconds, Rest wants to be asked again while a voice still plays.
    static constexpr int SOUNDING_POLL_MS = 50;

    explicit SdlAudioOutput(Uint32 closeAfterMs = CLOSE_AFTER_MS) : _closeAfterMs(closeAfterMs) {}
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    /// Opens the default device and makes the clips; the first call only. Opening takes a while, so
    /// the window shows its first frame before.
    void Open();
    void PlayOneShot(const platform::AudioClip& clip) override;

    /// Called while the app is at rest: pauses the device once no voice plays, and closes it once
    /// none has played for the close delay. Returns in how many milliseconds it wants to be called
    /// again, or -1 when there is nothing left for it to do.
    int Rest();
    /// Whether the device is open and mixing: not paused, not closed.
    bool playing() const { return _device != 0 && !_paused; }
    /// Whether the device is open, paused or not.
    bool deviceOpen() const { return _device != 0; }

private:
    static void Mix(void* self, Uint8* stream, int length);
    /// Opens the device, paused.
    bool OpenDevice();

    Uint32 _closeAfterMs;
    SDL_AudioDeviceID _device = 0;
    bool _subsystem = false;
    /// Whether the clips were made: a device was found once, so it may be opened again.
    bool _ready = false;
    bool _paused = true;
    /// When the device was paused, in SDL ticks.
    Uint64 _pausedAt = 0;
    std::array<std::vector<float>, sound::SoundClips::COUNT> _clips;
    sound::VoiceMixer _mixer{SAMPLE_RATE};
};

} // namespace desktop
