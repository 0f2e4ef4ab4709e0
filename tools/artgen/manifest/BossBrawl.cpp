#include <vector>

#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

std::vector<Picture> bossBrawlPictures() {
    return {
        // The club and the dust it throws up.
        serverSheet(SHEET_CLUB, 2, Wood, 2),
        serverSheet(SHEET_CLUB_DUST, 1, Sand, 0),
        // The claw and bite slashes are the monsters' lunge slashes (sheet 120).
        // The juggler's blade (its cannon's sheets are the harbour bosses').
        serverSheet(SHEET_JUGGLER_BLADE, 3, Grey, 2),
        // The tumbler's two blades, the leap's landing and its crouch.
        serverSheet(SHEET_TUMBLER_BLADE, 3, Teal, 2),
        serverSheet(SHEET_TUMBLER_BLADE_2, 3, Sky, 2),
        serverSheet(SHEET_LEAP_LANDING, 3, Sand, 1),
        serverSheet(SHEET_LEAP_CROUCH, 3, Grey, 1),
        // The alley cat's pounce.
        serverSheet(SHEET_ALLEYCAT_POUNCE, 1, Pink, 2),
        // The cat claw's marks.
        serverSheet(SHEET_CAT_CLAW_MARKS, 4, Red, 2),
        // The glutton's trail and its belly blow.
        serverSheet(SHEET_GLUTTON_TRAIL, 2, Sand, 1),
        serverSheet(SHEET_GLUTTON_BELLY, 2, Orange, 0),
        // The chalk agent's shot.
        serverSheet(SHEET_CHALK_SHOT, 3, Blue, 2),
    };
}
ARTGEN_FAMILY(Impacts, bossBrawlPictures);

}  // namespace artgen
