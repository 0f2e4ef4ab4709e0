#include <string>

#include "Manifest.h"

namespace artgen {

namespace {

Picture withGlyph(Picture p, Look look, Glyph glyph) {
    p.look = look;
    p.glyphs = {glyph};
    return p;
}

}  // namespace

std::vector<Picture> feedbackImpactPictures() {
    return {
        // Reflect orb (also the plain homing shot's star); the target marks at the middle and
        // over the head; the level-up banner.
        serverSheet(0, 14, 14, 4, Red, 0),
        serverSheet(55, 32, 30, 6, Red, 1),
        withGlyph(serverSheet(56, 28, 15, 4, Gold, 0), Look::Glyph, Glyph::ArrowDown),
        withGlyph(serverSheet(9, 63, 21, 4, Gold, 0), Look::Banner, Glyph::Star),
        // Teleport beam (one frame a column) and its motes.
        serverSheet(66, 15, 55, 1, Sky, 2, 5),
        serverSheet(67, 3, 25, 1, White, 2, 4),
        // Revive rings, get-up puffs (the workshop orb shares the catching light, sheet 192).
        serverSheet(199, 30, 16, 4, Grey, 0),
        // Buff sparks, super-boss pillar and its glow, lava splash and blobs, ice flakes.
        serverSheet(204, 7, 7, 12, Green, 0),
        serverSheet(239, 38, 22, 4, Violet, 1),
        serverSheet(252, 62, 64, 4, Orange, 0),
        serverSheet(174, 40, 40, 4, Orange, 0, 2),
        serverSheet(268, 24, 32, 4, Sky, 0),
        // Gunner bursts cut into rows.
        serverSheet(450, 60, 60, 9, Gold, 0),
        serverSheet(456, 20, 20, 10, Teal, 0),
    };
}
ARTGEN_FAMILY(Impacts, feedbackImpactPictures);

std::vector<Picture> feedbackPackedPictures() {
    // The workshop's result text: success, failure, and the same in the second language.
    Picture result = strip("/interface/levelup.png", 115, 35, Look::Banner, 4, Gold);
    result.glyphs = {Glyph::Check, Glyph::Cross, Glyph::Check, Glyph::Cross};
    return {result};
}
ARTGEN_FAMILY(Packed, feedbackPackedPictures);

}  // namespace artgen
