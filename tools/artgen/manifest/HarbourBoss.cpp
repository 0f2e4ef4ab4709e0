#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

std::vector<Picture> harbourBossPictures() {
    return {
        // The juggler's cannon, its smoke, and the cannonball.
        serverSheet(SHEET_JUGGLER_CANNON, 3, Grey, 0),
        serverSheet(SHEET_JUGGLER_SMOKE, 3, White, 1),
        serverSheet(SHEET_CANNONBALL, 1, Black, 0),
        // The ironclad's gun, its bullets, shell and fragments, and the blast of its third skill.
        serverSheet(SHEET_IRONCLAD_GUN, 6, Grey, 2),
        serverSheet(SHEET_IRONCLAD_BULLET, 3, Gold, 2),
        serverSheet(SHEET_IRONCLAD_SHELL, 1, Black, 0),
        serverSheet(SHEET_IRONCLAD_FRAGMENT, 3, Orange, 2),
        serverSheet(SHEET_IRONCLAD_BLAST, 2, Red, 0),
        // The phalanx's guard (its low-graphics cut is smaller) and its shield wall.
        serverSheet(SHEET_PHALANX_GUARD, 4, Gold, 1),
        serverSheet(SHEET_PHALANX_SHIELD_WALL, 8, Grey, 2),
    };
}
ARTGEN_FAMILY(Impacts, harbourBossPictures);

}  // namespace artgen
