#include <vector>

#include "Manifest.h"

namespace artgen {

std::vector<Picture> kickAndPowerPictures() {
    return {
        // The chef's combo kick beside its target: eight frames of a swinging leg.
        serverSheet(323, 92, 64, 8, Orange, 2),
        // The whirl of the highest first-skill combo, thirteen rows.
        serverSheet(460, 70, 44, 13, Red, 1),
    };
}

}  // namespace artgen
