#include <vector>

#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

std::vector<Picture> sandPowerPictures() {
    return {
        // The sand power's swirl where the blade sinks in and comes up again.
        serverSheet(SHEET_SAND_BLADE_SWIRL, 3, Sand, 2),
    };
}
ARTGEN_FAMILY(Impacts, sandPowerPictures);

}  // namespace artgen
