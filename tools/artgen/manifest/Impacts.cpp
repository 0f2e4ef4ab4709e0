#include <string>

#include "Manifest.h"

namespace artgen {

namespace {

// An impact sheet by effect id (sent as global id 24000 + id): frames of w x h, `frames`
// down each of `columns`; shape 0 a burst, 1 a ring, 2 a slash.
Picture sheet(int id, int w, int h, int frames, int tone, int shape, int columns = 1) {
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

}  // namespace

std::vector<Picture> impactPictures() {
    std::vector<Picture> out = {
        // Blows, bursts and slashes played in place.
        sheet(3, 30, 50, 3, Orange, 0),
        sheet(449, 60, 30, 5, Gold, 0),
        sheet(6, 38, 38, 4, White, 0),
        sheet(195, 40, 27, 2, Orange, 0),
        sheet(32, 45, 45, 5, Red, 1),
        sheet(18, 20, 21, 4, Gold, 0),
        sheet(19, 50, 54, 5, Orange, 0),
        sheet(107, 50, 54, 5, Red, 0),
        sheet(21, 20, 21, 4, Teal, 0),
        sheet(30, 38, 38, 3, Blue, 1),
        sheet(34, 62, 64, 3, White, 2),
        sheet(14, 55, 55, 3, White, 2),
        sheet(15, 55, 55, 3, Blue, 2),
        sheet(16, 55, 55, 3, Gold, 2),
        sheet(17, 55, 55, 3, Red, 2),
        sheet(36, 28, 28, 3, Gold, 0),
        sheet(106, 28, 28, 3, Sea, 0),
        sheet(42, 53, 48, 2, Sky, 0),
        // Weapon-coloured cuts: three frames a weapon, one column each.
        sheet(300, 80, 25, 3, Grey, 2, 4),
        sheet(301, 80, 32, 3, Gold, 2, 4),
        sheet(39, 53, 28, 3, Sky, 1),
        sheet(33, 62, 42, 5, Grey, 1),
        sheet(49, 70, 70, 3, Red, 0),
        sheet(70, 52, 60, 4, White, 2),
        sheet(278, 70, 70, 4, Violet, 2),
        sheet(279, 70, 70, 4, Teal, 2),
        sheet(420, 70, 70, 4, Pink, 2),
        sheet(466, 70, 60, 4, Gold, 2),
        sheet(104, 30, 30, 3, Sea, 1),
        sheet(89, 28, 44, 3, Orange, 0),
        sheet(78, 22, 28, 5, Grey, 1),
        sheet(283, 22, 28, 4, Pink, 1),
        sheet(82, 30, 30, 3, Violet, 0),
        sheet(243, 36, 36, 4, Violet, 1, 3),
        sheet(98, 78, 70, 4, Blue, 0),
        sheet(168, 112, 69, 4, White, 1),
        // The class column and its foot.
        sheet(24, 15, 240, 1, Sky, 2),
        sheet(387, 24, 240, 1, Red, 2),
        sheet(26, 40, 20, 2, Sky, 1),
        sheet(118, 62, 64, 4, Violet, 0),
        sheet(121, 32, 32, 6, Gold, 1),
        sheet(100, 15, 20, 5, Orange, 0),
        sheet(138, 62, 64, 4, Stone, 0),
        sheet(143, 38, 38, 4, Sea, 1),
        // Ground cracks: opening, open and closing frames down each column.
        sheet(245, 25, 21, 3, Sand, 2, 6),
        sheet(226, 13, 11, 3, Sand, 2, 6),
        sheet(169, 52, 60, 4, White, 2),
        sheet(171, 153, 84, 4, Gold, 1),
        sheet(177, 48, 56, 4, Violet, 0),
        sheet(190, 30, 30, 3, Red, 0),
        sheet(191, 60, 17, 3, Grey, 2),
        sheet(85, 34, 34, 6, Grey, 1),
        sheet(11, 40, 50, 2, Teal, 1),
        sheet(198, 40, 40, 2, White, 0),
        sheet(84, 64, 40, 3, White, 2),
        // The falling ice block, its frames side by side.
        sheet(46, 70, 100, 1, Sky, 0, 5),
        // Boss and hero strikes.
        sheet(210, 63, 75, 3, Violet, 1),
        sheet(101, 40, 47, 5, Grass, 0),
        sheet(223, 19, 15, 4, Sand, 1),
        sheet(246, 49, 21, 4, Sand, 2, 4),
        sheet(259, 30, 14, 2, Grey, 2),
        sheet(269, 24, 10, 2, White, 1),
        sheet(289, 60, 60, 3, Pink, 0, 2),
        sheet(290, 60, 60, 4, Gold, 0, 4),
        sheet(294, 57, 57, 3, Teal, 1, 2),
        sheet(312, 121, 77, 2, Stone, 2),
        sheet(314, 96, 39, 2, Stone, 2),
        sheet(315, 77, 54, 3, Stone, 0, 3),
        sheet(320, 62, 44, 2, White, 2),
        sheet(321, 52, 70, 3, Sky, 2, 2),
        sheet(407, 52, 199, 1, Gold, 2, 2),
        sheet(327, 38, 198, 1, Sky, 2, 4),
        sheet(335, 80, 80, 2, Red, 0, 4),
        sheet(382, 58, 80, 3, Orange, 0, 2),
        sheet(108, 38, 38, 5, Gold, 0),
        sheet(50, 48, 48, 3, Pink, 0),
        sheet(113, 25, 25, 5, Teal, 0),
        sheet(414, 60, 40, 8, Sea, 1),
        sheet(448, 50, 50, 10, Gold, 1),
        sheet(408, 50, 50, 4, Gold, 1),
        sheet(402, 60, 40, 4, Sand, 1),
        sheet(468, 60, 30, 6, Sand, 0),
        sheet(403, 40, 40, 2, Green, 0),
        sheet(411, 40, 60, 3, Violet, 2),
        sheet(71, 50, 50, 5, Wood, 1),
        sheet(443, 50, 60, 5, Sky, 1),
        sheet(464, 50, 60, 6, Blue, 1),
        // Parts: shards, sparks, splinters, rocks, debris, dust and cracks.
        sheet(298, 24, 24, 6, Gold, 2, 4),
        sheet(299, 26, 26, 2, Orange, 2, 4),
        sheet(27, 24, 32, 3, White, 0),
        sheet(326, 26, 26, 3, Sky, 1, 4),
        sheet(80, 30, 15, 6, Sea, 2),
        sheet(48, 12, 11, 4, Grey, 2),
        sheet(52, 5, 5, 4, Gold, 0),
        sheet(110, 5, 5, 4, Orange, 0),
        sheet(109, 9, 9, 4, Gold, 0),
        sheet(54, 5, 5, 4, White, 0),
        sheet(225, 24, 32, 4, Sand, 0),
        sheet(273, 24, 24, 4, Stone, 1, 4),
        sheet(99, 32, 32, 5, Sand, 1),
        sheet(139, 10, 10, 4, Stone, 0),
        sheet(79, 25, 25, 6, Sea, 0),
        sheet(142, 10, 10, 4, Wood, 0),
        sheet(87, 35, 35, 5, Sea, 1, 2),
        sheet(214, 8, 8, 4, Stone, 0),
        sheet(141, 50, 54, 6, Orange, 0),
        sheet(154, 20, 15, 6, Sand, 2),
        sheet(151, 20, 15, 6, Stone, 2),
        sheet(92, 64, 126, 1, Sand, 1, 4),
        sheet(201, 64, 50, 4, Sand, 0),
        sheet(202, 40, 92, 1, Sand, 2, 4),
        sheet(227, 10, 10, 4, Stone, 0, 4),
        sheet(262, 20, 15, 4, Sea, 0),
        sheet(261, 61, 33, 1, Sea, 1),
        // The thunder: its flash, clouds, the strike's light and its bolts side by side.
        sheet(93, 64, 48, 4, Gold, 0),
        sheet(25, 80, 40, 4, Violet, 1),
        sheet(328, 38, 27, 4, Blue, 1),
        sheet(95, 32, 27, 4, Grey, 1),
        sheet(462, 38, 27, 4, Violet, 1),
        sheet(329, 56, 31, 1, Sky, 0),
        sheet(97, 56, 31, 1, Gold, 0),
        sheet(96, 28, 79, 1, Gold, 2, 2),
        // The drain orbs: hit points red, mana blue.
        sheet(53, 9, 9, 4, Red, 1),
        sheet(51, 9, 9, 4, Blue, 1),
        // Coloured hit sparks, one column per colour.
        sheet(221, 5, 5, 4, Gold, 0, 9),
    };
    for (Picture& p : strikePictures()) out.push_back(std::move(p));
    for (Picture& p : markPictures()) out.push_back(std::move(p));
    for (Picture& p : classSkillPictures()) out.push_back(std::move(p));
    // The trigger names rising over a character, one per trigger code.
    for (int code = 0; code < 12; ++code) {
        Picture p = sheet(338 + code, 60, 16, 1, Gold + code % 6, 0);
        p.look = Look::Banner;
        p.glyphs = {Glyph::Star};
        out.push_back(p);
    }
    for (Picture& p : feedbackImpactPictures()) out.push_back(std::move(p));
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

}  // namespace artgen
