#pragma once

#include <cstdint>

#include "items/MainItem.h"

// A HUD icon of a running effect, such as a trigger skill or its counter: an item of the
// effect kind whose cool-down index is its id past a base.
class Item_Skill_Eff : public MainItem {
public:
    static constexpr int8_t CAT_EFF_ITEM = 9;
    // The base of the trigger skills' cool-down indexes.
    static constexpr int INDEX_KICH_AN = 1500;

    Item_Skill_Eff(int16_t iconId, int16_t id, int indexBase);

    // The counter colour of a trigger id: 1 for the two cool-down resets, 6 for the rest.
    void setColorKickAn();
};
