#include <string>

#include "Manifest.h"

namespace artgen {

namespace {

Picture badge(const std::string& path, int w, int h, Glyph glyph, int tone, int frames = 1) {
    Picture p = strip(path, w, h, Look::Icon, frames, tone);
    p.glyphs = {glyph};
    return p;
}

}  // namespace

// The prize wheels: the wheel set (half of the big ring, the small ring, the blinking, resting
// and pressed hub, the ticket) and the buy, spin-once, multi-spin and shell buttons.
std::vector<Picture> wheelPictures() {
    std::vector<Picture> out;
    Picture half = badge("/interface/lucky0.png", 95, 190, Glyph::Wheel, Wood);
    half.columns = 2;
    out.push_back(half);
    out.push_back(badge("/interface/lucky1.png", 99, 99, Glyph::Wheel, Sand, 2));
    out.push_back(badge("/interface/lucky2.png", 33, 33, Glyph::Star, Red, 2));
    out.push_back(badge("/interface/lucky3.png", 33, 33, Glyph::Anchor, Gold));
    out.push_back(badge("/interface/lucky4.png", 33, 33, Glyph::Anchor, Orange, 2));
    out.push_back(badge("/interface/lucky5.png", 22, 22, Glyph::Key, Gold));
    out.push_back(badge("/interface/lucky6.png", 40, 42, Glyph::Wheel, Green, 2));
    out.push_back(badge("/interface/lucky7.png", 40, 42, Glyph::Crown, Blue, 2));
    out.push_back(badge("/interface/lucky8.png", 37, 27, Glyph::Plus, Gold, 2));
    out.push_back(badge("/interface/oc_sen.png", 28, 27, Glyph::Coin, Teal, 2));
    return out;
}
ARTGEN_FAMILY(Packed, wheelPictures);

}  // namespace artgen
