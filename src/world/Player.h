#pragma once

#include <cstdint>

#include "world/MainObject.h"

// The own player.
class Player : public MainObject {
public:
    // The player is marked inactive; any key or pointer press clears it.
    static bool isAFK;
    // Step of the automatic re-entry after a reconnect; 6: the server forbade it.
    static int8_t StepAutoRe;
    // The own player's coin.
    static int64_t coinTest;
    // Unspent attribute points.
    static int pointAttribute;
    // A skill can be learned or raised.
    static bool isSkillready;
};
