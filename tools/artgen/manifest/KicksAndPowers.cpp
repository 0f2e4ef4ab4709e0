#include <vector>

#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

std::vector<Picture> kickAndPowerPictures() {
    return {
        // The chef's combo kick beside its target: eight frames of a swinging leg.
        serverSheet(SHEET_COMBO_KICK, 8, Orange, 2),
        // The whirl of the highest first-skill combo, thirteen rows.
        serverSheet(SHEET_COMBO_WHIRL, 13, Red, 1),
        // The fire power: rain drops, their smoke ring and the burst's flame column, one
        // column per strength.
        serverSheet(SHEET_FIRE_RAIN_DROP, 2, Orange, 1, 4),
        serverSheet(SHEET_FIRE_SMOKE_RING, 3, Grey, 1, 4),
        serverSheet(SHEET_FIRE_COLUMN, 3, Red, 2, 4),
        // The ice power: the falling shard, the frost on the ground, the mist, the lance and
        // its shattering.
        serverSheet(SHEET_ICE_SHARD, 1, Sky, 2),
        serverSheet(SHEET_ICE_FROST, 4, White, 1),
        serverSheet(SHEET_ICE_MIST, 4, Sky, 0),
        serverSheet(SHEET_ICE_LANCE, 2, Blue, 2),
        serverSheet(SHEET_ICE_SHATTER, 3, Sky, 1),
        // The smoke power: the fist, its cloud, the bolts' cloud and body, the pillar.
        serverSheet(SHEET_SMOKE_FIST, 3, Grey, 1),
        serverSheet(SHEET_SMOKE_FIST_CLOUD, 4, Grey, 2),
        serverSheet(SHEET_SMOKE_BOLT_CLOUD, 4, Grey, 1),
        serverSheet(SHEET_SMOKE_BOLT, 4, Stone, 1),
        serverSheet(SHEET_SMOKE_PILLAR, 3, Grey, 0),
        serverSheet(SHEET_SMOKE_COLUMN, 1, Stone, 2),
    };
}
ARTGEN_FAMILY(Impacts, kickAndPowerPictures);

}  // namespace artgen
