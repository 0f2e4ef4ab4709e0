#include "Manifest.h"

namespace artgen {

std::vector<Picture> desertBossPictures() {
    return {
        // The barrage's small pellets, and those of its stronger form.
        serverSheet(62, 48, 34, 3, Pink, 0),
        serverSheet(334, 75, 42, 3, Pink, 1),
        // The burrowing strike's thrown dirt, its crater opening and closing, and the lid of its hole.
        serverSheet(152, 25, 21, 3, Sand, 0),
        serverSheet(217, 39, 18, 4, Stone, 1),
        serverSheet(218, 64, 64, 1, Sand, 1),
        // The hand blades, three frames down each of two columns.
        serverSheet(255, 42, 50, 3, Grey, 2, 2),
        // The sand stones' tails and heads, the pillar's base, each in two looks.
        serverSheet(240, 30, 73, 1, Sand, 2, 2),
        serverSheet(241, 40, 27, 2, Stone, 0, 2),
        serverSheet(242, 49, 28, 2, Sky, 1, 2),
        // The meteors, in two looks.
        serverSheet(244, 20, 37, 3, Orange, 0, 2),
        // The lava's pool and the caster's stamp.
        serverSheet(247, 49, 28, 3, Red, 1),
        serverSheet(254, 30, 40, 4, Orange, 1),
        // The spinning blades, the dash's streak and the ground spikes.
        serverSheet(257, 15, 51, 3, Grey, 2),
        serverSheet(219, 47, 7, 2, White, 2),
        serverSheet(258, 35, 28, 3, Stone, 2),
        // The giant hand, two frames down each of three columns.
        serverSheet(266, 80, 100, 2, Green, 0, 3),
        // The diving bird: plain trail, and the burning form's body, diver, fire and shadow.
        serverSheet(260, 54, 54, 1, Sky, 2, 3),
        serverSheet(267, 46, 53, 1, Red, 0),
        serverSheet(270, 80, 47, 3, Orange, 2),
        serverSheet(271, 130, 80, 3, Red, 0, 2),
        serverSheet(272, 50, 24, 1, Black, 1),
    };
}
ARTGEN_FAMILY(Impacts, desertBossPictures);

}  // namespace artgen
