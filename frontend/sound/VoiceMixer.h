#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace sound {

/// Sums the one-shots that are still sounding into blocks of mono float samples, kept within
/// -LIMIT..LIMIT by a soft-knee limiter so that a pile of clips never wraps or hard-clips.
/// Holds a fixed number of voices and allocates nothing after construction, so Mix may run on an
/// audio thread; the caller serialises Play against Mix. The clip samples must outlive their voices.
class VoiceMixer {
public:
    static constexpr std::size_t MAX_VOICES = 16;
    /// Every voice plays at this gain: one clip leaves room for a few more before the limiter acts.
    static constexpr float VOICE_GAIN = 0.6F;
    /// The output never leaves -LIMIT..LIMIT.
    static constexpr float LIMIT = 0.9F;
    /// Below this level the limiter passes the mix unchanged.
    static constexpr float KNEE = 0.6F;

    explicit VoiceMixer(int sampleRate);

    /// Starts `samples` from its beginning. Starting a clip that has not yet been mixed since it was
    /// last started makes that voice louder rather than taking another: a dozen beads landing in one
    /// frame are one louder click, not a dozen voices. With every voice busy, the one nearest its end
    /// gives way.
    void Play(const std::vector<float>& samples);

    /// Writes the next `count` samples of the mix to `out`.
    void Mix(float* out, std::size_t count);

    std::size_t ActiveVoices() const;

private:
    struct Voice {
        const std::vector<float>* samples = nullptr;
        std::size_t position = 0;
        int starts = 0;
        float gain = 0.0F;
    };

    static std::size_t Remaining(const Voice& voice);
    float Limit(float sample);

    std::array<Voice, MAX_VOICES> _voices{};
    float _envelope = 0.0F;
    float _release = 0.0F;
};

} // namespace sound
