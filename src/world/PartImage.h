#pragma once

#include <cstdint>

// One picture of a character part and its offset from the frame table's position.
class PartImage {
public:
    // Picture number in the character-part image cache.
    int16_t id = 0;
    int8_t dx = 0;
    int8_t dy = 0;
};
