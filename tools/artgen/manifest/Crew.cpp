#include <string>

#include "Manifest.h"

namespace artgen {

// The crew window's information tab.
std::vector<Picture> crewPictures() {
    std::vector<Picture> out;
    // Section banners: one 51-pixel half per section row, drawn twice with the right one mirrored.
    Picture banner = strip("/interface/bannerclan.png", 51, 20, Look::Banner, 3, Red);
    banner.glyphs = {Glyph::None};
    out.push_back(banner);
    // The attribute plus button: lit on frame 0, spent (grey) on frame 3.
    Picture plus = strip("/interface/plusclan.png", 12, 12, Look::Icon, 4, Green);
    plus.glyphs = {Glyph::Plus};
    out.push_back(plus);
    // The level-up sparkle beside the crew level.
    out.push_back(strip("/interface/clanlevelup.png", 12, 12, Look::Sparkle, 6, Gold));
    return out;
}
ARTGEN_FAMILY(Packed, crewPictures);

}  // namespace artgen
