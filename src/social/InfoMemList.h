#pragma once

#include <string>

// The shared row of player lists: party and crew members, friends, posters, inbox entries.
class InfoMemList {
public:
    // The player's name and id.
    std::string name;
    int id = 0;
    // A party row's HP and the player's level.
    int hp = 0;
    int maxhp = 0;
    int Lv = -1;

    void updateHP(int newHp, int newMaxHp, int level) {
        hp = newHp;
        maxhp = newMaxHp;
        Lv = level;
    }
};
