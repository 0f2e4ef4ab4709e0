#include <string>

#include "Manifest.h"

namespace artgen {

std::vector<Picture> seafarerSkillPictures() {
    return {
        // The navigator's bolts, the glitter of its first sea level, its wave and its splash.
        serverSheet(83, 14, 14, 4, Sky, 0),
        serverSheet(81, 24, 24, 4, Violet, 0),
        serverSheet(13, 24, 24, 4, Sea, 0),
        serverSheet(28, 46, 50, 4, Sea, 1),
        serverSheet(29, 28, 30, 4, White, 1),
        // The gunner's bullet (its later frames the monsters' pellets and sparks), decoy and
        // the two lights (four rows each).
        serverSheet(20, 10, 10, 6, Gold, 0),
        serverSheet(330, 46, 49, 4, Grey, 2),
        serverSheet(416, 30, 16, 4, Gold, 1),
        serverSheet(453, 30, 16, 4, Red, 1),
        // His wind-ups, projectiles and their underlay; the top levels' rows and the retreat.
        serverSheet(185, 55, 25, 4, Orange, 1),
        serverSheet(333, 55, 25, 4, Red, 1),
        serverSheet(184, 111, 70, 2, Orange, 0),
        serverSheet(285, 111, 90, 3, Gold, 0),
        serverSheet(332, 111, 90, 3, Red, 0),
        serverSheet(251, 52, 21, 1, Black, 1),
        serverSheet(419, 55, 25, 2, Violet, 1),
        serverSheet(404, 111, 90, 3, Violet, 0),
        serverSheet(405, 20, 54, 3, Grey, 2),
        // The missile, the top levels' missile and rockets, and the sea bullets and pellets.
        serverSheet(111, 40, 30, 3, Grey, 2),
        serverSheet(418, 40, 30, 6, Red, 2),
        serverSheet(196, 15, 15, 3, Sky, 2),
        serverSheet(197, 15, 10, 3, Gold, 2),
        // The chef's kick sheets, sparks and trails, and the boss's teleport flash.
        serverSheet(31, 70, 70, 4, Orange, 2),
        serverSheet(77, 64, 75, 4, Red, 2),
        serverSheet(224, 22, 28, 5, Orange, 1),
        serverSheet(284, 70, 70, 4, Gold, 2),
        serverSheet(282, 64, 75, 4, Gold, 2),
        serverSheet(325, 32, 31, 4, Pink, 1),
        serverSheet(412, 64, 75, 4, Violet, 2),
        serverSheet(406, 42, 34, 4, Violet, 1),
        serverSheet(470, 64, 75, 12, Pink, 2),
        serverSheet(265, 20, 54, 1, Violet, 2),
    };
}
ARTGEN_FAMILY(Impacts, seafarerSkillPictures);

}  // namespace artgen
