#include <string>

#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

std::vector<Picture> bladeAndBoltPictures() {
    return {
        // The swordman's rush: the strike pose and the slash sheets of the top levels.
        serverSheet(SHEET_RUSH_POSE, 3, Violet, 2),
        serverSheet(SHEET_RUSH_SLASH, 3, White, 2),
        serverSheet(SHEET_RUSH_SLASH_TOP, 12, Gold, 2),
        // The drawn blade, its band and its cuts.
        serverSheet(SHEET_DRAWN_BLADE, 4, Sky, 2),
        serverSheet(SHEET_BLADE_BAND, 2, Blue, 2, 3),
        serverSheet(SHEET_BLADE_BAND_VIOLET, 2, Violet, 2, 3),
        serverSheet(SHEET_BLADE_CUT, 2, White, 2),
        serverSheet(SHEET_BLADE_CUT_HIGH, 3, Sky, 2),
        serverSheet(SHEET_BLADE_CUT_TEAL, 4, Teal, 2),
        serverSheet(SHEET_BLADE_CUT_GOLD, 14, Gold, 1),
        serverSheet(SHEET_BLADE_CUT_ORANGE, 9, Orange, 2),
        // The navigator's cast flashes.
        serverSheet(SHEET_NAVIGATOR_CAST_FLASH, 3, Sky, 1),
        serverSheet(SHEET_NAVIGATOR_CAST_FLASH_PINK, 3, Pink, 1),
    };
}
ARTGEN_FAMILY(Impacts, bladeAndBoltPictures);

}  // namespace artgen
