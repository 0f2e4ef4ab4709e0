#include <iterator>
#include <tuple>
#include <vector>

#include "Manifest.h"
#include "worldserver/engine/Looks.h"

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
// monsters, 2000 potions, 3000 items, 4000 skills, 4500 small skills, 5000 townsfolk, 8000 boat
// parts, 10000 character parts (the local world's parts), 23000 + 20 + tileset the land tile
// sheets and 23000 + 70 + tileset the water sheets, 24000 effect strips; then the image pack.
std::vector<Picture> serverPictures() {
    std::vector<Picture> out;
    for (int i = 0; i < 8; ++i) out.push_back(server(i, 24, 32, Look::MapItem, Wood, i));
    for (int i = 0; i < 8; ++i) out.push_back(server(1000 + i, 40, 40, Look::Monster, Red + i % 6, i, 5));
    // Potions by icon: red for hit points, blue for mana, then the other drops.
    const int potionTones[] = {Red, Blue, Green, Gold,  Violet, Orange, Teal, Pink,   Red,  Blue,
                               Red, Blue, Stone, Green, Gold,   Violet, Teal, Orange, Pink, Stone};
    for (int i = 0; i < 20; ++i) out.push_back(server(2000 + i, 20, 20, Look::Potion, potionTones[i], i));
    const Glyph items[] = {Glyph::Sword, Glyph::Shield, Glyph::Crown, Glyph::Heart,
                           Glyph::Drop,  Glyph::Gem,    Glyph::Key,   Glyph::Bag};
    for (int i = 0; i < 8; ++i) {
        Picture p = server(3000 + i, 20, 20, Look::Item, Stone + i % 3, i);
        p.glyphs = {items[i]};
        out.push_back(p);
    }
    const Glyph skills[] = {Glyph::Swords, Glyph::Fire,  Glyph::Bolt,  Glyph::Target,
                            Glyph::Shield, Glyph::Heart, Glyph::Wheel, Glyph::Star};
    for (int i = 0; i < 8; ++i) {
        Picture big = server(4000 + i, 24, 24, Look::Icon, Red + i % 6, i);
        big.glyphs = {skills[i]};
        out.push_back(big);
        Picture small = server(4500 + i, 16, 16, Look::Icon, Red + i % 6, i);
        small.glyphs = {skills[i]};
        out.push_back(small);
    }
    for (int i = 0; i < 6; ++i) out.push_back(server(5000 + i, 24, 40, Look::Npc, Blue + i % 4, i, 2));
    // Item icons of the other kinds: quest items, materials, crew emblems (small and large),
    // other goods, boat-part icons (their record's icon + 500) and costumes; a glyph and a tone
    // per icon.
    struct Kind {
        int base, count, size;
        std::vector<Glyph> glyphs;
        std::vector<int> tones;
    };
    const std::vector<Kind> kinds = {
        {6000, 8, 20, {Glyph::Leaf, Glyph::Key, Glyph::Flag, Glyph::Envelope}, {Green, Gold, Sand, Teal}},
        {6500, 12, 20, {Glyph::Gem, Glyph::Drop, Glyph::Star, Glyph::Shield}, {Stone, Blue, Gold, Violet, Red, Teal}},
        {7000, 6, 16, {Glyph::Anchor, Glyph::Flag, Glyph::Skull, Glyph::Crown}, {Red, Blue, Green, Gold, Violet, Teal}},
        {22000,
         6,
         32,
         {Glyph::Anchor, Glyph::Flag, Glyph::Skull, Glyph::Crown},
         {Red, Blue, Green, Gold, Violet, Teal}},
        {9000, 10, 20, {Glyph::Gift, Glyph::Coin, Glyph::Box, Glyph::Cup, Glyph::Star}, {Gold, Orange, Wood, Pink}},
        {8500, 8, 20, {Glyph::Anchor, Glyph::Flag, Glyph::Wheel}, {Wood, Sea, Sand}},
        {20000, 6, 20, {Glyph::Person, Glyph::Crown, Glyph::Heart}, {Violet, Pink, Teal, Orange}},
    };
    for (const Kind& k : kinds) {
        for (int i = 0; i < k.count; ++i) {
            Picture p = server(k.base + i, k.size, k.size, Look::Icon, k.tones[i % k.tones.size()], i);
            p.glyphs = {k.glyphs[i % k.glyphs.size()]};
            out.push_back(p);
        }
    }
    // Tab-column icons of the tab screens (9000 + 200 + page icon, 230 + the highlighted one,
    // 260 + the small-screen one): bag, equipment, information, skills, quests, shop, settings,
    // chest, badges, then the market's pages: weapons and hats, clothes, jewellery, materials,
    // goods.
    const Glyph tabs[] = {Glyph::Bag,   Glyph::Shield, Glyph::Person, Glyph::Book, Glyph::Flag,
                          Glyph::Coin,  Glyph::Menu,   Glyph::Box,    Glyph::Gem,  Glyph::Crown,
                          Glyph::Heart, Glyph::Star,   Glyph::Leaf,   Glyph::Drop};
    for (int i = 0; i < static_cast<int>(std::size(tabs)); ++i) {
        for (const auto& [base, size, tone] :
             {std::tuple{200, 26, int(Wood)}, {230, 26, int(Gold)}, {260, 20, int(Wood)}}) {
            Picture p = server(9000 + base + i, size, size, Look::Icon, tone, i);
            p.glyphs = {tabs[i]};
            out.push_back(p);
        }
    }
    // The boat every character list and sea map shows: hull, mainsail, foresail, front rail.
    const int boat[4][3] = {{96, 24, 1}, {44, 50, 1}, {30, 28, 2}, {96, 18, 1}};
    for (int i = 0; i < 4; ++i)
        out.push_back(server(8000 + i, boat[i][0], boat[i][1], Look::BoatPart, Wood, i, boat[i][2]));
    // Character parts, picture by picture, as the local world's part records name them.
    for (int16_t part : worldserver::looks::partIds()) {
        const int8_t kind = worldserver::looks::kindOf(part);
        const int cls = worldserver::looks::classOf(part);
        int w = 10, h = 13;
        switch (kind) {
            case worldserver::looks::BODY: w = 16, h = 15; break;
            case worldserver::looks::LEG: w = 22, h = 18; break;
            case worldserver::looks::HAT: w = 18, h = 10; break;
            case worldserver::looks::HAIR: w = 16, h = 7; break;
            case worldserver::looks::WEAPON: {
                static const int sizes[6][2] = {{7, 22}, {7, 22}, {7, 22}, {8, 16}, {7, 26}, {12, 20}};
                w = sizes[cls][0], h = sizes[cls][1];
                break;
            }
            default: break;
        }
        for (int16_t picture : worldserver::looks::picturesOf(part)) {
            const int tone = cls + (worldserver::looks::secondLook(part) ? 10 : 0);
            out.push_back(
                server(10000 + picture, w, h, Look::FigurePart, tone, kind * 10 + worldserver::looks::poseOf(picture)));
        }
    }
    // Tile sheets of the three tilesets and of the passages' sky set (14): 40 land tiles in four
    // columns, 20 water tiles in two.
    for (int t : {0, 1, 2, 14}) {
        Picture land = server(23020 + t, 24, 24, Look::TileSheet, t, 0, 10);
        land.columns = 4;
        out.push_back(land);
        Picture water = server(23070 + t, 24, 24, Look::TileSheet, t, 1, 10);
        water.columns = 2;
        out.push_back(water);
    }
    // Effects in bright colours, so they stand out from any map.
    const int bright[] = {Orange, Teal, Gold, Violet, Red, Blue};
    const std::vector<Picture> impacts = impactPictures();
    auto impactNamed = [&impacts](const std::string& path) {
        for (const Picture& p : impacts) {
            if (p.path == path) return true;
        }
        return false;
    };
    for (int i = 0; i < 6; ++i) {
        Picture p = server(24000 + i, 32, 32, Look::Effect, bright[i], i, 4);
        // An impact kind cuts its own frames from some of these ids.
        if (!impactNamed(p.path)) out.push_back(p);
    }
    for (Picture& p : enrolled(Set::Served)) out.push_back(std::move(p));
    for (const Picture& p : impacts) out.push_back(p);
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
