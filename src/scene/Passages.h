#pragma once

#include <cstdint>

class mGraphics;

// Hands the game screen's update, paint and pointer to the scripted passage of the current
// map (kinds 5, 8 and 12 built here rather than sent as tiles).
class Passages {
public:
    // Sets the loader's passage hooks; the shell calls it at start-up.
    static void installHooks();
    // The current map is a passage built here.
    static bool isPassageMap();
    static void build(int8_t kind);
    static void update(int8_t kind);
    static void paint(mGraphics& g);
    static void pointer();
};
