#pragma once

#include <cstdint>
#include <string>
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

    // Stores what the own character wears now as set index; this set becomes the last one
    // stored.
    void setUniform(int8_t index);
    // Puts this set back on: one use request per stored item found in the bag. True when a
    // request went out; otherwise nothing changes and the player is told no item fits.
    bool getUniform();

    // Recomputes the set marks of the bag's and the worn items; isRemove clears them all.
    // Nothing when there is no set and nothing is to be cleared.
    static void checkIndexItem(bool isRemove);
    // The one-command swap: without sets a notice; one set is put on; with more, the set
    // worn last is unmarked and every other is put on.
    static void changeUniform();
    // The set's name.
    std::string nameOf() const;
};
