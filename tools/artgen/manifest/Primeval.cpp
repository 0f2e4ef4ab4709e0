#include <string>

#include "Manifest.h"

namespace artgen {

// The two primeval giants, in pieces, among the other images the server sends (23000 + piece):
// the moss giant's body and limbs (0 to 5) and the stone giant's (6 to 13), which the giants'
// poses put together.
std::vector<Picture> primevalPictures() {
    struct Piece {
        int w, h;
    };
    const Piece pieces[] = {{150, 120}, {60, 60}, {70, 56}, {64, 64}, {56, 70}, {60, 48}, {150, 120},
                            {60, 60},   {70, 56}, {64, 64}, {56, 70}, {60, 48}, {64, 56}, {56, 64}};
    std::vector<Picture> out;
    for (int i = 0; i < 14; ++i) {
        Picture p = strip("/" + std::to_string(23000 + i) + ".png", pieces[i].w, pieces[i].h, Look::Monster, 1,
                          i < 6 ? Green : Stone, i % 5);
        p.scope = Scope::Server;
        out.push_back(p);
    }
    return out;
}

ARTGEN_FAMILY(Served, primevalPictures);

}  // namespace artgen
