#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

// A drawing colour with channels from 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // The 8-bit value a channel is stored as in a texture (clamped, rounded to nearest).
    static uint8_t toByte(float channel) {
        if (!(channel > 0.0f)) return 0;
        if (channel >= 1.0f) return 255;
        return static_cast<uint8_t>(std::lround(channel * 255.0f));
    }

    uint32_t toArgb() const {
        return (static_cast<uint32_t>(toByte(a)) << 24) | (static_cast<uint32_t>(toByte(r)) << 16) |
               (static_cast<uint32_t>(toByte(g)) << 8) | static_cast<uint32_t>(toByte(b));
    }
};

}  // namespace platform
