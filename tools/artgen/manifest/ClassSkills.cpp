#include <string>

#include "Manifest.h"

namespace artgen {

namespace {

// A class-skill sheet by effect image id (sent as global id 24000 + id): frames of w x h
// stacked down (or in `columns` side by side); shape 0 a burst, 1 a ring, 2 a slash.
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

std::vector<Picture> classSkillPictures() {
    return {
        // The dust that rises under the fighter's higher blows.
        sheet(61, 24, 30, 4, Grey, 1),
        // The charging fist and the trail the higher charges leave along the ground.
        sheet(4, 20, 20, 3, Orange, 0),
        sheet(316, 44, 47, 3, Gold, 2),
        // The burst of the fighter's flurry of punches.
        sheet(1, 80, 40, 4, Red, 0),
        sheet(276, 90, 50, 4, Orange, 0),
        sheet(317, 90, 50, 4, Gold, 0),
        // The fighter's sea shots: the small bullet, and the big one in a row of frames.
        sheet(193, 25, 15, 3, Sky, 2),
        sheet(194, 48, 34, 1, Blue, 0, 3),
        // The swordman's tornadoes, grown out of the ground.
        sheet(88, 32, 70, 3, Teal, 1),
        sheet(319, 32, 70, 3, Sky, 1),
        sheet(422, 32, 70, 3, Sea, 1),
        sheet(467, 32, 70, 3, Violet, 1),
        // The sword waves of the highest levels.
        sheet(417, 40, 24, 3, White, 2),
        sheet(441, 40, 24, 7, Gold, 2),
    };
}

}  // namespace artgen
