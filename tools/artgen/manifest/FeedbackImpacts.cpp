#include <string>

#include "Manifest.h"

namespace artgen {

namespace {

// An impact sheet by effect id (sent as global id 24000 + id); shape 0 a burst, 1 a ring,
// 2 a slash.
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

Picture withGlyph(Picture p, Look look, Glyph glyph) {
    p.look = look;
    p.glyphs = {glyph};
    return p;
}

}  // namespace

std::vector<Picture> feedbackImpactPictures() {
    return {
        // Reflect orb (also the plain homing shot's star); the target marks at the middle and over the head; the level-up banner.
        sheet(0, 14, 14, 4, Red, 0),
        sheet(55, 32, 30, 6, Red, 1),
        withGlyph(sheet(56, 28, 15, 4, Gold, 0), Look::Glyph, Glyph::ArrowDown),
        withGlyph(sheet(9, 63, 21, 4, Gold, 0), Look::Banner, Glyph::Star),
        // Teleport beam (one frame a column) and its motes.
        sheet(66, 15, 55, 1, Sky, 2, 5),
        sheet(67, 3, 25, 1, White, 2, 4),
        // Revive rings, get-up puffs (the workshop orb shares the catching light, sheet 192).
        sheet(199, 30, 16, 4, Grey, 0),
        // Buff sparks, super-boss pillar and its glow, lava splash and blobs, ice flakes.
        sheet(204, 7, 7, 12, Green, 0),
        sheet(239, 38, 22, 4, Violet, 1),
        sheet(252, 62, 64, 4, Orange, 0),
        sheet(174, 40, 40, 4, Orange, 0, 2),
        sheet(268, 24, 32, 4, Sky, 0),
        // Gunner bursts cut into rows.
        sheet(450, 60, 60, 9, Gold, 0),
        sheet(456, 20, 20, 10, Teal, 0),
    };
}

std::vector<Picture> feedbackPackedPictures() {
    // The workshop's result text: success, failure, and the same in the second language.
    Picture result = strip("/interface/levelup.png", 115, 35, Look::Banner, 4, Gold);
    result.glyphs = {Glyph::Check, Glyph::Cross, Glyph::Check, Glyph::Cross};
    return {result};
}

}  // namespace artgen
