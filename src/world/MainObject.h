#pragma once

#include <cstdint>
#include <memory>

#include "ui/AvMain.h"

class MainClan;

// The base of everything that stands on a map.
class MainObject : public AvMain {
public:
    // Pieces of an item set the character wears.
    int8_t indexFullSet = 0;
    // Money of the own player.
    int gem = 0;
    int vnd = 0;
    int diemNap = 0;
    int bua = 0;
    // The character's crew; null without one.
    std::shared_ptr<MainClan> clan;
};
