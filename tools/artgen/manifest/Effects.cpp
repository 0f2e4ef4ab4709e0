#include <string>
#include <utility>

#include "Manifest.h"

namespace artgen {

namespace {

// An effect strip the client names by effect id; the server sends it as global id 24000 + id.
Picture strip24(int id, int w, int h, Look look, int tone, int frames, int columns = 1, Glyph glyph = Glyph::None,
                int index = 0) {
    Picture p;
    p.path = "/" + std::to_string(24000 + id) + ".png";
    p.fw = w;
    p.fh = h;
    p.look = look;
    p.tone = tone;
    p.frames = frames;
    p.columns = columns;
    p.index = index;
    p.scope = Scope::Server;
    if (glyph != Glyph::None) p.glyphs = {glyph};
    return p;
}

}  // namespace

std::vector<Picture> effectStripPictures() {
    std::vector<Picture> out;
    // The whale's spout over the bay backdrop.
    out.push_back(strip24(144, 37, 55, Look::Spout, Sea, 4));
    // Status marks on characters.
    out.push_back(strip24(122, 16, 12, Look::Bolt, Gold, 6));
    out.push_back(strip24(155, 21, 28, Look::Glyph, Orange, 3, 1, Glyph::Fire));
    out.push_back(strip24(156, 26, 50, Look::Glyph, Red, 3, 1, Glyph::Fire));
    out.push_back(strip24(157, 10, 10, Look::Sparkle, White, 4));
    out.push_back(strip24(158, 25, 12, Look::Effect, Gold, 4, 1, Glyph::None, 1));
    out.push_back(strip24(159, 45, 12, Look::Glyph, Red, 6, 1, Glyph::ArrowDown));
    out.push_back(strip24(160, 9, 14, Look::Glyph, Orange, 9, 1, Glyph::Fire));
    out.push_back(strip24(161, 35, 13, Look::Glyph, Blue, 6, 1, Glyph::ArrowDown));
    out.push_back(strip24(162, 10, 20, Look::Glyph, Red, 3, 1, Glyph::Drop));
    out.push_back(strip24(163, 28, 31, Look::Effect, Blue, 4, 1, Glyph::None, 1));
    out.push_back(strip24(164, 19, 19, Look::Sparkle, Green, 4));
    out.push_back(strip24(170, 32, 24, Look::Effect, Grass, 4, 1, Glyph::None, 2));
    // Big sparks: the marks read the first columns, the coloured hit sparks one per colour.
    out.push_back(strip24(220, 9, 9, Look::Sparkle, Gold, 4, 9));
    out.push_back(strip24(350, 25, 44, Look::Glyph, White, 3, 1, Glyph::Person));
    out.push_back(strip24(398, 19, 19, Look::Glyph, Grey, 4, 1, Glyph::Sword));
    out.push_back(strip24(400, 20, 20, Look::Glyph, Violet, 3, 1, Glyph::Cross));
    // Damage digits, five to a column, and the badges drawn beside them.
    const std::pair<int, int> digitSheets[] = {{228, Green}, {229, Blue}, {230, Red},   {234, Violet},
                                               {235, Red},   {236, White}, {237, Gold}};
    for (const auto& [id, tone] : digitSheets) out.push_back(strip24(id, 12, 12, Look::Digits, tone, 5, 3));
    out.push_back(strip24(231, 16, 16, Look::Digits, Red, 5, 3));
    out.push_back(strip24(390, 22, 22, Look::Digits, Orange, 5, 3));
    out.push_back(strip24(233, 32, 14, Look::Banner, Red, 3, 1, Glyph::Star));
    out.push_back(strip24(232, 47, 14, Look::Banner, Grey, 1, 1, Glyph::Cross));
    out.push_back(strip24(399, 61, 16, Look::Banner, Green, 3, 1, Glyph::Shield));
    return out;
}
ARTGEN_FAMILY(Served, effectStripPictures);

std::vector<Picture> numberPictures() {
    // The wanted posters' amounts.
    Picture wanted = strip("/interface/numwanted.png", 7, 11, Look::Digits, 5, Black);
    wanted.columns = 3;
    return {wanted};
}
ARTGEN_FAMILY(Packed, numberPictures);

}  // namespace artgen
