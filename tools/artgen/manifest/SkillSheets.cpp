#include <string>
#include <vector>

#include "Manifest.h"

namespace artgen {

std::vector<Picture> skillPackedPictures() {
    // The focus bullet's trail: a fading spark, four 14 x 15 frames.
    return {strip("/eff/n1.png", 14, 15, Look::Sparkle, 4, Violet)};
}
ARTGEN_FAMILY(Packed, skillPackedPictures);

}  // namespace artgen
