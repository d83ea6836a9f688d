#include "frontend/sound/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

// How fast the limiter lets the level back up after a peak: slow enough not to pump on each cycle.
constexpr float RELEASE_SECONDS = 0.08F;
// Identical clips started together add in phase; the square root of their number is how loud a
// group of separate knocks sounds, and the cap keeps a crowd from swamping everything else.
constexpr float MAX_GROUP_GAIN = 2.5F;

} // namespace

std::size_t VoiceMixer::Remaining(const Voice& voice) {
    return voice.samples->size() - voice.position;
}

VoiceMixer::VoiceMixer(int sampleRate)
    : _release(std::exp(-1.0F / (RELEASE_SECONDS * static_cast<float>(std::max(sampleRate, 1))))) {}

void VoiceMixer::Play(const std::vector<float>& samples) {
    if (samples.empty()) {
        return;
    }
    for (Voice& voice : _voices) {
        if (voice.samples == &samples && voice.position == 0) {
            ++voice.starts;
            voice.gain = VOICE_GAIN * std::min(MAX_GROUP_GAIN, std::sqrt(static_cast<float>(voice.starts)));
            return;
        }
    }
    // A free voice, or else the one nearest its end: it is the quietest to cut, and a long sweep
    // is not lost to a run of clicks.
    Voice* chosen = &_voices[0];
    for (Voice& voice : _voices) {
        if (voice.samples == nullptr) {
            chosen = &voice;
            break;
        }
        if (Remaining(voice) < Remaining(*chosen)) {
            chosen = &voice;
        }
    }
    *chosen = Voice{&samples, 0, 1, VOICE_GAIN};
}

void VoiceMixer::Mix(float* out, std::size_t count) {
    std::fill(out, out + count, 0.0F);
    for (Voice& voice : _voices) {
        if (voice.samples == nullptr) {
            continue;
        }
        const std::vector<float>& samples = *voice.samples;
        const std::size_t n = std::min(count, samples.size() - voice.position);
        for (std::size_t i = 0; i < n; ++i) {
            out[i] += samples[voice.position + i] * voice.gain;
        }
        voice.position += n;
        if (voice.position >= samples.size()) {
            voice = Voice{};
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Limit(out[i]);
    }
}

std::size_t VoiceMixer::ActiveVoices() const {
    return static_cast<std::size_t>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& voice) { return voice.samples != nullptr; }));
}

// The envelope jumps to each new peak and decays after it; above the knee the level is bent
// smoothly towards LIMIT, never reaching it. The gain follows the envelope, not the sample, so the
// waveform is scaled rather than squared off.
float VoiceMixer::Limit(float sample) {
    const float level = std::abs(sample);
    _envelope = std::max(level, _envelope * _release);
    if (_envelope <= KNEE) {
        return sample;
    }
    const float room = LIMIT - KNEE;
    const float bent = KNEE + room * std::tanh((_envelope - KNEE) / room);
    return sample * (bent / _envelope);
}

} // namespace sound
