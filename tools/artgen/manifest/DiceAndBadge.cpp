#include "Manifest.h"

namespace artgen {

namespace {

Picture icon(const std::string& path, int w, int h, int frames, int tone, Glyph glyph) {
    Picture p = strip(path, w, h, Look::Icon, frames, tone);
    p.glyphs = {glyph};
    return p;
}

}  // namespace

// The journey-badge wheel and the over/under dice table.
std::vector<Picture> diceAndBadgePictures() {
    std::vector<Picture> out;
    // The badge wheel: half of the big wheel in two frames side by side, the small wheel in two
    // frames, the coin, and the chest opening over twelve frames.
    Picture half = strip("/interface/huyhieu0.png", 90, 180, Look::Panel, 1, Teal);
    half.columns = 2;
    out.push_back(half);
    out.push_back(icon("/interface/huyhieu1.png", 105, 105, 2, Gold, Glyph::Wheel));
    out.push_back(icon("/interface/huyhieu2.png", 16, 16, 1, Gold, Glyph::Coin));
    out.push_back(icon("/interface/huyhieu3.png", 36, 36, 12, Wood, Glyph::Box));
    // The spin button (lucky6) is the prize wheel's, made with the wheels.
    // The dice table: over, over lit, under, under lit; and the six faces.
    out.push_back(strip("/interface/taixiu.png", 48, 36, Look::DiceSide, 4, 0));
    out.push_back(strip("/interface/xucxac.png", 18, 18, Look::Die, 6, 0));
    return out;
}
ARTGEN_FAMILY(Packed, diceAndBadgePictures);

}  // namespace artgen
