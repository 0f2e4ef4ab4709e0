#include <string>

#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

std::vector<Picture> classSkillPictures() {
    return {
        // The dust that rises under the fighter's higher blows.
        serverSheet(SHEET_FIGHTER_DUST, 4, Grey, 1),
        // The charging fist and the trail the higher charges leave along the ground.
        serverSheet(SHEET_CHARGE_FIST, 3, Orange, 0),
        serverSheet(SHEET_CHARGE_TRAIL, 3, Gold, 2),
        // The burst of the fighter's flurry of punches.
        serverSheet(SHEET_FLURRY_BURST, 4, Red, 0),
        serverSheet(SHEET_FLURRY_BURST_ORANGE, 4, Orange, 0),
        serverSheet(SHEET_FLURRY_BURST_GOLD, 4, Gold, 0),
        // The fighter's sea shots: the small bullet, and the big one in a row of frames.
        serverSheet(SHEET_SEA_SHOT_SMALL, 3, Sky, 2),
        serverSheet(SHEET_SEA_SHOT_BIG, 1, Blue, 0, 3),
        // The swordman's tornadoes, grown out of the ground.
        serverSheet(SHEET_TORNADO, 3, Teal, 1),
        serverSheet(SHEET_TORNADO_SKY, 3, Sky, 1),
        serverSheet(SHEET_TORNADO_SEA, 3, Sea, 1),
        serverSheet(SHEET_TORNADO_VIOLET, 3, Violet, 1),
        // The sword waves of the highest levels.
        serverSheet(SHEET_SWORD_WAVE, 3, White, 2),
        serverSheet(SHEET_SWORD_WAVE_GOLD, 7, Gold, 2),
    };
}
ARTGEN_FAMILY(Impacts, classSkillPictures);

}  // namespace artgen
