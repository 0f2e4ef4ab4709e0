#include <string>

#include "Manifest.h"

namespace artgen {

// The gift, wheel-prize and achievement dialogs.
std::vector<Picture> eventPictures() {
    std::vector<Picture> out;
    // The wheel prizes' grid: a corner ornament of the title band, two side pieces (an upper
    // and a lower 36-pixel square each), two 30-pixel cell backs and ten row markers.
    Picture corner = strip("/interface/diavongquay0.png", 16, 16, Look::Flourish, 1, Gold);
    out.push_back(corner);
    out.push_back(strip("/interface/diavongquay1.png", 36, 36, Look::Panel, 2, Wood));
    out.push_back(strip("/interface/diavongquay2.png", 36, 36, Look::Panel, 2, Sand));
    out.push_back(strip("/interface/diavongquay3.png", 30, 30, Look::Panel, 2, PaperTone));
    out.push_back(strip("/interface/diavongquay4.png", 13, 17, Look::Swatch, 10, 0));
    return out;
}

}  // namespace artgen
