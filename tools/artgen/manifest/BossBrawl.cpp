#include <vector>

#include "Manifest.h"

namespace artgen {

std::vector<Picture> bossBrawlPictures() {
    return {
        // The club and the dust it throws up.
        serverSheet(116, 38, 53, 2, Wood, 2),
        serverSheet(117, 38, 22, 1, Sand, 0),
        // The claw and bite slashes are the monsters' lunge slashes (sheet 120).
        // The juggler's blade (its cannon's sheets are the harbour bosses').
        serverSheet(124, 27, 22, 3, Grey, 2),
        // The tumbler's two blades, the leap's landing and its crouch.
        serverSheet(186, 19, 22, 3, Teal, 2),
        serverSheet(187, 20, 20, 3, Sky, 2),
        serverSheet(129, 40, 80, 3, Sand, 1),
        serverSheet(76, 32, 70, 3, Grey, 1),
        // The alley cat's pounce.
        serverSheet(130, 48, 39, 1, Pink, 2),
        // The cat claw's marks.
        serverSheet(45, 80, 25, 4, Red, 2),
        // The glutton's trail and its belly blow.
        serverSheet(208, 50, 57, 2, Sand, 1),
        serverSheet(209, 32, 46, 2, Orange, 0),
        // The chalk agent's shot.
        serverSheet(211, 35, 22, 3, Blue, 2),
    };
}
ARTGEN_FAMILY(Impacts, bossBrawlPictures);

}  // namespace artgen
