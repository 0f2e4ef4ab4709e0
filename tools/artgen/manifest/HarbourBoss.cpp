#include "Manifest.h"

namespace artgen {

std::vector<Picture> harbourBossPictures() {
    return {
        // The juggler's cannon, its smoke, and the cannonball.
        serverSheet(125, 60, 44, 3, Grey, 0),
        serverSheet(126, 45, 45, 3, White, 1),
        serverSheet(128, 16, 16, 1, Black, 0),
        // The ironclad's gun, its bullets, shell and fragments, and the blast of its third skill.
        serverSheet(134, 30, 42, 6, Grey, 2),
        serverSheet(135, 20, 20, 3, Gold, 2),
        serverSheet(136, 16, 12, 1, Black, 0),
        serverSheet(131, 20, 10, 3, Orange, 2),
        serverSheet(137, 75, 65, 2, Red, 0),
        // The phalanx's guard (its low-graphics cut is smaller) and its shield wall.
        serverSheet(173, 70, 42, 4, Gold, 1),
        serverSheet(172, 60, 43, 8, Grey, 2),
    };
}
ARTGEN_FAMILY(Impacts, harbourBossPictures);

}  // namespace artgen
