#include "Manifest.h"

namespace artgen {

// The backdrops behind the maps and the login and loading screens: sky strips, scenery
// bands as wide as their layer tile, decor, clouds, the front sea strips and the weather.
std::vector<Picture> backdropPictures() {
    std::vector<Picture> out;
    auto add = [&](const std::string& stem, int w, int h, Look look, int tone, int index = 0, int frames = 1,
                   int columns = 1) {
        Picture p;
        p.path = "/bg/" + stem + ".png";
        p.fw = w;
        p.fh = h;
        p.look = look;
        p.tone = tone;
        p.index = index;
        p.frames = frames;
        p.columns = columns;
        out.push_back(p);
    };
    // Sky strips: 20 px wide, tiled across the screen.
    // sky0 and sky4 start in the fill colours of the day and night login and loading scenes.
    add("sky0", 20, 110, Look::SkyStrip, Sky, 3);
    add("sky1", 20, 80, Look::SkyStrip, Teal);
    add("sky4", 20, 110, Look::SkyStrip, Blue, 4);
    add("sky6", 20, 110, Look::SkyStrip, White);
    add("sky10", 20, 110, Look::SkyStrip, Grey, 1);
    add("sky11", 20, 110, Look::SkyStrip, Black, 2);
    // Login and loading strips: near shore 48 px, far shore 96 px; night copies in the dark.
    add("login0", 48, 200, Look::Scenery, Sand, 7);
    add("login1", 96, 96, Look::Scenery, Grass, 1);
    add("login2", 48, 200, Look::Scenery, Stone, 7);
    add("login3", 96, 96, Look::Scenery, Blue, 1);
    add("login4", 30, 50, Look::Decor, Grass, 0);
    add("login5", 24, 16, Look::Decor, Stone, 1);
    add("login6", 30, 20, Look::Decor, Stone, 1);
    add("login7", 34, 30, Look::Decor, Wood, 2);
    add("login9", 24, 16, Look::Decor, Grey, 1);
    add("login10", 30, 20, Look::Decor, Grey, 1);
    // The login sea: open water in two frames.
    add("sea0", 24, 24, Look::Backdrop, 0, 0, 2);
    add("sea3", 24, 24, Look::Backdrop, 0, 0, 2);
    // Map layers, each as wide as its tile.
    add("b00", 264, 70, Look::Scenery, Grass, 0);
    add("b01", 264, 60, Look::Scenery, Green, 1);
    add("b03", 96, 24, Look::Scenery, Sand, 2);
    add("chong", 50, 50, Look::Decor, White, 7, 4);
    add("chongnho", 24, 24, Look::Decor, White, 7, 4);
    add("b20", 219, 72, Look::Scenery, Grass, 3);
    add("b21", 209, 60, Look::Scenery, Teal, 1);
    add("b22", 120, 100, Look::Decor, Stone, 6);
    add("b23", 64, 12, Look::Wave, Sea, 1, 4);
    // Canalport's water (map 191): three frames stacked, cut into three equal rows.
    add("canalport", 192, 20, Look::Wave, Sea, 1, 3);
    add("b70", 125, 57, Look::Scenery, Stone, 0);
    add("b71", 25, 15, Look::Figures, Red, 0, 12);
    add("b72", 17, 30, Look::Figures, Orange, 1, 3, 6);
    // The whale bay: open sea, shore pieces, the whale and a far island.
    add("b80", 48, 62, Look::Scenery, Teal, 1);
    add("b81", 96, 40, Look::Decor, Grass, 6);
    add("b82", 96, 40, Look::Scenery, Sand, 2);
    add("b83", 96, 40, Look::Scenery, Grass, 3);
    add("b84", 40, 24, Look::Decor, Grey, 5);
    add("b85", 120, 90, Look::Decor, Stone, 6);
    add("b90", 247, 63, Look::Scenery, Sand, 5);
    add("b91", 91, 50, Look::Scenery, Orange, 1);
    add("b92", 22, 40, Look::Decor, Green, 3);
    add("b93", 18, 30, Look::Decor, Grass, 3);
    add("b94", 16, 28, Look::Decor, Teal, 3);
    add("b95", 30, 30, Look::Decor, White, 4);
    // Clouds: day, stormy, sunset and snowy sets; three sizes each.
    const char* sets[4] = {"cloud", "cloud1", "cloud2", "cloud3"};
    const int tones[4] = {White, Grey, PaperTone, Sky};
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 3; ++i)
            add(std::string(sets[s]) + std::to_string(i), 60 - 14 * i, 26 - 5 * i, Look::Cloud, tones[s]);
    add("star", 5, 5, Look::Particle, Gold, 4, 12);
    add("thunder", 41, 101, Look::Bolt, Gold);
    // Weather.
    add("leaf", 11, 11, Look::Particle, Grass, 0, 8);
    add("snow", 7, 7, Look::Particle, White, 1, 3);
    add("flower", 9, 10, Look::Particle, Pink, 2, 4);
    add("flowermai", 9, 10, Look::Particle, Gold, 2, 4);
    add("flowerdao", 9, 10, Look::Particle, Red, 2, 4);
    add("flowerphao", 7, 7, Look::Particle, Orange, 2, 4);
    add("rain", 12, 7, Look::Particle, White, 3, 4);
    add("sea1", 24, 24, Look::Wave, Sea, 2, 7);
    add("sea2", 24, 24, Look::Wave, Sea, 2, 7);
    add("sea1fly", 24, 24, Look::Wave, Sky, 2, 7);
    add("sea2fly", 24, 24, Look::Wave, Sky, 2, 7);
    return out;
}
ARTGEN_FAMILY(Packed, backdropPictures);

}  // namespace artgen
