#pragma once

#include <cstdint>
#include <memory>

#include "items/MainItem.h"

class MainImage;

// A learned skill shown as an item.
class Skill_Info : public MainItem {
public:
    // The skill icon of that id from the skill image cache; null when the lookup fails.
    static std::shared_ptr<MainImage> getImage(int16_t icon);
};
