#include <string>

#include "Manifest.h"

namespace artgen {

std::vector<Picture> bladeAndBoltPictures() {
    return {
        // The swordman's rush: the strike pose and the slash sheets of the top levels.
        serverSheet(413, 91, 73, 3, Violet, 2),
        serverSheet(415, 30, 30, 3, White, 2),
        serverSheet(440, 40, 40, 12, Gold, 2),
        // The drawn blade, its band and its cuts.
        serverSheet(165, 27, 50, 4, Sky, 2),
        serverSheet(280, 50, 74, 2, Blue, 2, 3),
        serverSheet(421, 50, 74, 2, Violet, 2, 3),
        serverSheet(167, 78, 22, 2, White, 2),
        serverSheet(166, 50, 60, 3, Sky, 2),
        serverSheet(409, 40, 40, 4, Teal, 2),
        serverSheet(442, 60, 20, 14, Gold, 1),
        serverSheet(445, 44, 44, 9, Orange, 2),
        // The navigator's cast flashes.
        serverSheet(22, 70, 50, 3, Sky, 1),
        serverSheet(324, 70, 50, 3, Pink, 1),
    };
}
ARTGEN_FAMILY(Impacts, bladeAndBoltPictures);

}  // namespace artgen
