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

    constexpr Color ToColor() const {
        return {static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F,
                static_cast<float>(b) / 255.0F, static_cast<float>(a) / 255.0F};
    }
};

} // namespace platform
