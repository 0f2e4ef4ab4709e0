#include <vector>

#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

std::vector<Picture> weaponPictures() {
    return {
        // The blade's four sweeps, two to a column, its afterimage and its slash.
        serverSheet(SHEET_BLADE_SWEEPS, 2, Stone, 2, 2), serverSheet(SHEET_BLADE_AFTERIMAGE, 3, Grey, 2),
        serverSheet(SHEET_BLADE_SLASH, 4, White, 2),
        // The stake (falling, then sinking in two steps) and the dust where it was thrown.
        serverSheet(SHEET_STAKE, 3, Wood, 2), serverSheet(SHEET_STAKE_DUST, 4, Sand, 0),
        // The blowpipe and its darts, the dart's trail and the hand on the pipe.
        serverSheet(SHEET_BLOWPIPE, 8, Green, 2), serverSheet(SHEET_DART, 3, Grass, 0),
        serverSheet(SHEET_PIPE_HAND, 1, Wood, 0),
        // The drop kick's fall is the map-event leap's sheet (356).
    };
}
ARTGEN_FAMILY(Impacts, weaponPictures);

}  // namespace artgen
