#include <vector>

#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

std::vector<Picture> skyBossPictures() {
    return {
        // The storm lord's flash halves and its thunder beam.
        serverSheet(SHEET_STORMLORD_FLASH, 2, Sky, 2),
        serverSheet(SHEET_STORMLORD_BEAM, 1, Blue, 2),
        // The jester's ball (two opening frames, then the ball's two) and its vanishing puff.
        serverSheet(SHEET_JESTER_BALL, 4, Pink, 1),
        serverSheet(SHEET_JESTER_PUFF, 1, Grey, 0),
        // The wire lord's balls and the glow between its hands.
        serverSheet(SHEET_WIRELORD_BALL, 4, Teal, 1),
        serverSheet(SHEET_WIRELORD_GLOW, 4, Violet, 0),
        // The drowsy archer's bow (five frames of drawing it) and its puff.
        serverSheet(SHEET_ARCHER_BOW, 5, Green, 2),
        serverSheet(SHEET_ARCHER_PUFF, 1, Grey, 0),
        // The lancer's rider and its shadow.
        serverSheet(SHEET_LANCER_RIDER, 4, Red, 2),
        // The spirit bolt by heading and its trail.
        serverSheet(SHEET_SPIRIT_BOLT, 3, Teal, 2),
        serverSheet(SHEET_SPIRIT_BOLT_TRAIL, 3, White, 0),
        // The late pillars.
        serverSheet(SHEET_PILLAR_LATE, 5, Violet, 0),
        // The earth splitter's crack and chasm.
        serverSheet(SHEET_SPLITTER_CRACK, 1, Stone, 2),
        serverSheet(SHEET_SPLITTER_CHASM, 1, Black, 1),
    };
}
ARTGEN_FAMILY(Impacts, skyBossPictures);

}  // namespace artgen
