#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "items/MainItem.h"

class MainImage;
class infoShow;

// A learned skill shown as an item.
class Skill_Info : public MainItem {
public:
    // The skill's index on the server.
    int16_t indexSkillInServer = 0;
    // The information lines for the last width given to setVecInfo.
    std::vector<std::shared_ptr<infoShow>> vecInfo;

    // Builds vecInfo for that width.
    void setVecInfo(int width);
    // The skill icon of that id from the skill image cache; null when the lookup fails.
    static std::shared_ptr<MainImage> getImage(int16_t icon);
};
