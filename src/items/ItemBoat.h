#pragma once

#include <cstdint>

class mGraphics;

// Boat parts as items of the boat picture cache.
class ItemBoat {
public:
    // One boat part, bottom-centred, dir the transform (2 mirrored): kind 0 hull and 3 front
    // piece on the waterline lifted by dy, 1 a sail 15 higher, 2 a two-frame sail 23 higher,
    // 100 + n the waving flag of pirate flag n; other kinds and missing pictures draw nothing.
    static void paintPartBoat(mGraphics& g, int id, int kind, int x, int y, int dy, int dir);
};
