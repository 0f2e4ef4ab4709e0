#include <string>
#include <vector>

#include "Manifest.h"

namespace artgen {

std::vector<Picture> skillSheetPictures() {
    std::vector<Picture> out;
    // The plain homing shot, sheet 0: a spinning star, four 14 x 14 frames.
    Picture shot;
    shot.path = "/24000.png";
    shot.fw = shot.fh = 14;
    shot.frames = 4;
    shot.look = Look::Effect;
    shot.tone = Orange;
    shot.index = 0;
    shot.scope = Scope::Server;
    out.push_back(shot);
    return out;
}

std::vector<Picture> skillPackedPictures() {
    // The focus bullet's trail: a fading spark, four 14 x 15 frames.
    return {strip("/eff/n1.png", 14, 15, Look::Sparkle, 4, Violet)};
}

}  // namespace artgen
