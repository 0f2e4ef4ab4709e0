#pragma once

#include <cstdint>

// The pose sequence and the spawn frame the client plays for a skill's effect id.
struct PlashRow {
    int16_t typePlash = 0;
    int fAddEff = 0;
};

// The row of that effect id; false when the client has no pose for it.
bool findPlashRow(int effectId, PlashRow& out);
