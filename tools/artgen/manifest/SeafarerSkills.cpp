#include <string>

#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

std::vector<Picture> seafarerSkillPictures() {
    return {
        // The navigator's bolts, the glitter of its first sea level, its wave and its splash.
        serverSheet(SHEET_NAVIGATOR_BOLT_SMALL, 4, Sky, 0),
        serverSheet(SHEET_NAVIGATOR_BOLT, 4, Violet, 0),
        serverSheet(SHEET_SEA_GLITTER, 4, Sea, 0),
        serverSheet(SHEET_NAVIGATOR_SEA_WAVE, 4, Sea, 1),
        serverSheet(SHEET_NAVIGATOR_SEA_SPLASH, 4, White, 1),
        // The gunner's bullet (its later frames the monsters' pellets and sparks), decoy and
        // the two lights (four rows each).
        serverSheet(SHEET_GUNNER_BULLET, 6, Gold, 0),
        serverSheet(SHEET_DECOY, 4, Grey, 2),
        serverSheet(SHEET_DECOY_LIGHT, 4, Gold, 1),
        serverSheet(SHEET_DECOY_LIGHT_RED, 4, Red, 1),
        // His wind-ups, projectiles and their underlay; the top levels' rows and the retreat.
        serverSheet(SHEET_CANNON_WIND_UP, 4, Orange, 1),
        serverSheet(SHEET_CANNON_WIND_UP_RED, 4, Red, 1),
        serverSheet(SHEET_CANNON_SHOT, 2, Orange, 0),
        serverSheet(SHEET_CANNON_SHOT_GOLD, 3, Gold, 0),
        serverSheet(SHEET_CANNON_SHOT_RED, 3, Red, 0),
        serverSheet(SHEET_CANNON_SHADOW, 1, Black, 1),
        serverSheet(SHEET_CANNON_WIND_UP_TOP, 2, Violet, 1),
        serverSheet(SHEET_CANNON_SHOT_TOP, 3, Violet, 0),
        serverSheet(SHEET_CANNON_RETREAT, 3, Grey, 2),
        // The missile, the top levels' missile and rockets, and the sea bullets and pellets.
        serverSheet(SHEET_MISSILE, 3, Grey, 2),
        serverSheet(SHEET_MISSILE_RED, 6, Red, 2),
        serverSheet(SHEET_SEA_BULLET, 3, Sky, 2),
        serverSheet(SHEET_SEA_PELLET, 3, Gold, 2),
        // The chef's kick sheets, sparks and trails, and the boss's teleport flash.
        serverSheet(SHEET_CHEF_KICK, 4, Orange, 2),
        serverSheet(SHEET_CHEF_DASH, 4, Red, 2),
        serverSheet(SHEET_SPARK_TRAIL_ORANGE, 5, Orange, 1),
        serverSheet(SHEET_CHEF_KICK_GOLD, 4, Gold, 2),
        serverSheet(SHEET_CHEF_DASH_GOLD, 4, Gold, 2),
        serverSheet(SHEET_CHEF_SPARK_PINK, 4, Pink, 1),
        serverSheet(SHEET_CHEF_DASH_VIOLET, 4, Violet, 2),
        serverSheet(SHEET_CHEF_SPARK_VIOLET, 4, Violet, 1),
        serverSheet(SHEET_CHEF_BARRAGE, 12, Pink, 2),
        serverSheet(SHEET_CHEF_TELEPORT_FLASH, 1, Violet, 2),
    };
}
ARTGEN_FAMILY(Impacts, seafarerSkillPictures);

}  // namespace artgen
