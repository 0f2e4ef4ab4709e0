#include <vector>

#include "Manifest.h"

namespace artgen {

std::vector<Picture> bossTidePictures() {
    return {
        // The tonfa's swing, the shale agent's swing and its ball.
        serverSheet(132, 60, 35, 2, Wood, 2),
        serverSheet(215, 60, 35, 2, Violet, 2),
        serverSheet(216, 18, 18, 3, Pink, 0),
        // The tonfa's hammers.
        serverSheet(133, 36, 44, 3, Stone, 2),
        // The octopus's blows.
        serverSheet(140, 70, 70, 4, Violet, 1),
        // The sawfish's bite, its shark, the shark's shadow and spray, its jaws and waves.
        serverSheet(145, 80, 80, 6, White, 2),
        serverSheet(146, 96, 24, 1, Blue, 2),
        serverSheet(147, 48, 12, 1, Sea, 1),
        serverSheet(256, 80, 40, 2, Sky, 0),
        serverSheet(148, 104, 85, 2, Teal, 2),
        serverSheet(149, 73, 73, 3, Sea, 1),
        serverSheet(150, 66, 70, 3, Sky, 1),
    };
}
ARTGEN_FAMILY(Impacts, bossTidePictures);

}  // namespace artgen
