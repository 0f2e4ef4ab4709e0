#pragma once

#include <cstdint>

// The game canvas: the global client state.
class GameCanvas {
public:
    // Canvas clock in milliseconds, refreshed every fifth tick.
    static int64_t timeNow;
    // Game tick, 0 to 12000 then 0 again.
    static int gameTick;
};
