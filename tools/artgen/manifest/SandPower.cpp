#include <vector>

#include "Manifest.h"

namespace artgen {

std::vector<Picture> sandPowerPictures() {
    return {
        // The sand power's swirl where the blade sinks in and comes up again.
        serverSheet(200, 54, 70, 3, Sand, 2),
    };
}
ARTGEN_FAMILY(Impacts, sandPowerPictures);

}  // namespace artgen
