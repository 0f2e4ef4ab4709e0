#pragma once

#include <cstdint>
#include <vector>

// One stored equipment set: the item id worn in each of the eight equipment slots.
class Uniform {
public:
    static constexpr int SLOTS = 8;

    // Which set, 0 or 1; -1 in a new one.
    int8_t index = -1;
    // 1 when this set was the last one stored or put on.
    int8_t isSet = 0;
    // Item id per equipment slot, -1 for an empty slot.
    std::vector<int16_t> mIdUniform;

    Uniform() = default;

    // Recomputes the set marks of the bag's items; isRemove clears them all. Nothing when
    // there is no set and nothing is to be cleared.
    static void checkIndexItem(bool isRemove);
};
