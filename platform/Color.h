#pragma once

#include <cstdint>

namespace platform {

/// A colour with float channels in 0..1.
struct Color {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// A colour with byte channels, the form the colour settings are stored in.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend constexpr bool operator==(const Color32&, const Color32&) = default;

    /// The nearest bytes to a float colour; channels outside 0..1 are clamped, and one that is not a
    /// number is taken as 0.
    static constexpr Color32 FromColor(const Color& color) {
        return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    }

    constexpr Color ToColor() const {
        return {static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F,
                static_cast<float>(b) / 255.0F, static_cast<float>(a) / 255.0F};
    }

private:
    static constexpr std::uint8_t ToByte(float channel) {
        if (!(channel > 0.0F)) {
            return 0;
        }
        if (channel >= 1.0F) {
            return 255;
        }
        // Rounded half up by the fraction itself: adding 0.5 first could round a fraction just
        // below a half up in the float sum.
        const float scaled = channel * 255.0F;
        const auto whole = static_cast<std::uint8_t>(scaled);
        return scaled - static_cast<float>(whole) >= 0.5F ? static_cast<std::uint8_t>(whole + 1) : whole;
    }
};

} // namespace platform
