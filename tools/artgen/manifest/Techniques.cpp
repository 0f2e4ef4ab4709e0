#include <vector>

#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

std::vector<Picture> techniquePictures() {
    return {
        // The gale, the needle and the two eel fangs.
        serverSheet(SHEET_GALE, 1, White, 2),
        serverSheet(SHEET_NEEDLE, 1, Gold, 0),
        serverSheet(SHEET_EEL_FANG, 4, Grey, 2),
        serverSheet(SHEET_EEL_FANG_BLUE, 4, Blue, 2),
        // The rift the attacker steps through, and the chanter's fan of blows.
        serverSheet(SHEET_RIFT, 2, Violet, 1),
        serverSheet(SHEET_CHANTER_FAN, 4, Red, 0),
        // The sand-blade storm's grains.
        serverSheet(SHEET_SAND_GRAINS, 2, Sand, 0),
        // The rain of blows' streaks, one frame to a column.
        serverSheet(SHEET_RAIN_STREAK, 1, White, 2, 30),
    };
}
ARTGEN_FAMILY(Impacts, techniquePictures);

}  // namespace artgen
