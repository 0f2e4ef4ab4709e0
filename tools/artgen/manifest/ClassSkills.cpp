#include <string>

#include "Manifest.h"

namespace artgen {

std::vector<Picture> classSkillPictures() {
    return {
        // The dust that rises under the fighter's higher blows.
        serverSheet(61, 24, 30, 4, Grey, 1),
        // The charging fist and the trail the higher charges leave along the ground.
        serverSheet(4, 20, 20, 3, Orange, 0),
        serverSheet(316, 44, 47, 3, Gold, 2),
        // The burst of the fighter's flurry of punches.
        serverSheet(1, 80, 40, 4, Red, 0),
        serverSheet(276, 90, 50, 4, Orange, 0),
        serverSheet(317, 90, 50, 4, Gold, 0),
        // The fighter's sea shots: the small bullet, and the big one in a row of frames.
        serverSheet(193, 25, 15, 3, Sky, 2),
        serverSheet(194, 48, 34, 1, Blue, 0, 3),
        // The swordman's tornadoes, grown out of the ground.
        serverSheet(88, 32, 70, 3, Teal, 1),
        serverSheet(319, 32, 70, 3, Sky, 1),
        serverSheet(422, 32, 70, 3, Sea, 1),
        serverSheet(467, 32, 70, 3, Violet, 1),
        // The sword waves of the highest levels.
        serverSheet(417, 40, 24, 3, White, 2),
        serverSheet(441, 40, 24, 7, Gold, 2),
    };
}
ARTGEN_FAMILY(Impacts, classSkillPictures);

}  // namespace artgen
