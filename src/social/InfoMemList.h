#pragma once

#include <string>

// The shared row of player lists, members, posters, reward tiers and inbox entries.
class InfoMemList {
public:
    // The player's name and id.
    std::string name;
    int id = 0;
};
