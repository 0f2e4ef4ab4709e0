#include <vector>

#include "Manifest.h"

namespace artgen {

std::vector<Picture> kickAndPowerPictures() {
    return {
        // The chef's combo kick beside its target: eight frames of a swinging leg.
        serverSheet(323, 92, 64, 8, Orange, 2),
        // The whirl of the highest first-skill combo, thirteen rows.
        serverSheet(460, 70, 44, 13, Red, 1),
        // The fire power: rain drops, their smoke ring and the burst's flame column, one
        // column per strength.
        serverSheet(7, 34, 64, 2, Orange, 1, 4),
        serverSheet(336, 74, 30, 3, Grey, 1, 4),
        serverSheet(38, 50, 80, 3, Red, 2, 4),
        // The ice power: the falling shard, the frost on the ground, the mist, the lance and
        // its shattering.
        serverSheet(37, 31, 74, 1, Sky, 2),
        serverSheet(40, 63, 20, 4, White, 1),
        serverSheet(41, 40, 40, 4, Sky, 0),
        serverSheet(5, 80, 50, 2, Blue, 2),
        serverSheet(43, 84, 110, 3, Sky, 1),
        // The smoke power: the fist, its cloud, the bolts' cloud and body, the pillar.
        serverSheet(58, 40, 27, 3, Grey, 1),
        serverSheet(57, 42, 50, 4, Grey, 2),
        serverSheet(64, 50, 45, 4, Grey, 1),
        serverSheet(63, 71, 60, 4, Stone, 1),
        serverSheet(65, 59, 65, 3, Grey, 0),
        serverSheet(86, 32, 79, 1, Stone, 2),
    };
}
ARTGEN_FAMILY(Impacts, kickAndPowerPictures);

}  // namespace artgen
