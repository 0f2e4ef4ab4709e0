#pragma once

#include <cstdint>

// One record of the effect-data table.
class EffectData {
public:
    // Last use in whole seconds of the canvas clock; -1 never used.
    int64_t count = -1;
};
