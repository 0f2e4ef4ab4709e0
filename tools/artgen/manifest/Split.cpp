#include <string>

#include "Manifest.h"

namespace artgen {

// The split and rebuild workshop.
std::vector<Picture> splitPictures() {
    std::vector<Picture> out;
    // The transfer arrow between the two slots: the workshop draws the 33 x 14 region from
    // x = 20, so the frame is 53 wide; its arrow, drawn in the middle, falls inside that region.
    Picture arrow = strip("/interface/muiten.png", 53, 14, Look::Glyph, 1, Gold);
    arrow.glyphs = {Glyph::Arrow};
    out.push_back(arrow);
    return out;
}
ARTGEN_FAMILY(Packed, splitPictures);

}  // namespace artgen
