#include <vector>

#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

std::vector<Picture> monsterAttackPictures() {
    return {
        // Thrown weapons and spat things, spinning as they fly. The club is also cut in
        // 16 x 13 frames for the jab, so its height takes both.
        serverSheet(SHEET_THROWN_CLUB, 13, Stone, 2),
        serverSheet(SHEET_THROWN_PEBBLE, 4, Sky, 1),
        serverSheet(SHEET_THROWN_WHEEL, 4, Orange, 0),
        serverSheet(SHEET_THROWN_SEED, 4, Violet, 0),
        serverSheet(SHEET_SPAT_BALL, 4, Orange, 0),
        // The thrown blade and its swing share a frame count: the blade's frame is drawn
        // below the swing's.
        serverSheet(SHEET_THROWN_BLADE, 4, Grey, 2),
        serverSheet(SHEET_BLADE_SWING, 4, White, 2),
        serverSheet(SHEET_BLADE_SWING_ORANGE, 2, Orange, 2),
        // The arrow in its three bullet turns, lit and plain.
        serverSheet(SHEET_ARROW, 3, Wood, 2),
        serverSheet(SHEET_ARROW_LIT, 3, Gold, 2),
        // The lunges' slashes.
        serverSheet(SHEET_LUNGE_SLASH, 4, Red, 2),
        serverSheet(SHEET_LUNGE_SLASH_TEAL, 4, Teal, 2),
        // The wren's splashes: four of the first stroke, four of the second.
        serverSheet(SHEET_WREN_SPLASH, 8, Pink, 0),
    };
}
ARTGEN_FAMILY(Impacts, monsterAttackPictures);

}  // namespace artgen
