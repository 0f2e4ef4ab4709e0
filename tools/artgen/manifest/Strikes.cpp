#include <string>

#include "Manifest.h"

namespace artgen {

std::vector<Picture> strikePictures() {
    return {
        // Fists and kicks in flight, their arms and landings.
        serverSheet(44, 25, 15, 4, Orange, 0),
        serverSheet(275, 35, 25, 4, Red, 0),
        serverSheet(318, 35, 25, 4, Gold, 0),
        serverSheet(69, 14, 48, 3, White, 2),
        serverSheet(410, 40, 30, 3, Gold, 2),
        serverSheet(68, 28, 44, 3, Orange, 0),
        serverSheet(281, 29, 50, 3, Gold, 0),
        serverSheet(102, 35, 19, 3, Orange, 2),
        serverSheet(103, 35, 19, 3, Sky, 2),
        // The sea slash and the gunner bolt (its three bullet directions).
        serverSheet(72, 32, 60, 3, Sky, 2),
        serverSheet(112, 20, 14, 3, Gold, 2),
        // The boss teleport, the holding rings, the sticky bomb, the dash and its after-image.
        serverSheet(8, 40, 47, 3, Violet, 1),
        serverSheet(179, 54, 25, 6, Teal, 1),
        serverSheet(188, 9, 16, 3, Red, 0),
        serverSheet(10, 40, 47, 1, Sky, 2),
        serverSheet(183, 20, 54, 1, White, 2),
        // The shadow that follows its target.
        serverSheet(207, 14, 14, 5, Black, 1),
        // Copies: fists (22 and 23 pixels wide frames are both cut from it), dashes, blades.
        serverSheet(274, 22, 74, 3, Orange, 2, 23),
        serverSheet(309, 78, 70, 4, Gold, 2, 4),
        serverSheet(423, 32, 60, 3, Blue, 2),
        serverSheet(322, 32, 60, 3, Grey, 2),
        serverSheet(444, 32, 60, 9, Violet, 2),
        // The big bolt hanging from its cloud, a wave and a fist copy.
        serverSheet(238, 30, 73, 1, Gold, 2),
        serverSheet(446, 50, 50, 10, Sea, 1),
        serverSheet(447, 40, 40, 6, Red, 0),
    };
}
ARTGEN_FAMILY(Impacts, strikePictures);

}  // namespace artgen
