#include <string>

#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

std::vector<Picture> markPictures() {
    return {
        // The title show: the gunner's bullet (three headings) and the navigator's spinning orb.
        serverSheet(SHEET_SHOW_BULLET, 3, Gold, 2),
        serverSheet(SHEET_SHOW_ORB, 8, Violet, 1),
        // The arena towers: rising sparks above, a glowing foot below.
        serverSheet(SHEET_TOWER_SPARKS, 6, Gold, 0, 2),
        serverSheet(SHEET_TOWER_FOOT, 3, Teal, 1, 2),
        // Exhaustion, immunity and the refuse-death banner (one picture per language).
        serverSheet(SHEET_EXHAUSTION, 4, Grey, 1),
        serverSheet(SHEET_IMMUNITY, 2, Sky, 1),
        serverSheet(SHEET_REFUSE_DEATH_BANNER, 2, Red, 2),
        // The lantern, its flame; the rocket and its launcher.
        serverSheet(SHEET_LANTERN, 3, Orange, 1),
        serverSheet(SHEET_LANTERN_FLAME, 4, Gold, 0),
        serverSheet(SHEET_ROCKET, 3, Red, 2),
        serverSheet(SHEET_ROCKET_LAUNCHER, 1, Wood, 2),
        // The heart event: the small heart, the big heart, its glow, its sparks and its ground ring.
        serverSheet(SHEET_HEART_SMALL, 4, Pink, 0),
        serverSheet(SHEET_HEART_BIG, 1, Pink, 1),
        serverSheet(SHEET_HEART_GLOW, 3, Red, 1),
        serverSheet(SHEET_HEART_SPARKS, 1, Pink, 0),
        serverSheet(SHEET_HEART_GROUND_RING, 3, Pink, 1),
        // The catching net cages (eight kinds, closed and open), the monster's light, the closing star.
        serverSheet(SHEET_NET_CAGES, 16, Red, 1),
        serverSheet(SHEET_CATCH_LIGHT, 4, Sky, 0),
        serverSheet(SHEET_CATCH_STAR, 1, Gold, 0),
        // Costume hearts: small ones and the blinking one, a column per look.
        serverSheet(SHEET_COSTUME_HEARTS, 4, Pink, 0, 2),
        serverSheet(SHEET_COSTUME_HEART_BLINK, 2, Red, 0, 2),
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
