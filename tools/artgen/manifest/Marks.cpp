#include <string>

#include "Manifest.h"

namespace artgen {

std::vector<Picture> markPictures() {
    return {
        // The title show: the gunner's bullet (three headings) and the navigator's spinning orb.
        serverSheet(12, 15, 15, 3, Gold, 2),
        serverSheet(23, 24, 24, 8, Violet, 1),
        // The arena towers: rising sparks above, a glowing foot below.
        serverSheet(307, 4, 5, 6, Gold, 0, 2),
        serverSheet(306, 38, 22, 3, Teal, 1, 2),
        // Exhaustion, immunity and the refuse-death banner (one picture per language).
        serverSheet(367, 35, 14, 4, Grey, 1),
        serverSheet(368, 56, 92, 2, Sky, 1),
        serverSheet(381, 64, 35, 2, Red, 2),
        // The lantern, its flame; the rocket and its launcher.
        serverSheet(369, 37, 59, 3, Orange, 1),
        serverSheet(370, 14, 16, 4, Gold, 0),
        serverSheet(385, 15, 27, 3, Red, 2),
        serverSheet(386, 12, 22, 1, Wood, 2),
        // The heart event: the small heart, the big heart, its glow, its sparks and its ground ring.
        serverSheet(396, 20, 20, 4, Pink, 0),
        serverSheet(393, 110, 110, 1, Pink, 1),
        serverSheet(394, 126, 41, 3, Red, 1),
        serverSheet(395, 69, 32, 1, Pink, 0),
        serverSheet(392, 101, 44, 3, Pink, 1),
        // The catching net cages (eight kinds, closed and open), the monster's light, the closing star.
        serverSheet(302, 14, 14, 16, Red, 1),
        serverSheet(192, 25, 25, 4, Sky, 0),
        serverSheet(303, 49, 25, 1, Gold, 0),
        // Costume hearts: small ones and the blinking one, a column per look.
        serverSheet(388, 8, 7, 4, Pink, 0, 2),
        serverSheet(389, 11, 11, 2, Red, 0, 2),
    };
}
ARTGEN_FAMILY(Impacts, markPictures);

std::vector<Picture> markPackedPictures() {
    // The goal event: the word, the goal's frame and the ball.
    Picture word = strip("/eff/goal.png", 60, 20, Look::Banner, 4, Gold);
    word.glyphs = {Glyph::Star};
    Picture frame = strip("/eff/khungthanh.png", 40, 30, Look::Panel, 1, White);
    Picture ball = strip("/eff/ball.png", 10, 10, Look::Effect, 4, White, 1);
    return {word, frame, ball};
}
ARTGEN_FAMILY(Packed, markPackedPictures);

}  // namespace artgen
