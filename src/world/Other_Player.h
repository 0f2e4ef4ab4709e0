#pragma once

#include <cstdint>
#include <string>

#include "world/MainObject.h"

// Another player or an NPC-shaped character on the map.
class Other_Player : public MainObject {
public:
    Other_Player(int16_t id, int8_t kind, const std::string& name, int x, int y);
};
