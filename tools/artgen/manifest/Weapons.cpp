#include <vector>

#include "Manifest.h"

namespace artgen {

std::vector<Picture> weaponPictures() {
    return {
        // The blade's four sweeps, two to a column, its afterimage and its slash.
        serverSheet(357, 100, 100, 2, Stone, 2, 2),
        serverSheet(358, 51, 22, 3, Grey, 2),
        serverSheet(359, 64, 64, 4, White, 2),
        // The stake (falling, then sinking in two steps) and the dust where it was thrown.
        serverSheet(351, 35, 62, 3, Wood, 2),
        serverSheet(354, 40, 47, 4, Sand, 0),
        // The blowpipe and its darts, the dart's trail and the hand on the pipe.
        serverSheet(352, 52, 15, 8, Green, 2),
        serverSheet(353, 9, 7, 3, Grass, 0),
        serverSheet(355, 9, 10, 1, Wood, 0),
        // The drop kick's fall is the map-event leap's sheet (356).
    };
}
ARTGEN_FAMILY(Impacts, weaponPictures);

}  // namespace artgen
