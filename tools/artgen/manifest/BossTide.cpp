#include <vector>

#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

std::vector<Picture> bossTidePictures() {
    return {
        // The tonfa's swing, the shale agent's swing and its ball.
        serverSheet(SHEET_TONFA_SWING, 2, Wood, 2),
        serverSheet(SHEET_SHALE_SWING, 2, Violet, 2),
        serverSheet(SHEET_SHALE_BALL, 3, Pink, 0),
        // The tonfa's hammers.
        serverSheet(SHEET_TONFA_HAMMER, 3, Stone, 2),
        // The octopus's blows.
        serverSheet(SHEET_OCTOPUS_BLOW, 4, Violet, 1),
        // The sawfish's bite, its shark, the shark's shadow and spray, its jaws and waves.
        serverSheet(SHEET_SAWFISH_BITE, 6, White, 2),
        serverSheet(SHEET_SAWFISH_SHARK, 1, Blue, 2),
        serverSheet(SHEET_SAWFISH_SHADOW, 1, Sea, 1),
        serverSheet(SHEET_SAWFISH_SPRAY, 2, Sky, 0),
        serverSheet(SHEET_SAWFISH_JAWS, 2, Teal, 2),
        serverSheet(SHEET_SAWFISH_WAVE, 3, Sea, 1),
        serverSheet(SHEET_SAWFISH_SWELL, 3, Sky, 1),
    };
}
ARTGEN_FAMILY(Impacts, bossTidePictures);

}  // namespace artgen
