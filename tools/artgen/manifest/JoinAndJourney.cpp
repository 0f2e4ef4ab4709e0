#include <string>

#include "Manifest.h"

namespace artgen {

// The item join screen and the journey map.
std::vector<Picture> joinAndJourneyPictures() {
    std::vector<Picture> out;
    // The arrow from the ingredients' column to the result is the split workshop's.
    // A journey stop's bed: frame 0 under a set stone, frame 1 an empty stop marked with dots.
    Picture stop = strip("/interface/kham_hanh_trinh.png", 24, 24, Look::Icon, 2, Sand);
    stop.glyphs = {Glyph::None, Glyph::Dots};
    out.push_back(stop);
    return out;
}
ARTGEN_FAMILY(Packed, joinAndJourneyPictures);

}  // namespace artgen
