#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

std::vector<Picture> arenaBeastPictures() {
    return {
        // The wave's puffs and the arcanist's and dreadnought's glow.
        serverSheet(SHEET_WAVE_PUFF, 3, White, 0),
        serverSheet(SHEET_ARCANE_GLOW, 4, Violet, 1),
        // The blood drain, the mana drain, the spiked guard and the idle guard.
        serverSheet(SHEET_BLOOD_DRAIN, 4, Red, 2),
        serverSheet(SHEET_MANA_DRAIN, 4, Blue, 1),
        serverSheet(SHEET_SPIKED_GUARD, 4, Grey, 2),
        serverSheet(SHEET_IDLE_GUARD, 4, Teal, 1),
    };
}
ARTGEN_FAMILY(Impacts, arenaBeastPictures);

}  // namespace artgen
