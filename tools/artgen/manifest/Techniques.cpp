#include <vector>

#include "Manifest.h"

namespace artgen {

std::vector<Picture> techniquePictures() {
    return {
        // The gale, the needle and the two eel fangs.
        serverSheet(428, 40, 20, 1, White, 2),
        serverSheet(75, 14, 14, 1, Gold, 0),
        serverSheet(429, 30, 20, 4, Grey, 2),
        serverSheet(430, 36, 24, 4, Blue, 2),
        // The rift the attacker steps through, and the chanter's fan of blows.
        serverSheet(426, 40, 60, 2, Violet, 1),
        serverSheet(427, 60, 50, 4, Red, 0),
        // The sand-blade storm's grains.
        serverSheet(431, 12, 12, 2, Sand, 0),
        // The rain of blows' streaks, one frame to a column.
        serverSheet(176, 3, 25, 1, White, 2, 30),
    };
}
ARTGEN_FAMILY(Impacts, techniquePictures);

}  // namespace artgen
