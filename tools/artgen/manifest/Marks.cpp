#include <string>

#include "Manifest.h"

namespace artgen {

namespace {

// A mark or show sheet by effect id (sent as global id 24000 + id): frames of w x h, `frames`
// down each of `columns`; shape 0 a burst, 1 a ring, 2 a slash.
Picture sheet(int id, int w, int h, int frames, int tone, int shape, int columns = 1) {
    Picture p;
    p.path = "/" + std::to_string(24000 + id) + ".png";
    p.fw = w;
    p.fh = h;
    p.look = Look::Effect;
    p.tone = tone;
    p.frames = frames;
    p.columns = columns;
    p.index = shape;
    p.scope = Scope::Server;
    return p;
}

}  // namespace

std::vector<Picture> markPictures() {
    return {
        // The title show: the gunner's bullet (three headings) and the navigator's spinning orb.
        sheet(12, 15, 15, 3, Gold, 2),
        sheet(23, 24, 24, 8, Violet, 1),
        // The arena towers: rising sparks above, a glowing foot below.
        sheet(307, 4, 5, 6, Gold, 0, 2),
        sheet(306, 38, 22, 3, Teal, 1, 2),
        // Exhaustion, immunity and the refuse-death banner (one picture per language).
        sheet(367, 35, 14, 4, Grey, 1),
        sheet(368, 56, 92, 2, Sky, 1),
        sheet(381, 64, 35, 2, Red, 2),
        // The lantern, its flame; the rocket and its launcher.
        sheet(369, 37, 59, 3, Orange, 1),
        sheet(370, 14, 16, 4, Gold, 0),
        sheet(385, 15, 27, 3, Red, 2),
        sheet(386, 12, 22, 1, Wood, 2),
        // The heart event: the small heart, the big heart, its glow, its sparks and its ground ring.
        sheet(396, 20, 20, 4, Pink, 0),
        sheet(393, 110, 110, 1, Pink, 1),
        sheet(394, 126, 41, 3, Red, 1),
        sheet(395, 69, 32, 1, Pink, 0),
        sheet(392, 101, 44, 3, Pink, 1),
        // The catching balls (eight kinds, closed and open), the monster's light, the closing star.
        sheet(302, 14, 14, 16, Red, 1),
        sheet(192, 25, 25, 4, Sky, 0),
        sheet(303, 49, 25, 1, Gold, 0),
        // Costume hearts: small ones and the blinking one, a column per look.
        sheet(388, 8, 7, 4, Pink, 0, 2),
        sheet(389, 11, 11, 2, Red, 0, 2),
    };
}

std::vector<Picture> markPackedPictures() {
    // The goal event: the word, the goal's frame and the ball.
    Picture word = strip("/eff/goal.png", 60, 20, Look::Banner, 4, Gold);
    word.glyphs = {Glyph::Star};
    Picture frame = strip("/eff/khungthanh.png", 40, 30, Look::Panel, 1, White);
    Picture ball = strip("/eff/ball.png", 10, 10, Look::Effect, 4, White, 1);
    return {word, frame, ball};
}

}  // namespace artgen
