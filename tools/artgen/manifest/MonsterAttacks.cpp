#include <vector>

#include "Manifest.h"

namespace artgen {

std::vector<Picture> monsterAttackPictures() {
    return {
        // Thrown weapons and spat things, spinning as they fly. The club is also cut in
        // 16 x 13 frames for the jab, so its height takes both.
        serverSheet(114, 21, 14, 13, Stone, 2),
        serverSheet(60, 15, 15, 4, Sky, 1),
        serverSheet(59, 23, 23, 4, Orange, 0),
        serverSheet(73, 20, 20, 4, Violet, 0),
        serverSheet(213, 15, 15, 4, Orange, 0),
        // The thrown blade and its swing share a frame count: the blade's frame is drawn
        // below the swing's.
        serverSheet(47, 41, 14, 4, Grey, 2),
        serverSheet(35, 34, 27, 4, White, 2),
        serverSheet(115, 34, 27, 2, Orange, 2),
        // The arrow in its three bullet turns, lit and plain.
        serverSheet(205, 20, 20, 3, Wood, 2),
        serverSheet(206, 20, 20, 3, Gold, 2),
        // The lunges' slashes.
        serverSheet(120, 50, 25, 4, Red, 2),
        serverSheet(2, 53, 29, 4, Teal, 2),
        // The wren's splashes: four of the first stroke, four of the second.
        serverSheet(212, 33, 24, 8, Pink, 0),
    };
}
ARTGEN_FAMILY(Impacts, monsterAttackPictures);

}  // namespace artgen
