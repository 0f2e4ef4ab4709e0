#include <string>

#include "Manifest.h"

namespace artgen {

// The gem stall's three gems, which the test server sends as potions: their icons among the
// potion icons (2000 + the icon), one tone each so that the kinds tell apart in the bag.
std::vector<Picture> gemServerPictures() {
    std::vector<Picture> out;
    const int tones[] = {Blue, Red, White};
    for (int i = 0; i < 3; ++i) {
        Picture p = strip("/" + std::to_string(2470 + i) + ".png", 20, 20, Look::Icon, 1, tones[i]);
        p.scope = Scope::Server;
        p.glyphs = {Glyph::Gem};
        out.push_back(p);
    }
    return out;
}
ARTGEN_FAMILY(Served, gemServerPictures);

}  // namespace artgen
