#include <string>

#include "Manifest.h"

namespace artgen {

// The trade window.
std::vector<Picture> tradePictures() {
    std::vector<Picture> out;
    // The mark on a bag item that is on offer: two crossed blades in a small gold badge.
    Picture mark = strip("/interface/icontrade2.png", 11, 11, Look::Icon, 1, Gold);
    mark.glyphs = {Glyph::Swords};
    out.push_back(mark);
    return out;
}
ARTGEN_FAMILY(Packed, tradePictures);

}  // namespace artgen
