#include <string>

#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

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
        serverSheet(SHEET_REFLECT_ORB, 4, Red, 0),
        serverSheet(SHEET_TARGET_RING, 6, Red, 1),
        withGlyph(serverSheet(SHEET_TARGET_ARROW, 4, Gold, 0), Look::Glyph, Glyph::ArrowDown),
        withGlyph(serverSheet(SHEET_LEVEL_UP_BANNER, 4, Gold, 0), Look::Banner, Glyph::Star),
        // Teleport beam (one frame a column) and its motes.
        serverSheet(SHEET_TELEPORT_BEAM, 1, Sky, 2, 5),
        serverSheet(SHEET_TELEPORT_MOTES, 1, White, 2, 4),
        // Revive rings, get-up puffs (the workshop orb shares the catching light, sheet 192).
        serverSheet(SHEET_GET_UP_PUFF, 4, Grey, 0),
        // Buff sparks, super-boss pillar and its glow, lava splash and blobs, ice flakes.
        serverSheet(SHEET_BUFF_SPARK, 12, Green, 0),
        serverSheet(SHEET_SUPER_BOSS_PILLAR, 4, Violet, 1),
        serverSheet(SHEET_LAVA_SPLASH, 4, Orange, 0),
        serverSheet(SHEET_LAVA_BLOBS, 4, Orange, 0, 2),
        serverSheet(SHEET_ICE_FLAKES, 4, Sky, 0),
        // Gunner bursts cut into rows.
        serverSheet(SHEET_GUNNER_BURST, 9, Gold, 0),
        serverSheet(SHEET_GUNNER_BURST_SMALL, 10, Teal, 0),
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
