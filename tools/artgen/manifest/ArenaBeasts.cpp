#include "Manifest.h"

namespace artgen {

std::vector<Picture> arenaBeastPictures() {
    return {
        // The wave's puffs and the arcanist's and dreadnought's glow.
        serverSheet(175, 13, 11, 3, White, 0),
        serverSheet(178, 70, 65, 4, Violet, 1),
        // The blood drain, the mana drain, the spiked guard and the idle guard.
        serverSheet(180, 32, 63, 4, Red, 2),
        serverSheet(181, 47, 63, 4, Blue, 1),
        serverSheet(189, 37, 62, 4, Grey, 2),
        serverSheet(182, 56, 80, 4, Teal, 1),
    };
}
ARTGEN_FAMILY(Impacts, arenaBeastPictures);

}  // namespace artgen
