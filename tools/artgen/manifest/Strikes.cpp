#include <string>

#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

std::vector<Picture> strikePictures() {
    return {
        // Fists and kicks in flight, their arms and landings.
        serverSheet(SHEET_FIST_FLIGHT, 4, Orange, 0),
        serverSheet(SHEET_FIST_FLIGHT_RED, 4, Red, 0),
        serverSheet(SHEET_FIST_FLIGHT_GOLD, 4, Gold, 0),
        serverSheet(SHEET_FIST_ARM, 3, White, 2),
        serverSheet(SHEET_FIST_ARM_GOLD, 3, Gold, 2),
        serverSheet(SHEET_FIST_LANDING, 3, Orange, 0),
        serverSheet(SHEET_FIST_LANDING_GOLD, 3, Gold, 0),
        serverSheet(SHEET_KICK_FLIGHT, 3, Orange, 2),
        serverSheet(SHEET_KICK_FLIGHT_SKY, 3, Sky, 2),
        // The sea slash and the gunner bolt (its three bullet directions).
        serverSheet(SHEET_SEA_SLASH, 3, Sky, 2),
        serverSheet(SHEET_GUNNER_BOLT, 3, Gold, 2),
        // The boss teleport, the holding rings, the sticky bomb, the dash and its after-image.
        serverSheet(SHEET_BOSS_TELEPORT, 3, Violet, 1),
        serverSheet(SHEET_HOLDING_RINGS, 6, Teal, 1),
        serverSheet(SHEET_STICKY_BOMB, 3, Red, 0),
        serverSheet(SHEET_DASH, 1, Sky, 2),
        serverSheet(SHEET_AFTER_IMAGE, 1, White, 2),
        // The shadow that follows its target.
        serverSheet(SHEET_FOLLOW_SHADOW, 5, Black, 1),
        // Copies: fists (22 and 23 pixels wide frames are both cut from it), dashes, blades.
        serverSheet(SHEET_FIST_COPIES, 3, Orange, 2, 23),
        serverSheet(SHEET_DASH_COPIES, 4, Gold, 2, 4),
        serverSheet(SHEET_BLADE_COPIES, 3, Blue, 2),
        serverSheet(SHEET_BLADE_COPIES_GREY, 3, Grey, 2),
        serverSheet(SHEET_BLADE_COPIES_VIOLET, 9, Violet, 2),
        // The big bolt hanging from its cloud, a wave and a fist copy.
        serverSheet(SHEET_BIG_BOLT, 1, Gold, 2),
        serverSheet(SHEET_WAVE, 10, Sea, 1),
        serverSheet(SHEET_FIST_COPY, 6, Red, 0),
    };
}
ARTGEN_FAMILY(Impacts, strikePictures);

}  // namespace artgen
