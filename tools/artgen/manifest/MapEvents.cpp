#include <vector>

#include "Manifest.h"
#include "effects/SheetIds.h"

namespace artgen {

using namespace sheetids;

std::vector<Picture> mapEventPictures() {
    return {
        // The leap's falling body streak.
        serverSheet(SHEET_LEAP_STREAK, 4, Orange, 2),
    };
}
ARTGEN_FAMILY(Impacts, mapEventPictures);

std::vector<Picture> mapEventPackedPictures() {
    return {
        // The thunder falls' three bolts and the fire explosion's blast.
        strip("/test_eff/skill1/eff1.png", 30, 90, Look::Effect, 4, Sky, 2),
        strip("/test_eff/skill1/eff2.png", 24, 80, Look::Effect, 4, White, 2),
        strip("/test_eff/skill1/eff3.png", 36, 100, Look::Effect, 4, Violet, 2),
        strip("/test_eff/skill2/eff.png", 90, 90, Look::Effect, 18, Orange, 1),
    };
}
ARTGEN_FAMILY(Packed, mapEventPackedPictures);

}  // namespace artgen
