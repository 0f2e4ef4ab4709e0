#pragma once

class mGraphics;

// Boat parts as items of the boat picture cache.
class ItemBoat {
public:
    // One boat part: kind 0 hull, 1 and 2 sails, 3 front piece, 100 + n the flag of pirate
    // flag n. The art of the boat parts is not read yet, so nothing is drawn.
    static void paintPartBoat(mGraphics& g, int id, int kind, int x, int y, int dy, int dir);
};
