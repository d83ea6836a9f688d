#include "frontend/sound/SoundClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace sound {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float TAU = 2.0F * PI;

// Long enough to hide the step a clip would otherwise start or stop on, short enough to keep the
// knock's attack crisp.
constexpr float FADE_IN_SECONDS = 0.0015F;
constexpr float FADE_OUT_SECONDS = 0.006F;
// Below hearing: removes the offset that filtered noise and decaying partials leave behind.
constexpr float DC_CUTOFF_HZ = 20.0F;
constexpr float TONE_RAMP_SECONDS = 0.003F;

/// A small deterministic noise source, so that every start sounds the same.
class Noise {
public:
    float Next() {
        _state = _state * 1664525U + 1013904223U;
        return static_cast<float>(_state >> 8) / static_cast<float>(1U << 23) - 1.0F;
    }

private:
    std::uint32_t _state = 22222U;
};

std::size_t Samples(float seconds, int rate) {
    return static_cast<std::size_t>(seconds * static_cast<float>(rate));
}

/// Adds a knock of wood at `start` seconds: a noise transient through a resonance, plus the decaying
/// partials of a small hard body (their ratios are those of a free bar).
void AddKnock(std::vector<float>& out, int rate, float start, float pitch, float gain, Noise& noise) {
    const std::size_t first = Samples(start, rate);
    const std::size_t length = Samples(0.07F, rate);
    const float partials[][3] = {{1.0F, 1.0F, 70.0F}, {2.32F, 0.55F, 110.0F}, {4.1F, 0.25F, 160.0F}};
    float low = 0.0F;
    for (std::size_t i = 0; i < length && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        float sample = 0.0F;
        for (const auto& partial : partials) {
            sample += partial[1] * std::sin(TAU * pitch * partial[0] * t) * std::exp(-partial[2] * t);
        }
        low += 0.35F * (noise.Next() - low);
        sample += 0.9F * low * std::exp(-420.0F * t);
        out[first + i] += gain * sample;
    }
}

/// Adds a sine gliding from `fromHz` to `toHz`, with an exponential decay.
/// `brightness` mixes in the second harmonic.
void AddTone(std::vector<float>& out, int rate, float start, float duration, float fromHz, float toHz,
             float gain, float decay, float brightness = 0.0F) {
    const std::size_t first = Samples(start, rate);
    const std::size_t length = Samples(duration, rate);
    float phase = 0.0F;
    for (std::size_t i = 0; i < length && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float hz = fromHz + (toHz - fromHz) * (t / duration);
        phase += TAU * hz / static_cast<float>(rate);
        // Ramped at both ends: a tone that stops on a step clicks even in the middle of a clip.
        const float ramp = std::min({1.0F, t / TONE_RAMP_SECONDS, (duration - t) / TONE_RAMP_SECONDS});
        const float wave = std::sin(phase) + brightness * std::sin(2.0F * phase);
        out[first + i] += gain * ramp * std::exp(-decay * t) * wave;
    }
}

/// The hand sweeps the beads to the frame: a swish of filtered noise that swells and fades, under a
/// quick run of knocks that thins out as the beads settle.
void AddSweep(std::vector<float>& out, int rate, Noise& noise) {
    const float seconds = static_cast<float>(out.size()) / static_cast<float>(rate);
    float band = 0.0F;
    float low = 0.0F;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float envelope = std::sin(PI * std::min(1.0F, t / seconds));
        low += 0.08F * (noise.Next() - low);
        band += 0.5F * (low - band);
        out[i] += 0.5F * envelope * (low - band * 0.6F);
    }
    constexpr int KNOCKS = 13;
    for (int k = 0; k < KNOCKS; ++k) {
        const float t = 0.04F + static_cast<float>(k) * 0.028F;
        const float fading = 1.0F - 0.5F * static_cast<float>(k) / static_cast<float>(KNOCKS);
        AddKnock(out, rate, t, 1700.0F + static_cast<float>(k % 3) * 140.0F, 0.22F * fading, noise);
    }
}

/// Bends the sum softly back into -1..1, removes any offset, and ramps both ends so that the clip
/// neither starts nor stops on a step (a step is heard as a pop).
void Finish(std::vector<float>& out, int rate) {
    const float pole = 1.0F - TAU * DC_CUTOFF_HZ / static_cast<float>(rate);
    float previousIn = 0.0F;
    float previousOut = 0.0F;
    for (float& sample : out) {
        const float in = std::tanh(sample);
        previousOut = in - previousIn + pole * previousOut;
        previousIn = in;
        sample = previousOut;
    }
    const auto ramp = [](std::size_t i, std::size_t length) {
        return 0.5F - 0.5F * std::cos(PI * static_cast<float>(i) / static_cast<float>(length));
    };
    const std::size_t fadeIn = std::min(out.size(), std::max<std::size_t>(1, Samples(FADE_IN_SECONDS, rate)));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        out[i] *= ramp(i, fadeIn);
    }
    const std::size_t fadeOut = std::min(out.size(), std::max<std::size_t>(1, Samples(FADE_OUT_SECONDS, rate)));
    for (std::size_t i = 0; i < fadeOut; ++i) {
        out[out.size() - 1 - i] *= ramp(i, fadeOut);
    }
}

} // namespace

std::vector<float> SoundClips::Make(int id, int sampleRate) {
    if (id < 0 || id >= COUNT || sampleRate <= 0) {
        return {};
    }
    Noise noise;
    std::vector<float> out;
    switch (id) {
    case 0: // one bead knocks against the next
        out.assign(Samples(0.08F, sampleRate), 0.0F);
        AddKnock(out, sampleRate, 0.0F, 1850.0F, 0.55F, noise);
        break;
    case 1:
        out.assign(Samples(0.55F, sampleRate), 0.0F);
        AddSweep(out, sampleRate, noise);
        break;
    case 2: // a small switch: the lever's tick, a bright ping of its spring, and the snap home
        out.assign(Samples(0.07F, sampleRate), 0.0F);
        AddKnock(out, sampleRate, 0.0F, 2900.0F, 0.28F, noise);
        AddTone(out, sampleRate, 0.0F, 0.07F, 3300.0F, 3000.0F, 0.22F, 90.0F);
        AddKnock(out, sampleRate, 0.024F, 3700.0F, 0.2F, noise);
        break;
    case 3:
    case 4:
    case 5:
    case 6: { // a soft pop, a little higher for each button
        const float pitch = 620.0F + static_cast<float>(id - 3) * 110.0F;
        out.assign(Samples(0.12F, sampleRate), 0.0F);
        AddTone(out, sampleRate, 0.0F, 0.12F, pitch * 1.5F, pitch, 0.45F, 38.0F);
        break;
    }
    case 7: // two quick rising blips, a fifth apart, with a little warmth from the second harmonic
        out.assign(Samples(0.13F, sampleRate), 0.0F);
        AddTone(out, sampleRate, 0.0F, 0.055F, 1040.0F, 1080.0F, 0.34F, 50.0F, 0.2F);
        AddTone(out, sampleRate, 0.055F, 0.075F, 1560.0F, 1620.0F, 0.34F, 45.0F, 0.2F);
        break;
    default:
        break;
    }
    Finish(out, sampleRate);
    return out;
}

} // namespace sound
