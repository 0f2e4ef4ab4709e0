#include <string>

#include "Manifest.h"

namespace artgen {

Picture serverSheet(int id, int w, int h, int frames, int tone, int shape, int columns) {
    Picture p;
    p.path = "/" + std::to_string(24000 + id) + ".png";
    p.fw = w;
    p.fh = h;
    p.look = Look::Effect;
    p.tone = tone;
    p.frames = frames;
    p.columns = columns;
    p.index = shape;
    p.scope = Scope::Server;
    return p;
}

std::vector<Picture> impactPictures() {
    std::vector<Picture> out = {
        // Blows, bursts and slashes played in place.
        serverSheet(3, 30, 50, 3, Orange, 0),
        serverSheet(449, 60, 30, 5, Gold, 0),
        serverSheet(6, 38, 38, 4, White, 0),
        serverSheet(195, 40, 27, 2, Orange, 0),
        serverSheet(32, 45, 45, 5, Red, 1, 5),
        serverSheet(18, 20, 21, 4, Gold, 0),
        serverSheet(19, 50, 54, 5, Orange, 0),
        serverSheet(107, 50, 54, 5, Red, 0),
        serverSheet(21, 20, 21, 4, Teal, 0),
        serverSheet(30, 38, 38, 3, Blue, 1),
        serverSheet(34, 62, 64, 3, White, 2),
        serverSheet(14, 55, 55, 3, White, 2),
        serverSheet(15, 55, 55, 3, Blue, 2),
        serverSheet(16, 55, 55, 3, Gold, 2),
        serverSheet(17, 55, 55, 3, Red, 2),
        serverSheet(36, 28, 28, 3, Gold, 0),
        serverSheet(106, 28, 28, 3, Sea, 0),
        serverSheet(42, 53, 48, 2, Sky, 0),
        // Weapon-coloured cuts: three frames a weapon, one column each.
        serverSheet(300, 80, 25, 3, Grey, 2, 4),
        serverSheet(301, 80, 32, 3, Gold, 2, 4),
        serverSheet(39, 53, 28, 3, Sky, 1),
        serverSheet(33, 62, 42, 5, Grey, 1),
        serverSheet(49, 70, 70, 3, Red, 0),
        serverSheet(70, 52, 60, 4, White, 2),
        serverSheet(278, 70, 70, 4, Violet, 2),
        serverSheet(279, 70, 70, 4, Teal, 2),
        serverSheet(420, 70, 70, 4, Pink, 2),
        serverSheet(466, 70, 60, 4, Gold, 2),
        serverSheet(104, 30, 30, 3, Sea, 1),
        serverSheet(89, 28, 44, 3, Orange, 0),
        serverSheet(78, 22, 28, 5, Grey, 1),
        serverSheet(283, 22, 28, 4, Pink, 1),
        serverSheet(82, 30, 30, 3, Violet, 0),
        serverSheet(243, 36, 36, 4, Violet, 1, 3),
        serverSheet(98, 78, 70, 4, Blue, 0),
        serverSheet(168, 112, 69, 4, White, 1),
        // The class column and its foot.
        serverSheet(24, 15, 240, 1, Sky, 2),
        serverSheet(387, 24, 240, 1, Red, 2),
        serverSheet(26, 40, 20, 2, Sky, 1),
        serverSheet(118, 62, 64, 4, Violet, 0),
        serverSheet(121, 32, 32, 6, Gold, 1),
        serverSheet(100, 15, 20, 5, Orange, 0),
        serverSheet(138, 62, 64, 4, Stone, 0),
        serverSheet(143, 38, 38, 4, Sea, 1),
        // Ground cracks: opening, open and closing frames down each column.
        serverSheet(245, 25, 21, 3, Sand, 2, 6),
        serverSheet(226, 13, 11, 3, Sand, 2, 6),
        serverSheet(169, 52, 60, 4, White, 2),
        serverSheet(171, 153, 84, 4, Gold, 1),
        serverSheet(177, 48, 56, 4, Violet, 0),
        serverSheet(190, 30, 30, 3, Red, 0),
        serverSheet(191, 60, 17, 3, Grey, 2),
        serverSheet(85, 34, 34, 6, Grey, 1),
        serverSheet(11, 40, 50, 2, Teal, 1),
        serverSheet(198, 40, 40, 2, White, 0),
        serverSheet(84, 64, 40, 3, White, 2),
        // The falling ice block, its frames side by side.
        serverSheet(46, 70, 100, 1, Sky, 0, 5),
        // Boss and hero strikes.
        serverSheet(210, 63, 75, 3, Violet, 1),
        serverSheet(101, 40, 47, 5, Grass, 0),
        serverSheet(223, 19, 15, 4, Sand, 1),
        serverSheet(246, 49, 21, 4, Sand, 2, 4),
        serverSheet(259, 30, 14, 2, Grey, 2),
        serverSheet(269, 24, 10, 2, White, 1),
        serverSheet(289, 60, 60, 3, Pink, 0, 2),
        serverSheet(290, 60, 60, 4, Gold, 0, 4),
        serverSheet(294, 57, 57, 3, Teal, 1, 2),
        serverSheet(312, 121, 77, 2, Stone, 2),
        serverSheet(314, 96, 39, 2, Stone, 2),
        serverSheet(315, 77, 54, 3, Stone, 0, 3),
        serverSheet(320, 62, 44, 2, White, 2),
        serverSheet(321, 52, 70, 3, Sky, 2, 2),
        serverSheet(407, 52, 199, 1, Gold, 2, 2),
        serverSheet(327, 38, 198, 1, Sky, 2, 4),
        serverSheet(335, 80, 80, 2, Red, 0, 4),
        serverSheet(382, 58, 80, 3, Orange, 0, 2),
        serverSheet(108, 38, 38, 5, Gold, 0),
        serverSheet(50, 48, 48, 3, Pink, 0),
        serverSheet(113, 25, 25, 5, Teal, 0),
        serverSheet(414, 60, 40, 8, Sea, 1),
        serverSheet(448, 50, 50, 10, Gold, 1),
        serverSheet(408, 50, 50, 4, Gold, 1),
        serverSheet(402, 60, 40, 4, Sand, 1),
        serverSheet(468, 60, 30, 6, Sand, 0),
        serverSheet(403, 40, 40, 2, Green, 0),
        serverSheet(411, 40, 60, 3, Violet, 2),
        serverSheet(71, 50, 50, 5, Wood, 1),
        serverSheet(443, 50, 60, 5, Sky, 1),
        serverSheet(464, 50, 60, 6, Blue, 1),
        // Parts: shards, sparks, splinters, rocks, debris, dust and cracks.
        serverSheet(298, 24, 24, 6, Gold, 2, 5),
        serverSheet(299, 26, 26, 2, Orange, 2, 5),
        serverSheet(27, 24, 32, 3, White, 0),
        serverSheet(326, 26, 26, 3, Sky, 1, 5),
        serverSheet(80, 30, 15, 8, Sea, 2),
        serverSheet(48, 12, 11, 4, Grey, 2),
        serverSheet(52, 5, 5, 4, Gold, 0),
        serverSheet(110, 5, 5, 4, Orange, 0),
        serverSheet(109, 9, 9, 4, Gold, 0),
        serverSheet(54, 5, 5, 4, White, 0),
        serverSheet(225, 24, 32, 4, Sand, 0),
        serverSheet(273, 24, 24, 4, Stone, 1, 5),
        serverSheet(99, 32, 32, 5, Sand, 1),
        serverSheet(139, 10, 10, 4, Stone, 0),
        serverSheet(79, 25, 25, 6, Sea, 0),
        serverSheet(142, 10, 10, 4, Wood, 0),
        serverSheet(87, 35, 35, 5, Sea, 1, 2),
        serverSheet(214, 8, 8, 4, Stone, 0),
        serverSheet(141, 50, 54, 6, Orange, 0),
        serverSheet(154, 20, 15, 6, Sand, 2),
        serverSheet(151, 20, 15, 6, Stone, 2),
        serverSheet(92, 64, 126, 1, Sand, 1, 4),
        serverSheet(201, 64, 50, 4, Sand, 0),
        serverSheet(202, 40, 92, 1, Sand, 2, 4),
        serverSheet(227, 10, 10, 4, Stone, 0, 4),
        serverSheet(262, 20, 15, 4, Sea, 0),
        serverSheet(261, 61, 33, 1, Sea, 1),
        // The thunder: its flash, clouds, the strike's light and its bolts side by side.
        serverSheet(93, 64, 48, 4, Gold, 0),
        serverSheet(25, 80, 40, 4, Violet, 1),
        serverSheet(328, 38, 27, 4, Blue, 1),
        serverSheet(95, 32, 27, 4, Grey, 1),
        serverSheet(462, 38, 27, 4, Violet, 1),
        serverSheet(329, 56, 31, 1, Sky, 0),
        serverSheet(97, 56, 31, 1, Gold, 0),
        serverSheet(96, 28, 79, 1, Gold, 2, 2),
        // The drain orbs: hit points red, mana blue.
        serverSheet(53, 9, 9, 4, Red, 1),
        serverSheet(51, 9, 9, 4, Blue, 1),
        // Coloured hit sparks, one column per colour.
        serverSheet(221, 5, 5, 4, Gold, 0, 9),
    };
    for (Picture& p : enrolled(Set::Impacts)) out.push_back(std::move(p));
    // The trigger names rising over a character, one per trigger code.
    for (int code = 0; code < 12; ++code) {
        Picture p = serverSheet(338 + code, 60, 16, 1, Gold + code % 6, 0);
        p.look = Look::Banner;
        p.glyphs = {Glyph::Star};
        out.push_back(p);
    }
    return out;
}

std::vector<Picture> impactPackedPictures() {
    // The dice game's result marks: won, lost.
    Picture won = strip("/interface/pvp3_e.png", 56, 20, Look::Banner, 1, Gold);
    won.glyphs = {Glyph::Cup};
    Picture lost = strip("/interface/pvp4_e.png", 56, 20, Look::Banner, 1, Grey);
    lost.glyphs = {Glyph::Cross};
    return {won, lost};
}
ARTGEN_FAMILY(Packed, impactPackedPictures);

}  // namespace artgen
