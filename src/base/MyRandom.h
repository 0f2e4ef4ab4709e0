#pragma once

#include "platform/PseudoRandom.h"

// The game's random source over the platform generator (seeded by the platform when made).
class MyRandom {
public:
    MyRandom() = default;
    // Uniform in 0..a-1 for a >= 1; 0 otherwise.
    int nextInt(int a);

    platform::PseudoRandom r;
};
