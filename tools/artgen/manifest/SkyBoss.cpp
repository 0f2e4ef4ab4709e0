#include <vector>

#include "Manifest.h"

namespace artgen {

std::vector<Picture> skyBossPictures() {
    return {
        // The storm lord's flash halves and its thunder beam.
        serverSheet(286, 50, 100, 2, Sky, 2),
        serverSheet(287, 76, 27, 1, Blue, 2),
        // The jester's ball (two opening frames, then the ball's two) and its vanishing puff.
        serverSheet(288, 30, 30, 4, Pink, 1),
        serverSheet(291, 47, 48, 1, Grey, 0),
        // The wire lord's balls and the glow between its hands.
        serverSheet(292, 78, 24, 4, Teal, 1),
        serverSheet(293, 50, 14, 4, Violet, 0),
        // The drowsy archer's bow (five frames of drawing it) and its puff.
        serverSheet(295, 34, 24, 5, Green, 2),
        serverSheet(296, 36, 63, 1, Grey, 0),
        // The lancer's rider and its shadow.
        serverSheet(297, 83, 47, 4, Red, 2),
        // The spirit bolt by heading and its trail.
        serverSheet(305, 16, 12, 3, Teal, 2),
        serverSheet(304, 10, 7, 3, White, 0),
        // The late pillars.
        serverSheet(366, 15, 20, 5, Violet, 0),
        // The earth splitter's crack and chasm.
        serverSheet(310, 73, 59, 1, Stone, 2),
        serverSheet(311, 149, 179, 1, Black, 1),
    };
}
ARTGEN_FAMILY(Impacts, skyBossPictures);

}  // namespace artgen
