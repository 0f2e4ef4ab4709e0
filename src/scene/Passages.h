#pragma once

#include <cstdint>

class mGraphics;

// Hands the game screen's update, paint and pointer to the scripted passage of the current
// map (kinds 5, 8 and 12 built here rather than sent as tiles).
class Passages {
public:
    // Fills the loader's passage slot (LoadMap::passages); the scene's descriptor calls it.
    static void installHooks();
    // The current map is a passage built here.
    static bool isPassageMap();
    // Set-up while the change message is read.
    static void build(int8_t kind);
    // The loading screen hands the map over: the journeys start at their first phase and
    // waypoint, without the last journey's leader's boat.
    static void handOver(int8_t kind);
    static void update(int8_t kind);
    static void paint(mGraphics& g);
    static void pointer();
};
