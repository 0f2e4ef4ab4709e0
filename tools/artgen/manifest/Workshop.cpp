#include <string>

#include "Manifest.h"

namespace artgen {

// The enhancement workshops.
std::vector<Picture> workshopPictures() {
    std::vector<Picture> out;
    // The cover over the bag while a result plays: a glow that swells over six frames.
    out.push_back(strip("/interface/effupgrade.png", 58, 50, Look::Sparkle, 6, Gold));
    // The corner curl of the super and compass workshops, drawn in four turns.
    out.push_back(strip("/interface/u_hoavan.png", 35, 35, Look::Flourish, 1, Gold));
    // The ring under the centre slot.
    Picture ring = strip("/interface/u_tron.png", 40, 40, Look::Icon, 1, Blue);
    ring.glyphs = {Glyph::None};
    out.push_back(ring);
    return out;
}
ARTGEN_FAMILY(Packed, workshopPictures);

}  // namespace artgen
