#include "Manifest.h"

namespace artgen {

// The scripted sea passages: the rampart river, the water column to the sky, the axe strip.
std::vector<Picture> passagePictures() {
    std::vector<Picture> out;
    auto add = [&](const std::string& path, int w, int h, Look look, int frames, int tone, int index = 0) {
        out.push_back(strip(path, w, h, look, frames, tone, index));
    };
    // Rampart: bank waves and glints, the bank, two rocks, splashes, the finish stretch's waves.
    add("/bg/rampart0.png", 24, 24, Look::Wave, 7, Sea, 1);
    add("/bg/rampart1.png", 24, 24, Look::Wave, 7, Sea, 2);
    add("/bg/rampart2.png", 48, 128, Look::Scenery, 1, Stone, 1);
    add("/bg/rampart3.png", 30, 24, Look::Decor, 1, Stone, 1);
    add("/bg/rampart4.png", 24, 20, Look::Decor, 1, Grey, 1);
    add("/bg/rampart6.png", 48, 48, Look::Wave, 4, Sea, 0);
    add("/bg/rampart7.png", 24, 24, Look::Wave, 7, Sky, 1);
    // Sea to sky: edge waves, band cells, small waves, foot cells and foam (the sea waves and ripples are the backdrop's).
    add("/bg/eff_sky0.png", 24, 24, Look::Wave, 4, Sky, 1);
    add("/bg/eff_sky1.png", 24, 24, Look::Wave, 3, Sky, 2);
    add("/bg/eff_sky2.png", 36, 32, Look::Wave, 4, Sky, 0);
    add("/bg/eff_sky3.png", 24, 24, Look::Wave, 6, Sky, 1);
    add("/bg/eff_sky4.png", 24, 24, Look::Wave, 8, Sky, 0);
    for (int i = 0; i < 3; ++i)
        add("/bg/goto" + std::to_string(i) + ".png", 60 - 10 * i, 26 - 4 * i, Look::Cloud, 1, White);
    // The shrine passage's axe.
    Picture axe;
    axe.path = "/bg/axe.png";
    axe.fw = 22;
    axe.fh = 26;
    axe.look = Look::Glyph;
    axe.glyphs = {Glyph::Swords};
    axe.tone = Stone;
    out.push_back(axe);
    return out;
}
ARTGEN_FAMILY(Packed, passagePictures);

}  // namespace artgen
