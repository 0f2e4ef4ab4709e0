#include <string>

#include "Manifest.h"

namespace artgen {

namespace {

// A strike sheet by effect id (sent as global id 24000 + id): frames of w x h, `frames`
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

std::vector<Picture> strikePictures() {
    return {
        // Fists and kicks in flight, their arms and landings.
        sheet(44, 25, 15, 4, Orange, 0),
        sheet(275, 35, 25, 4, Red, 0),
        sheet(318, 35, 25, 4, Gold, 0),
        sheet(69, 14, 48, 3, White, 2),
        sheet(410, 40, 30, 3, Gold, 2),
        sheet(68, 28, 44, 3, Orange, 0),
        sheet(281, 29, 50, 3, Gold, 0),
        sheet(102, 35, 19, 3, Orange, 2),
        sheet(103, 35, 19, 3, Sky, 2),
        // The sea slash and the gunner bolt (its three bullet directions).
        sheet(72, 32, 60, 3, Sky, 2),
        sheet(112, 20, 14, 3, Gold, 2),
        // The boss teleport, the holding rings, the sticky bomb, the dash and its after-image.
        sheet(8, 40, 47, 3, Violet, 1),
        sheet(179, 54, 25, 6, Teal, 1),
        sheet(188, 9, 16, 3, Red, 0),
        sheet(10, 40, 47, 1, Sky, 2),
        sheet(183, 20, 54, 1, White, 2),
        // The shadow that follows its target.
        sheet(207, 14, 14, 5, Black, 1),
        // Copies: fists (22 and 23 pixels wide frames are both cut from it), dashes, blades.
        sheet(274, 22, 74, 3, Orange, 2, 23),
        sheet(309, 78, 70, 4, Gold, 2, 4),
        sheet(423, 32, 60, 3, Blue, 2),
        sheet(322, 32, 60, 3, Grey, 2),
        sheet(444, 32, 60, 9, Violet, 2),
        // The big bolt hanging from its cloud, a wave and a fist copy.
        sheet(238, 30, 73, 1, Gold, 2),
        sheet(446, 50, 50, 10, Sea, 1),
        sheet(447, 40, 40, 6, Red, 0),
    };
}

}  // namespace artgen
