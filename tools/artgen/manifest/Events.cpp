#include <string>

#include "Manifest.h"

namespace artgen {

// The gift, wheel-prize and achievement dialogs.
std::vector<Picture> eventPictures() {
    std::vector<Picture> out;
    // The wheel prizes' grid: a corner ornament of the title band, two side pieces (an upper
    // and a lower 36-pixel square each), two 30-pixel cell backs and ten row markers.
    Picture corner = strip("/interface/diavongquay0.png", 16, 16, Look::Flourish, 1, Gold);
    out.push_back(corner);
    out.push_back(strip("/interface/diavongquay1.png", 36, 36, Look::Panel, 2, Wood));
    out.push_back(strip("/interface/diavongquay2.png", 36, 36, Look::Panel, 2, Sand));
    out.push_back(strip("/interface/diavongquay3.png", 30, 30, Look::Panel, 2, PaperTone));
    out.push_back(strip("/interface/diavongquay4.png", 13, 17, Look::Swatch, 10, 0));
    return out;
}
ARTGEN_FAMILY(Packed, eventPictures);

namespace {

Picture served(int id, int w, int h, Look look, int tone, int frames = 1, int index = 0) {
    Picture p = strip("/" + std::to_string(id) + ".png", w, h, look, frames, tone, index);
    p.scope = Scope::Server;
    return p;
}

}  // namespace

// What the test server sends for these dialogs, by global id: the locked achievement's icon
// and the seasonal picture's slots among the other items (9000 + id). The finished picture's
// glow (24000 + 192) is an impact sheet already.
std::vector<Picture> eventServerPictures() {
    std::vector<Picture> out;
    Picture locked = served(9019, 20, 20, Look::Icon, Stone);
    locked.glyphs = {Glyph::Lock};
    out.push_back(locked);
    // The bare tree, twelve ornaments (off, then in place), and the finished tree's three frames.
    out.push_back(served(9050, 60, 80, Look::Decor, Grass, 1, 0));
    const int tones[] = {Red, Gold, Blue, Violet, Orange, Teal, Pink, Red, Gold, Blue, Violet, Orange};
    for (int i = 0; i < 12; ++i) {
        Picture ornament = served(9051 + i, 12, 12, Look::Ornament, tones[i], 2);
        ornament.glyphs = {Glyph::Star};
        out.push_back(ornament);
    }
    out.push_back(served(9063, 60, 80, Look::Sparkle, Gold, 3));
    // The bare hearth, its six ornaments (off, then in place) and the finished hearth's glow.
    out.push_back(served(9070, 70, 80, Look::Decor, Red, 1, 8));
    const int hearthTones[] = {Gold, Teal, Red, Blue, Orange, Violet};
    for (int i = 0; i < 6; ++i) {
        Picture ornament = served(9071 + i, 12, 12, Look::Ornament, hearthTones[i], 2);
        ornament.glyphs = {Glyph::Star};
        out.push_back(ornament);
    }
    out.push_back(served(9077, 70, 80, Look::Sparkle, Orange, 3));
    return out;
}
ARTGEN_FAMILY(Served, eventServerPictures);

}  // namespace artgen
