#include "Manifest.h"

namespace artgen {

namespace {

Picture server(int id, int w, int h, Look look, int tone, int index, int frames = 1) {
    Picture p;
    p.path = "/" + std::to_string(id) + ".png";
    p.fw = w;
    p.fh = h;
    p.frames = frames;
    p.look = look;
    p.tone = tone;
    p.index = index;
    p.scope = Scope::Server;
    return p;
}

}  // namespace

// Named by the global id the client asks for (category base + number): 0 map items, 1000
// monsters, 3000 items, 4000 skills, 4500 small skills, 5000 townsfolk, 10000 character
// parts, 23000 + 20 land tiles and 23000 + 70 water tiles, 24000 effect strips; then the
// image pack.
std::vector<Picture> serverPictures() {
    std::vector<Picture> out;
    for (int i = 0; i < 8; ++i) out.push_back(server(i, 24, 32, Look::MapItem, Wood, i));
    for (int i = 0; i < 8; ++i) out.push_back(server(1000 + i, 40, 40, Look::Monster, Red + i % 6, i, 2));
    const Glyph items[] = {Glyph::Sword, Glyph::Shield, Glyph::Crown, Glyph::Heart, Glyph::Drop, Glyph::Gem,
                           Glyph::Key, Glyph::Bag};
    for (int i = 0; i < 8; ++i) {
        Picture p = server(3000 + i, 20, 20, Look::Item, Stone + i % 3, i);
        p.glyphs = {items[i]};
        out.push_back(p);
    }
    const Glyph skills[] = {Glyph::Swords, Glyph::Fire, Glyph::Bolt, Glyph::Target, Glyph::Shield, Glyph::Heart,
                            Glyph::Wheel, Glyph::Star};
    for (int i = 0; i < 8; ++i) {
        Picture big = server(4000 + i, 24, 24, Look::Icon, Red + i % 6, i);
        big.glyphs = {skills[i]};
        out.push_back(big);
        Picture small = server(4500 + i, 16, 16, Look::Icon, Red + i % 6, i);
        small.glyphs = {skills[i]};
        out.push_back(small);
    }
    for (int i = 0; i < 6; ++i) out.push_back(server(5000 + i, 24, 40, Look::Npc, Blue + i % 4, i));
    // Character parts: for each of four classes, head, hair, body, legs, weapon (part = class * 10 + kind).
    for (int cls = 0; cls < 4; ++cls) {
        const int sizes[5][2] = {{14, 14}, {16, 10}, {18, 16}, {16, 12}, {10, 24}};
        for (int kind = 0; kind < 5; ++kind) {
            out.push_back(server(10000 + cls * 10 + kind, sizes[kind][0], sizes[kind][1], Look::FigurePart, cls, kind));
        }
    }
    // Tiles: land, sand, grass, two walls, then water rows.
    for (int i = 0; i < 6; ++i) out.push_back(server(23020 + i, 24, 24, Look::Tile, 0, i));
    for (int i = 0; i < 3; ++i) out.push_back(server(23070 + i, 24, 24, Look::Tile, 0, 10 + i));
    // Effects in bright colours, so they stand out from any map.
    const int bright[] = {Orange, Teal, Gold, Violet, Red, Blue};
    for (int i = 0; i < 6; ++i) out.push_back(server(24000 + i, 32, 32, Look::Effect, bright[i], i, 4));
    // The image pack: the packed interface, sea and logo pictures under pack/<folder key>/,
    // each named as the pack names it (the path without its first "/", "/" made "_").
    for (const Picture& packed : packedPictures()) {
        if (packed.scope != Scope::Zoomed) continue;
        const std::string rel = packed.path.substr(1);
        const std::string folder = rel.substr(0, rel.find('/'));
        if (folder != "interface" && folder != "bg" && folder != "new") continue;
        std::string name = rel;
        for (char& ch : name) {
            if (ch == '/') ch = '_';
        }
        Picture p = packed;
        p.path = "/pack/" + folder + "/" + name;
        p.scope = Scope::Server;
        out.push_back(p);
    }
    return out;
}

}  // namespace artgen
