#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

std::vector<Picture> desertBossPictures() {
    return {
        // The barrage's small pellets, and those of its stronger form.
        serverSheet(SHEET_BARRAGE_PELLET, 3, Pink, 0),
        serverSheet(SHEET_BARRAGE_PELLET_BIG, 3, Pink, 1),
        // The burrowing strike's thrown dirt, its crater opening and closing, and the lid of its hole.
        serverSheet(SHEET_BURROW_DIRT, 3, Sand, 0),
        serverSheet(SHEET_BURROW_CRATER, 4, Stone, 1),
        serverSheet(SHEET_BURROW_LID, 1, Sand, 1),
        // The hand blades, three frames down each of two columns.
        serverSheet(SHEET_HAND_BLADES, 3, Grey, 2, 2),
        // The sand stones' tails and heads, the pillar's base, each in two looks.
        serverSheet(SHEET_SAND_STONE_TAIL, 1, Sand, 2, 2),
        serverSheet(SHEET_SAND_STONE_HEAD, 2, Stone, 0, 2),
        serverSheet(SHEET_SAND_PILLAR_BASE, 2, Sky, 1, 2),
        // The meteors, in two looks.
        serverSheet(SHEET_METEOR, 3, Orange, 0, 2),
        // The lava's pool and the caster's stamp.
        serverSheet(SHEET_LAVA_POOL, 3, Red, 1),
        serverSheet(SHEET_CASTER_STAMP, 4, Orange, 1),
        // The spinning blades, the dash's streak and the ground spikes.
        serverSheet(SHEET_SPINNING_BLADE, 3, Grey, 2),
        serverSheet(SHEET_DASH_STREAK, 2, White, 2),
        serverSheet(SHEET_GROUND_SPIKES, 3, Stone, 2),
        // The giant hand, two frames down each of three columns.
        serverSheet(SHEET_GIANT_HAND, 2, Green, 0, 3),
        // The diving bird: plain trail, and the burning form's body, diver, fire and shadow.
        serverSheet(SHEET_DIVER_TRAIL, 1, Sky, 2, 3),
        serverSheet(SHEET_DIVER_BODY, 1, Red, 0),
        serverSheet(SHEET_DIVER, 3, Orange, 2),
        serverSheet(SHEET_DIVER_FIRE, 3, Red, 0, 2),
        serverSheet(SHEET_DIVER_SHADOW, 1, Black, 1),
    };
}
ARTGEN_FAMILY(Impacts, desertBossPictures);

}  // namespace artgen
