#pragma once

#include "Canvas.h"
#include "Manifest.h"

namespace artgen {

// The one palette every picture is drawn from, and the one outline colour.
constexpr Colour kInk = rgb(0x2B1D14);
constexpr Colour kHighlight = rgb(0xFFF8E6);

inline Colour tone(int t) {
    static constexpr Colour colours[ToneCount] = {
        rgb(0x8A5A34),  // Wood
        rgb(0xF8E8C0),  // PaperTone
        rgb(0x2F7FB8),  // Sea
        rgb(0xA9DCF2),  // Sky
        rgb(0xF2C230),  // Gold
        rgb(0xD4473A),  // Red
        rgb(0x4DAF4A),  // Green
        rgb(0x3F77D6),  // Blue
        rgb(0x8E5BD0),  // Violet
        rgb(0xEE8B2E),  // Orange
        rgb(0x8C8C8C),  // Grey
        rgb(0xFFF8E6),  // White
        rgb(0x2A2A30),  // Black
        rgb(0xE6CF8E),  // Sand
        rgb(0x6DAA4A),  // Grass
        rgb(0x8B8680),  // Stone
        rgb(0x2FB5A5),  // Teal
        rgb(0xE86FA8),  // Pink
    };
    return colours[((t % ToneCount) + ToneCount) % ToneCount];
}

}  // namespace artgen
