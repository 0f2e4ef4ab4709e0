#include <string>

#include "Manifest.h"

namespace artgen {

// The server rankings and the bounty screens.
std::vector<Picture> rankingPictures() {
    std::vector<Picture> out;
    // Rank medals: first, second and third place, then the one badge of ranks four to ten.
    Picture medals = strip("/interface/icontop.png", 24, 24, Look::Icon, 4, Gold);
    medals.glyphs = {Glyph::Crown, Glyph::Cup, Glyph::Star, Glyph::Shield};
    out.push_back(medals);
    return out;
}
ARTGEN_FAMILY(Packed, rankingPictures);

}  // namespace artgen
